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
