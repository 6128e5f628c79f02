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
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"page-style", "a\r\nb"}, "quillbrook-code: 'a\\r\\nb' is not NAME=VALUE\n"},
        {{"no\nsuch"}, "quillbrook-code: unknown generator 'no\\nsuch'\n"},
        {{"page-style", std::string("B\tG\x01=1")},
         "quillbrook-code: unknown field 'B\\x09G\\x01' for page-style; its fields are BGC, "
         "Text1, Combo1, Combo2, Combo3, Text2, Combo4, Check1, Check2, Check3, Check4, Combo5, "
         "Text3, Text4, Combo6, Combo7, Check8, Check7, Check6, Check5, Check12, Check11, "
         "Check10, Check9, Combo8, settings, or their caption names (quillbrook-code "
         "page-style --help)\n"},
    };
    for (const auto& c : cases) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}
