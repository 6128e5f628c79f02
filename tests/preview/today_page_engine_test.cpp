// Today's code on today's page in the real browser engine: the preview helper is fed the page
// the way the program feeds it, and computed styles are read back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <memory>
#include <optional>
#include <string>

#include "addons/table_code.h"
#include "fixed_snippets/fixed_texts.h"
#include "friends/friend_list_code.h"
#include "preview/preview_page.h"
#include "preview/preview_protocol.h"
#include "style/page_style.h"

namespace quillbrook {
namespace {

// Starting the engine on a busy machine takes seconds; waits end as soon as the answer comes.
constexpr int kEngineWait = 60000;

// The helper, spoken to over its pipe as the program speaks to it.
class Engine {
  public:
    Engine() {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QUILLBROOK_PREVIEW_HELPER_PATH, {});
        started_ = process_.waitForStarted(kEngineWait);
        send({preview::Command::Show, 0, {}});
    }
    ~Engine() {
        process_.closeWriteChannel();  // the helper ends when its input does
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }

    // Shows the page and waits until the helper says it is shown.
    bool show(const std::string& html) {
        send({preview::Command::Page, ++seq_, html});
        return reply(preview::ReplyKind::Updated, seq_).has_value();
    }

    // The script's value as a one-element JSON array: ["rgb(0, 0, 0)"].
    std::string evaluate(const std::string& script) {
        send({preview::Command::Eval, ++evaluations_, script});
        return reply(preview::ReplyKind::Result, evaluations_).value_or("(no answer)");
    }

    bool started() const { return started_; }

  private:
    void send(const preview::Request& request) {
        process_.write(QByteArray::fromStdString(preview::encodeRequest(request)));
    }

    // The text of the awaited reply; nothing once the wait is over or the helper has gone.
    std::optional<std::string> reply(preview::ReplyKind kind, int id) {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            preview::Reply got;
            for (preview::ReadOutcome outcome;
                 (outcome = replies_.next(got)) != preview::ReadOutcome::NeedMore;) {
                if (outcome == preview::ReadOutcome::Message && got.kind == kind && got.id == id)
                    return got.text;
            }
            if (clock.elapsed() > kEngineWait || process_.state() == QProcess::NotRunning)
                return std::nullopt;
            process_.waitForReadyRead(200);
            replies_.append(process_.readAllStandardOutput().toStdString());
        }
    }

    QProcess process_;
    preview::ReplyReader replies_;
    bool started_ = false;
    int seq_ = 0;
    int evaluations_ = 0;
};

class TodayPageInEngine : public ::testing::Test {
  protected:
    // One engine for all cases: its first page is today's, so it stays in standards mode.
    static void SetUpTestSuite() { engine_ = std::make_unique<Engine>(); }
    static void TearDownTestSuite() { engine_.reset(); }

    void show(const PreviewPieces& pieces) {
        ASSERT_TRUE(engine_->started());
        ASSERT_TRUE(engine_->show(buildPreviewPage(PageKind::Today, pieces)));
    }
    static std::string eval(const std::string& script) { return engine_->evaluate(script); }
    // A computed style property of the first element the selector finds.
    static std::string style(const std::string& selector, const std::string& property) {
        return eval("getComputedStyle(document.querySelector('" + selector + "'))." + property);
    }
    // Whether the script turns true within the wait (pictures load on their own time).
    static bool becomes(const std::string& script) {
        QElapsedTimer clock;
        clock.start();
        while (eval(script) != "[true]") {
            if (clock.elapsed() > kEngineWait) return false;
            QThread::msleep(100);
        }
        return true;
    }
    // The interests and links stay in the left column, the comments in the right one.
    static void expectColumnsAsTheyWere() {
        EXPECT_EQ(eval("document.querySelectorAll('.col.left .table-section').length"), "[2]");
        EXPECT_EQ(eval("document.querySelectorAll('.col.right #comments').length"), "[1]");
    }
    // Whether the element takes up room on the page.
    static std::string shown(const std::string& selector) {
        return eval("document.querySelector('" + selector + "').getClientRects().length > 0");
    }

    static std::unique_ptr<Engine> engine_;
};

std::unique_ptr<Engine> TodayPageInEngine::engine_;

const std::string kTrue = "[true]";
const std::string kFalse = "[false]";
std::string rgb(const char* value) { return std::string("[\"rgb(") + value + ")\"]"; }

TEST_F(TodayPageInEngine, IsInStandardsModeWhereColoursWithoutHashDoNothing) {
    PageStyleSettings old;
    old.BGC = "FF0066";
    show({{PreviewPiece::PageStyle, generatePageStyleCode(old)}});
    EXPECT_EQ(eval("document.compatMode"), "[\"CSS1Compat\"]");
    // The 2006 code's colour is dropped: the page keeps its own.
    EXPECT_EQ(style("body", "backgroundColor"), rgb("217, 221, 227"));
    EXPECT_EQ(style("main", "backgroundColor"), rgb("255, 255, 255"));
}

TEST_F(TodayPageInEngine, PageStyleColoursEveryBoxAndTheLinks) {
    PageStyleSettings s;
    s.BGC = "FF0066";
    s.Text2 = "333333";
    s.Text3 = "0000ff";
    s.Combo4 = "12pt";
    s.Combo5 = "Georgia";
    s.Check3 = 1;  // italic
    show({{PreviewPiece::PageStyle, generateTodayPageStyleCode(s)}});
    EXPECT_EQ(style("body", "backgroundColor"), rgb("255, 0, 102"));
    EXPECT_EQ(style("main", "backgroundColor"), rgb("255, 0, 102"));
    for (const char* text : {".mood p", ".profile .url-info p", ".details-table td + td p",
                             "p[itemprop=description]", ".blurbs .section + .section p",
                             ".friends .person p", ".comments-table td + td p", "footer p"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(style(text, "color"), rgb("51, 51, 51"));
        EXPECT_EQ(style(text, "fontSize"), "[\"16px\"]");
        EXPECT_EQ(style(text, "fontStyle"), "[\"italic\"]");
        EXPECT_EQ(style(text, "fontFamily"), "[\"Georgia, verdana, arial, sans-serif\"]");
    }
    for (const char* link : {".contact .f-col a", ".mood a", ".friends .heading a.more",
                             ".comments-table a", ".details-table a"}) {
        EXPECT_EQ(style(link, "color"), rgb("0, 0, 255")) << link;
    }
    EXPECT_EQ(style(".profile-info h3", "color"), rgb("51, 51, 51"));
    // The boxes' cells let the page colour through, as the 2006 code clears table cells.
    for (const char* cell : {".details-table td", ".details-table td + td", ".comments-table td"})
        EXPECT_EQ(style(cell, "backgroundColor"), "[\"rgba(0, 0, 0, 0)\"]") << cell;
    // Section headings keep the site's colours, as on the 2006 page.
    EXPECT_EQ(style(".blurbs .section h4", "color"), rgb("212, 17, 27"));
}

TEST_F(TodayPageInEngine, HidingCodeHidesItsBoxAndNothingElse) {
    show({{PreviewPiece::BlogStep1, todayBlogStep1Code()},
          {PreviewPiece::BlogStep2, todayBlogStep2Code()},
          {PreviewPiece::HideContactBox, todayContactBoxCode()},
          {PreviewPiece::HideUrlTable, todayUrlTableCode()}});
    EXPECT_EQ(shown(".blog-preview"), kFalse);
    EXPECT_EQ(shown(".contact"), kFalse);
    EXPECT_EQ(shown(".url-info"), kFalse);
    for (const char* box : {"#comments", "footer", ".profile-info", ".blurbs", ".friends-grid",
                            ".col.left .table-section", ".mood", "nav"}) {
        EXPECT_EQ(shown(box), kTrue) << box;
    }
    expectColumnsAsTheyWere();
}

TEST_F(TodayPageInEngine, FriendListReplacesTheFriendSpaceAndLeavesTheRest) {
    const std::string picture =
        "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='40' "
        "height='40'%3E%3Crect width='40' height='40' fill='blue'/%3E%3C/svg%3E";
    FriendGrid grid;
    grid.rows = "2";
    grid.friendsPerRow = "3";
    grid.friendSlots[slotAt(1, 1)] = {"Ann", "http://p/ann", picture};
    grid.friendSlots[slotAt(1, 2)] = {"Bo", "http://p/bo", std::nullopt};  // no picture
    grid.friendSlots[slotAt(2, 1)] = {"Cy", std::nullopt, picture};        // no profile
    grid.viewAllLink = "http://p/all";
    show({{PreviewPiece::FriendList, generateTodayFriendListCode(grid)}});

    EXPECT_EQ(shown(".friends:not(#comments)"), kFalse);
    EXPECT_EQ(eval("document.body.innerText.includes(\"Juniper's Friend Space\")"), kFalse);
    EXPECT_EQ(shown(".qb-friends"), kTrue);
    EXPECT_EQ(eval("document.querySelectorAll('.qb-friends-row').length"), "[2]");
    EXPECT_EQ(eval("document.querySelectorAll('.qb-friend').length"), "[6]");
    EXPECT_EQ(eval("[...document.querySelectorAll('.qb-friend')].map(e => e.innerText).join('|')"),
              "[\"Ann|Bo||Cy||\"]");
    // Pictures only where a friend has one, and every one of them loads.
    EXPECT_EQ(eval("document.querySelectorAll('.qb-friends img').length"), "[2]");
    EXPECT_TRUE(
        becomes("[...document.querySelectorAll('.qb-friends img')].every(i => "
                "i.complete && i.naturalWidth > 0)"));
    EXPECT_EQ(eval("document.querySelector('.qb-friends a[href=\"http://p/all\"]').innerText"),
              "[\"View All of My Friends\"]");
    // The comments, the footer and both columns are as they were.
    for (const char* box :
         {"#comments", "#comments .comments-table", "footer", ".profile-info", ".blog-preview",
          ".contact", ".url-info", ".col.left .table-section", ".blurbs .section + .section"}) {
        EXPECT_EQ(shown(box), kTrue) << box;
    }
    expectColumnsAsTheyWere();
}

TEST_F(TodayPageInEngine, TablesColourEveryBox) {
    show({{PreviewPiece::Tables, generateTodayTableCode({.BGC = "00ff00",
                                                         .Text1 = "80",
                                                         .Text2 = "0000FF",
                                                         .Combo1 = "dashed",
                                                         .Text5 = "3"})}});
    const std::string boxes =
        "[...document.querySelectorAll('.contact, .url-info, .table-section, .blurbs, "
        ".friends')]";
    EXPECT_EQ(eval(boxes + ".length"), "[7]");
    EXPECT_EQ(eval(boxes + ".filter(e => { const s = getComputedStyle(e); return "
                           "s.backgroundColor == 'rgb(0, 255, 0)' && s.opacity == '0.8' && "
                           "s.borderTopStyle == 'dashed' && s.borderTopWidth == '3px' && "
                           "s.borderTopColor == 'rgb(0, 0, 255)'; }).length"),
              "[7]");
}

}  // namespace
}  // namespace quillbrook
