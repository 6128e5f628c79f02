#include "app/preview_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "fixed_snippets/fixed_snippet_windows.h"

namespace quillbrook {
namespace {

// Without the helper: the page goes to the cache folder and the browser is asked to open it.
class StaticCopyTest : public ::testing::Test {
  protected:
    PreviewSystem system() {
        PreviewSystem s;
        s.helperPath = cache.filePath("no-such-helper");
        s.cacheDir = cache.filePath("cache/quillbrook");
        s.openUrl = [this](const QUrl& url) {
            opened << url;
            return browserStarts;
        };
        return s;
    }
    QString copyPath() const { return cache.filePath("cache/quillbrook/profile-preview.html"); }
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QMessageBox* openMessage() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
                return box;
        }
        return nullptr;
    }

    QTemporaryDir cache;
    QList<QUrl> opened;
    bool browserStarts = true;
};

TEST_F(StaticCopyTest, F5WritesTheCurrentPageOnceAndOpensItInTheBrowser) {
    Form1 form1(system());
    form1.show();
    QApplication::setActiveWindow(&form1);
    QTest::keyClicks(form1.BGC, "00FF00");
    QTest::keyClick(form1.BGC, Qt::Key_F5);

    ASSERT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(copyPath())});
    const QByteArray page = contents(copyPath());
    EXPECT_TRUE(page.contains("<Style type=\"text/css\"> body{ background-color:00FF00; "));
    EXPECT_TRUE(page.contains(PreviewProcess::kStaticCopyNote));
    EXPECT_FALSE(form1.preview->helperRunning());

    // This copy does not follow later edits.
    QTest::keyClicks(form1.BGC, "1");
    QCoreApplication::processEvents();
    EXPECT_EQ(contents(copyPath()), page);
    EXPECT_EQ(openMessage(), nullptr);
}

TEST_F(StaticCopyTest, AHelperFileThatCannotRunCountsAsNoHelper) {
    QFile notAProgram(cache.filePath("no-such-helper"));
    ASSERT_TRUE(notAProgram.open(QIODevice::WriteOnly));
    notAProgram.write("not a program");
    notAProgram.close();
    Form1 form1(system());
    form1.Preview->trigger();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFile::exists(copyPath()));
}

TEST_F(StaticCopyTest, FailuresAreToldAndTheProgramGoesOn) {
    struct Case {
        const char* what;
        bool blockCacheFolder;
        bool browserStarts;
        const char* message;
    };
    for (const Case& c : {Case{"cache not writable", true, true, "could not be written to"},
                          Case{"no browser", false, false, "No web browser could be started"}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir fresh;
        cache.swap(fresh);
        opened.clear();
        browserStarts = c.browserStarts;
        if (c.blockCacheFolder) {
            QFile blocker(cache.filePath("cache"));  // a file where the folder should go
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        Form1 form1(system());
        form1.Preview->trigger();
        QMessageBox* box = openMessage();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(c.message)) << box->text().toStdString();
        EXPECT_TRUE(box->text().contains("profile-preview.html"));
        EXPECT_EQ(opened.size(), c.blockCacheFolder ? 0 : 1);
        box->close();
        EXPECT_TRUE(form1.isEnabled());
    }
}

#ifdef QUILLBROOK_PREVIEW_HELPER_PATH

// The real helper with its browser engine. Starting the engine on a busy machine takes
// seconds, so the waits are long; they end as soon as the answer comes.
constexpr int kEngineWait = 60000;

class HelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The helper keeps its window's place in the settings store: a folder of the test's own.
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        PreviewSystem system = PreviewSystem::standard();
        system.helperPath = QUILLBROOK_PREVIEW_HELPER_PATH;
        system.openUrl = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        form1 = std::make_unique<Form1>(system);
        form1->show();
    }

    // Waits until the helper shows update number seq (or a later one).
    bool waitForPage(int seq) {
        QSignalSpy shown(form1->preview, &PreviewProcess::pageShown);
        return latestShown_ >= seq || waitUntil(shown, [&] {
                   for (const auto& args : shown)
                       latestShown_ = std::max(latestShown_, args[0].toInt());
                   return latestShown_ >= seq;
               });
    }

    // Runs a script beside the page and returns its JSON answer ("[value]").
    std::string evaluate(const QString& script) {
        QSignalSpy answers(form1->preview, &PreviewProcess::evaluated);
        const int id = form1->preview->evaluate(script);
        QString json;
        waitUntil(answers, [&] {
            for (const auto& args : answers) {
                if (args[0].toInt() == id) json = args[1].toString();
            }
            return !json.isNull();
        });
        return json.toStdString();
    }

    template <class Done>
    static bool waitUntil(QSignalSpy& spy, Done done) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > kEngineWait) return false;
            spy.wait(200);
        }
        return true;
    }

    // F5 in the main window, then the first page from the helper.
    bool showPreview() {
        latestShown_ = 0;
        QApplication::setActiveWindow(form1.get());
        QTest::keyClick(form1->BGC, Qt::Key_F5);
        return form1->preview->helperRunning() && waitForPage(1);
    }

    QTemporaryDir config;
    std::unique_ptr<Form1> form1;
    QList<QUrl> opened;  // what the system's browser was asked to open
    int latestShown_ = 0;
};

TEST_F(HelperTest, TypingABackgroundColourChangesThePageInTheEngine) {
    // A script in the user's code must not run, on the first load or later.
    form1->Text1->setText("x); } </style><script>document.title = 'script ran'</script><style>");
    form1->Text2->setText("000000");
    form1->Combo4->setEditText("36pt");  // a page taller than the window, to scroll
    ASSERT_TRUE(showPreview());
    EXPECT_EQ(evaluate("document.title"), "[\"Juniper Hale's Profile\"]");
    EXPECT_EQ(evaluate("getComputedStyle(document.body).backgroundColor"),
              "[\"rgb(229, 229, 229)\"]");

    EXPECT_EQ(evaluate("window.scrollTo(0, 150); window.scrollY"), "[150]");
    form1->BGC->setFocus();
    QTest::keyClicks(form1->BGC, "00FF00");
    ASSERT_TRUE(waitForPage(2));
    EXPECT_EQ(evaluate("getComputedStyle(document.body).backgroundColor"), "[\"rgb(0, 255, 0)\"]");
    // The update changed the document in place: same place in the page, no script run.
    EXPECT_EQ(evaluate("window.scrollY"), "[150]");
    EXPECT_EQ(evaluate("document.title"), "[\"Juniper Hale's Profile\"]");
    EXPECT_EQ(evaluate("location.href"), "[\"http://profile.invalid/\"]");
}

TEST_F(HelperTest, ChangingThePageKindLoadsTheOtherPageWholeInItsOwnMode) {
    const QString compatMode = "document.compatMode";
    const QString background = "getComputedStyle(document.body).backgroundColor";
    const QString paper = "getComputedStyle(document.querySelector('main')).backgroundColor";
    form1->BGC->setText("FF0066");
    ASSERT_TRUE(showPreview());
    EXPECT_EQ(evaluate(compatMode), "[\"BackCompat\"]");
    EXPECT_EQ(evaluate(background), "[\"rgb(255, 0, 102)\"]");

    form1->TodayPage->trigger();
    ASSERT_TRUE(waitForPage(2));
    EXPECT_EQ(evaluate(compatMode), "[\"CSS1Compat\"]");
    EXPECT_EQ(evaluate("document.querySelector('.profile .blurbs') !== null"), "[true]");
    // Today's code gives the colour its "#"; the page and its paper take it.
    EXPECT_EQ(evaluate(background), "[\"rgb(255, 0, 102)\"]");
    EXPECT_EQ(evaluate(paper), "[\"rgb(255, 0, 102)\"]");
    // A colour without "#", as the 2006 code writes it, does nothing on this page.
    EXPECT_EQ(evaluate("var s = document.createElement('style');"
                       "s.textContent = 'body{ background-color:00FF00 !important; }';"
                       "document.head.appendChild(s);" +
                       background),
              "[\"rgb(255, 0, 102)\"]");

    // Within one kind the page is updated in place, and keeps its mode.
    form1->BGC->setText("00FF00");
    ASSERT_TRUE(waitForPage(3));
    EXPECT_EQ(evaluate(compatMode), "[\"CSS1Compat\"]");
    EXPECT_EQ(evaluate(background), "[\"rgb(0, 255, 0)\"]");
    EXPECT_EQ(evaluate("location.href"), "[\"http://profile.invalid/\"]");

    form1->ClassicPage->trigger();
    ASSERT_TRUE(waitForPage(4));
    EXPECT_EQ(evaluate(compatMode), "[\"BackCompat\"]");
    EXPECT_EQ(evaluate("document.querySelector('.profile .blurbs') === null"), "[true]");
    EXPECT_EQ(evaluate(background), "[\"rgb(0, 255, 0)\"]");
    QSettings().clear();
}

TEST_F(HelperTest, LinksGoToTheBrowserAndThePageStays) {
    ASSERT_TRUE(showPreview());
    evaluate("document.querySelector('a.navbar').click()");
    QTRY_COMPARE_WITH_TIMEOUT(opened, QList<QUrl>{QUrl("http://www.myspace.com/home")},
                              kEngineWait);
    // A link into a new window goes the same way.
    evaluate(
        "const a = document.createElement('a'); a.href = 'http://x.example/new'; "
        "a.target = '_blank'; document.body.append(a); a.click()");
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 2, kEngineWait);
    EXPECT_EQ(opened.last(), QUrl("http://x.example/new"));
    EXPECT_EQ(evaluate("location.href"), "[\"http://profile.invalid/\"]");
    EXPECT_EQ(evaluate("document.querySelector('.nametext').textContent"),
              "[\"a place for friends\"]");
}

TEST_F(HelperTest, OpenCodeWindowsHideWhatTheirCodeHides) {
    ASSERT_TRUE(showPreview());
    const QString visibleContactTable =
        "getComputedStyle(document.querySelector('.contactTable')).visibility";
    const QString blogShown =
        "[...document.querySelectorAll('span.btext')].some(e => e.textContent == "
        "\"Juniper's Latest Blog Entry\" && e.getClientRects().length > 0)";
    const QString shownText = "document.body.innerText.includes(\"%1\")";
    const QString theirFriends = shownText.arg("Juniper's Friend Space");
    const QString ourFriends = shownText.arg("Friends List Made with");
    EXPECT_EQ(evaluate(visibleContactTable), "[\"visible\"]");
    EXPECT_EQ(evaluate(blogShown), "[true]");
    EXPECT_EQ(evaluate(theirFriends), "[true]");
    EXPECT_EQ(evaluate(ourFriends), "[false]");

    // The windows open in one go, so one update brings all their pieces.
    form1->Contact->trigger();
    form1->Blog->trigger();
    form1->Friends->trigger();
    ASSERT_TRUE(waitForPage(2));
    EXPECT_EQ(evaluate(visibleContactTable), "[\"hidden\"]");
    EXPECT_EQ(evaluate(blogShown), "[false]");
    EXPECT_EQ(evaluate(theirFriends), "[false]");
    EXPECT_EQ(evaluate(ourFriends), "[true]");

    // Closing a window takes its code out again.
    form1->form13->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(waitForPage(3));
    EXPECT_EQ(evaluate(visibleContactTable), "[\"visible\"]");
    EXPECT_EQ(evaluate(blogShown), "[false]");
}

TEST_F(HelperTest, AKilledHelperComesBackWithANoteAndEndsWithTheProgram) {
    ASSERT_TRUE(showPreview());
    const qint64 first = form1->preview->helperProcessId();
    ASSERT_EQ(::kill(static_cast<pid_t>(first), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!form1->preview->helperRunning(), kEngineWait);

    // Edits while it is gone go nowhere and harm nothing.
    QTest::keyClicks(form1->BGC, "FF0066");
    QCoreApplication::processEvents();
    EXPECT_FALSE(form1->preview->helperRunning());

    ASSERT_TRUE(showPreview());
    const qint64 second = form1->preview->helperProcessId();
    EXPECT_NE(second, first);
    EXPECT_EQ(evaluate("document.body.firstElementChild.textContent"),
              "[\"" + std::string(PreviewProcess::kRestartNote) + "\"]");
    EXPECT_EQ(evaluate("getComputedStyle(document.body).backgroundColor"),
              "[\"rgb(255, 0, 102)\"]");

    form1.reset();
    EXPECT_EQ(::kill(static_cast<pid_t>(second), 0), -1) << "the helper outlived the program";
}

// What the helper writes on standard error for one page, shown and closed again.
QStringList helperMessages(const QString& debug) {
    QTemporaryDir config;
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("QT_LOGGING_RULES");
    if (debug.isEmpty()) {
        env.remove("QUILLBROOK_PREVIEW_DEBUG");
    } else {
        env.insert("QUILLBROOK_PREVIEW_DEBUG", debug);
    }
    helper.setProcessEnvironment(env);
    helper.start(QUILLBROOK_PREVIEW_HELPER_PATH, {});
    EXPECT_TRUE(helper.waitForStarted(kEngineWait));
    helper.write("page 1 12\n<p>hello</p>show 0 0\n");
    QElapsedTimer clock;
    clock.start();
    QByteArray replies;
    while (!replies.contains("updated 1\n") && clock.elapsed() < kEngineWait) {
        helper.waitForReadyRead(200);
        replies += helper.readAllStandardOutput();
    }
    EXPECT_EQ(replies, "updated 1\n");
    helper.closeWriteChannel();  // the helper ends with its input
    EXPECT_TRUE(helper.waitForFinished(kEngineWait));
    EXPECT_EQ(helper.exitCode(), 0);
    return QString::fromLocal8Bit(helper.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
}

// Qt's and the engine's notes on graphics and set-up are for debugging only.
TEST(PreviewHelperMessages, OnlyTheSandboxLineUnlessDebuggingAsksForMore) {
    const QStringList quiet = helperMessages({});
    if (::geteuid() == 0) {
        EXPECT_EQ(quiet, QStringList{
                             "quillbrook-preview: running as root, so the browser sandbox is off"});
    } else {
        EXPECT_EQ(quiet, QStringList{});
    }
    EXPECT_EQ(helperMessages("0"), quiet);
    EXPECT_GT(helperMessages("1").size(), quiet.size() + 1);
}

#endif

}  // namespace
}  // namespace quillbrook
