/*
 * Checks the exact --version line, that --help mentions page-style, and that failure messages stay
 * on one line whatever characters the arguments carry.
 */
#include <gtest/gtest.h>

#include "cli_runner.h"

using quillbrook::testing::runCli;

TEST(Cli, VersionAndHelp) {
    const auto version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quillbrook-code 1.4.2.1\n");
    const auto help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("page-style"), std::string::npos);
}

// Arguments are quoted back in messages; a line break in one must not split the message.
TEST(Cli, FailureIsOneLineWhateverTheArgumentsHold) {
    // Control characters in a quoted argument come back as escapes: a carriage return and line
    // break as \r and \n, a tab and the byte 1 as \x09 and \x01. An unknown field's message also
    // lists the generator's fields, each code name with its long name in brackets, and points to
    // the generator's --help.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"page-style", "a\r\nb"}, "quillbrook-code: 'a\\r\\nb' is not NAME=VALUE\n"},
        {{"no\nsuch"}, "quillbrook-code: unknown generator 'no\\nsuch'\n"},
        {{"page-style", std::string("B\tG\x01=1")},
         "quillbrook-code: unknown field 'B\\x09G\\x01' for page-style; its fields are BGC "
         "(background-color), Text1 (background-image-url), Combo1 (background-position), Combo2 "
         "(tiled), Combo3 (image-movement), Text2 (text-color), Combo4 (font-size), Check1 "
         "(text-style-bold), Check2 (text-style-underlined), Check3 (text-style-italic), Check4 "
         "(text-style-crossed-out), Combo5 (text-font), Text3 (link-color), Text4 "
         "(link-hover-color), Combo6 (link-size), Combo7 (link-hover-size), Check8 "
         "(link-style-bold), Check7 (link-style-underlined), Check6 (link-style-italic), Check5 "
         "(link-style-crossed-out), Check12 (link-hover-style-bold), Check11 "
         "(link-hover-style-underlined), Check10 (link-hover-style-italic), Check9 "
         "(link-hover-style-crossed-out), Combo8 (link-font), settings, theme (quillbrook-code "
         "page-style --help)\n"},
    };
    for (const auto& c : cases) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}
