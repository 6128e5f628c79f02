/*
 * Checks the --page option, which chooses between the default page kind and today's page for every
 * generator. Each test runs the command line through runCli and compares its output with the
 * library's generator functions called directly, so the command line and the library must agree
 * byte for byte. The tests cover the default kind and the generators whose code is the same on
 * both kinds. They also cover the refused arguments, which exit 2 with one exact message. The last
 * two tests cover profile-page on today's page and import, which prints one command per piece it
 * finds, and that command must rebuild the piece.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "addons/table_code.h"
#include "cli_runner.h"
#include "fixed_snippets/fixed_texts.h"
#include "friends/friend_list_code.h"
#include "generators/generator.h"
#include "preview/preview_page.h"
#include "style/page_style.h"

namespace quillbrook {
namespace {

using testing::CliResult;
using testing::runCli;

// Asserts a successful run with an empty stderr and returns stdout. A failed check is only
// reported and the output is still returned, so the caller's own comparison also runs and shows
// what came out.
std::string built(const std::vector<std::string>& args) {
    const CliResult result = runCli(args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return result.out;
}

// Splits a line on whitespace. The import test uses it to turn a printed command back into
// arguments, which only holds while no argument contains a space.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> all;
    for (std::string word; in >> word;) all.push_back(word);
    return all;
}

TEST(PageKindCli, TodayWritesTheCodeForTodaysPage) {
    // These are the same values the page-style case below passes as BGC=FF0066 and Text2=white,
    // filled into the struct the library takes.
    PageStyleSettings style;
    style.BGC = "FF0066";
    style.Text2 = "white";
    TableFields tables;
    tables.BGC = "000000";
    tables.Text1 = "50";
    // The CLI's Combo1 and Combo2 fill rows and friendsPerRow, as the friends case pairs them.
    // Only slot 0 is set, and its image is empty, matching slot0.image= with nothing after the
    // '='.
    FriendGrid grid;
    grid.rows = "1";
    grid.friendsPerRow = "2";
    grid.friendSlots[0] = FriendSlot{"Tom", "http://x/tom", ""};
    // Each case pairs a generator's arguments with the code the library builds for today's page.
    // For blog-step2 that code is the empty string.
    const struct {
        std::vector<std::string> args;
        std::string code;
    } cases[] = {
        {{"page-style", "BGC=FF0066", "Text2=white"}, generateTodayPageStyleCode(style)},
        {{"tables", "BGC=000000", "Text1=50"}, generateTodayTableCode(tables)},
        {{"friends", "Combo1=1", "Combo2=2", "slot0.name=Tom", "slot0.profile=http://x/tom",
          "slot0.image="},
         generateTodayFriendListCode(grid)},
        {{"blog-step1"}, todayBlogStep1Code()},
        {{"blog-step2"}, ""},
        {{"contact-box"}, todayContactBoxCode()},
        {{"url-table"}, todayUrlTableCode()},
    };
    for (const auto& c : cases) {
        // --page and its value come before the generator name and its fields.
        std::vector<std::string> args = {"--page", "today"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The generator name is streamed so a failing case says which one broke.
        EXPECT_EQ(built(args), c.code) << c.args[0];
    }
    // Colours get their "#" there; the 2006 code keeps them as typed.
    EXPECT_NE(built({"--page", "today", "page-style", "BGC=FF0066"}).find("#FF0066"),
              std::string::npos);
    // Without --page the default kind is used, so the same field gives no "#"-prefixed colour.
    EXPECT_EQ(built({"page-style", "BGC=FF0066"}).find("#FF0066"), std::string::npos);
}

TEST(PageKindCli, PageTwoThousandSixIsTheDefaultAndSharedCodeIsTheSameOnBoth) {
    // The samePerPage flag of each registered generator decides whether today's output must equal
    // or differ from the default output. A wrongly flagged generator fails here. The check after
    // the loop shows scroll-bars taking face-color as the same field as Text3 on today's page.
    for (const Generator& g : generators()) {
        const std::string classic = built({g.name});
        EXPECT_EQ(built({"--page", "2006", g.name}), classic) << g.name;
        if (g.samePerPage)
            EXPECT_EQ(built({"--page", "today", g.name}), classic) << g.name;
        else
            EXPECT_NE(built({"--page", "today", g.name}), classic) << g.name;
    }
    // Fields, checks and saving work as without the option.
    EXPECT_EQ(built({"--page", "today", "scroll-bars", "face-color=ff0000", "Text1=000000"}),
              built({"scroll-bars", "Text3=ff0000", "Text1=000000"}));
    // An unknown field is still a usage error under --page, with exit 2 and the generator named in
    // the message.
    const CliResult bad = runCli({"--page", "today", "tables", "Nope=1"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("unknown field 'Nope' for tables"), std::string::npos);
}

TEST(PageKindCli, RefusesAPageItDoesNotKnowAndImportWithAPage) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--page", "2020", "music"},
         "quillbrook-code: unknown page '2020' (--page 2006 or --page today)\n"},
        {{"--page"}, "quillbrook-code: --page needs a page (--page 2006 or --page today)\n"},
        {{"--page", "today"}, "quillbrook-code: no generator given (try --help)\n"},
        {{"--page", "today", "import"},
         "quillbrook-code: import takes no --page: it reads both kinds of page\n"},
    };
    // Every refusal exits 2, prints nothing on stdout, and writes exactly its one message line.
    for (const auto& c : cases) {
        const CliResult result = runCli(c.args);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message);
    }
    // Help documents the --page form for both plain generators and profile-page.
    const std::string help = built({"--help"});
    EXPECT_NE(help.find("[--page 2006|today] GENERATOR"), std::string::npos);
    EXPECT_NE(help.find("[--page 2006|today] profile-page GENERATOR"), std::string::npos);
}

TEST(PageKindCli, ProfilePageIsTodaysPageWithTodaysCode) {
    // Today's profile page starts from today's page style with all default fields ({}), followed
    // by the tables piece in that order.
    const std::string page =
        built({"--page", "today", "profile-page", "tables", "BGC=000000", "Text1=50"});
    TableFields tables;
    tables.BGC = "000000";
    tables.Text1 = "50";
    EXPECT_EQ(page, buildPreviewPage(PageKind::Today,
                                     {{PreviewPiece::PageStyle, generateTodayPageStyleCode({})},
                                      {PreviewPiece::Tables, generateTodayTableCode(tables)}}));
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
    // Naming the default kind gives the same page as giving no --page.
    EXPECT_EQ(built({"--page", "2006", "profile-page", "music"}), built({"profile-page", "music"}));
}

TEST(PageKindCli, ImportNamesTodaysPageAndItsCommandsBuildThePiecesAgain) {
    // A piece whose code is shared by both kinds, or that comes from the default kind, must be
    // printed back without --page. That is why the shared and default entries are written without
    // it here.
    const std::vector<std::vector<std::string>> pieces = {
        {"--page", "today", "tables", "BGC=ff0000", "Text1=50", "Text2=red"},
        {"--page", "today", "contact-box"},
        {"--page", "today", "page-style", "BGC=FF0066", "Text2=white", "Check1=1"},
        {"scroll-bars", "Text1=000000"},  // the same on both pages: no page named
        {"--page", "today", "url-table"},
        {"--page", "today", "blog-step1"},
        {"tables", "BGC=ff0000"},  // the 2006 page, the default
    };
    // The leading prose line is not generator code and must produce no command.
    std::string text = "my own words\n";
    std::string expected;
    for (const auto& args : pieces) {
        // Pieces are separated by a newline so import can find where each one ends.
        text += built(args) + "\n";
        std::string command = "quillbrook-code";
        for (const std::string& arg : args) command += " " + arg;
        // The expected line is the program name and the arguments exactly as given, in the order
        // the pieces appear.
        expected += command + "\n";
    }
    const std::string dir = testing::makeTempDir();
    testing::writeFile(dir + "/about-me.txt", text);
    const CliResult read = runCli({"import", dir + "/about-me.txt"});
    EXPECT_EQ(read.status, 0);
    EXPECT_EQ(read.out, expected);
    // Each printed command gives its piece's bytes again.
    std::istringstream lines(read.out);
    std::size_t i = 0;
    // Replays each printed command without its program name and checks that it rebuilds the piece
    // in the same position.
    for (std::string line; std::getline(lines, line); ++i) {
        std::vector<std::string> args = words(line);
        args.erase(args.begin());
        // Stops the test if import printed more commands than there are pieces, before pieces[i]
        // would read past the end.
        ASSERT_LT(i, pieces.size());
        EXPECT_EQ(built(args), built(pieces[i])) << line;
    }

    // In JSON, only today's pieces carry "page":"today". The shared scroll-bars piece and the
    // default tables piece have no page key.
    const CliResult json = runCli({"import", "--json", dir + "/about-me.txt"});
    EXPECT_NE(json.out.find("{\"generator\":\"contact-box\",\"page\":\"today\",\"fields\":{}"),
              std::string::npos);
    EXPECT_NE(json.out.find("{\"generator\":\"scroll-bars\",\"fields\":"), std::string::npos);
    EXPECT_NE(json.out.find("{\"generator\":\"tables\",\"fields\":"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quillbrook
