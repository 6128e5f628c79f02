/*
 * Checks profile-page, which pastes one generator's code into the preview page from
 * buildPreviewPage, and compares with that function. The default page style goes in just after the
 * About me heading, followed by the generator's piece. When the generator is page-style itself,
 * its output takes the place of that default. Help requests and failures must print no page at
 * all.
 */
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "preview/preview_page.h"
#include "style/page_style.h"

using quillbrook::testing::runCli;

namespace {

// These are fixed fragments of the preview page, and the pasted pieces sit between them.
// kAboutMeText is only the start of the text that follows the pieces.
const std::string kAboutMeHeading = "<span class=\"orangetext15\">About me:</span><br>";
const std::string kAboutMeText = "\n<span class=\"blacktext12\">Hi! I'm Juniper.";
// The default page-style output, with its credit link built from kHomePageAddress so it follows
// that constant.
const std::string kDefaultPageStyle =
    std::string(
        "<Style type=\"text/css\"> body {} Table, Td{ background-color:transparent; } "
        "</Style> <br><br> This page was edited with <a href=\"") +
    quillbrook::kHomePageAddress + "\">Quillbrook</a><br><br>";

TEST(ProfilePageCli, PastesTheGeneratorsCodeWithTheStartPageStyle) {
    const auto result = runCli({"profile-page", "music", "Text1=http://x/song.mp3", "Check2=1"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string music =
        "<br><br><Embed allowscriptaccess = \"never\" src=\"http://x/song.mp3\" loop = \"true\">"
        "<br><br>";
    // The heading, page style, music and text must follow one another with nothing between them.
    EXPECT_NE(result.out.find(kAboutMeHeading + kDefaultPageStyle + music + kAboutMeText),
              std::string::npos);
    // The whole page must equal the builder's result for these two pieces in this order.
    EXPECT_EQ(result.out, quillbrook::buildPreviewPage({
                              {quillbrook::PreviewPiece::PageStyle, kDefaultPageStyle},
                              {quillbrook::PreviewPiece::Music, music},
                          }));
}

TEST(ProfilePageCli, PageStyleFieldsReplaceTheStartPageStyle) {
    const auto result = runCli({"profile-page", "page-style", "BGC=FF0066"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(kAboutMeHeading +
                              "<Style type=\"text/css\"> body{ background-color:FF0066; } "
                              "Table, Td{ background-color:transparent; } </Style>"),
              std::string::npos);
    // Only this one page style: the start values' copy is not added.
    const std::size_t credit = result.out.find("This page was edited with");
    // find and rfind landing on the same position means the credit line appears exactly once.
    EXPECT_NE(credit, std::string::npos);
    EXPECT_EQ(result.out.rfind("This page was edited with"), credit);
}

TEST(ProfilePageCli, BlogStepOneGoesToTheInterests) {
    const auto result = runCli({"profile-page", "blog-step1"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The blog piece lands at the end of the interests cell, whose line ends in "\r\n".
    EXPECT_NE(result.out.find("<td valign=\"top\" bgcolor=\"d5e8fb\" class=\"text\">"
                              "</td></tr></table></td></tr></table>\r\n"),
              std::string::npos);
}

// Help is asked for wherever --help stands; it is never pasted into a page.
TEST(ProfilePageCli, HelpIsHelpForProfilePage) {
    // rfind(usage, 0) == 0 checks that the output starts with this usage line.
    const std::string usage = "Usage: quillbrook-code profile-page GENERATOR [NAME=VALUE]...\n";
    // --help or -h counts wherever it stands: after a generator, after its fields, or after a name
    // that is not a generator.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"profile-page", "--help"},
                                                 {"profile-page", "-h"},
                                                 {"profile-page", "friends", "--help"},
                                                 {"profile-page", "friends", "Combo1=1", "-h"},
                                                 {"profile-page", "no-such", "--help"}}) {
        SCOPED_TRACE(args.back() + " after " + args[1]);
        const auto r = runCli(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind(usage, 0), 0u) << r.out;
        // No HTML page is built when help is asked for.
        EXPECT_EQ(r.out.find("<html"), std::string::npos);
    }
    EXPECT_NE(runCli({"profile-page", "friends", "--help"})
                  .out.find("'quillbrook-code friends --help' lists the fields of friends.\n"),
              std::string::npos);
    EXPECT_NE(runCli({"profile-page", "--help"})
                  .out.find("'quillbrook-code --help' lists the generators.\n"),
              std::string::npos);
}

TEST(ProfilePageCli, FailsAsTheGeneratorDoesAndPrintsNothing) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // save-settings and profile-page are commands, not generators, so each is refused by name.
    // Field errors must match the plain generator's message and status. The falling-text case
    // fails at run time with exit 1.
    const Case cases[] = {
        {{"profile-page"}, 2, "quillbrook-code: profile-page needs a generator\n"},
        {{"profile-page", "save-settings", "x.mys"},
         2,
         "quillbrook-code: profile-page needs a generator, not 'save-settings'\n"},
        {{"profile-page", "profile-page", "music"},
         2,
         "quillbrook-code: profile-page needs a generator, not 'profile-page'\n"},
        {{"profile-page", "music", "Bogus=1"}, 2, runCli({"music", "Bogus=1"}).err},
        {{"profile-page", "music", "Check1=3"}, 2, runCli({"music", "Check1=3"}).err},
        {{"profile-page", "falling-text", "Check1=1", "Text3=big"},
         1,
         "quillbrook-code: size is not a number\n"},
    };
    // Whatever the failure, nothing at all reaches stdout.
    for (const Case& c : cases) {
        const auto result = runCli(c.args);
        EXPECT_EQ(result.status, c.status) << c.args.back();
        EXPECT_EQ(result.err, c.err) << c.args.back();
        EXPECT_EQ(result.out, "") << c.args.back();
    }
}

}  // namespace
