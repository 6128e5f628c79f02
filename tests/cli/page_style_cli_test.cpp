/*
 * Checks the page-style generator through the command line. The output is always kOpen, the rules,
 * kTable and kClose, with no trailing newline. The tests also cover how NAME=VALUE fields are
 * taken and how bad arguments fail.
 */
#include <gtest/gtest.h>

#include "cli_runner.h"

using quillbrook::testing::runCli;

namespace {

// These fixed pieces wrap every page-style output. With no fields given, the rules between them
// are just "body {}".
const std::string kOpen = "<Style type=\"text/css\"> ";
const std::string kClose =
    " </Style> <br><br> This page was edited with <a "
    "href=\"http://www.myspace.com/quillbrook\">Quillbrook</a><br><br>";
const std::string kTable = "Table, Td{ background-color:transparent; }";

TEST(PageStyleCli, PrintsTheCodeWithoutATrailingNewline) {
    const auto r = runCli({"page-style"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, kOpen + "body {} " + kTable + kClose);
}

// Only the first '=' splits name from value, and the rest is kept as typed. An empty Combo6 yields
// an empty font-size, and a repeated BGC keeps its last value.
TEST(PageStyleCli, FieldsTakeTheirValuesByteForByte) {
    // Values may hold '=', spaces, quotes and line breaks; the later of two wins.
    const auto r = runCli({"page-style", "BGC=000000", "BGC=a=b \"c\"\nd", "Text3=L",
                           "Combo6=", "Check5=1", "Check6=2"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kOpen + "body{ background-color:a=b \"c\"\nd; } " + kTable +
                         "a, a:link, a:visited, a.navbar, a.navbar:link, a.navbar:visited, a.man, "
                         "a.man:link, a.man:visited, a.redlink, a.redlink:visited{ color:L; "
                         "font-size:; font-weight:normal; ; text-decoration:line-through; "
                         "font-family:Normal, verdana, arial, sans-serif; } " +
                         kClose);
}

TEST(PageStyleCli, BadArgumentsExitWithTwoAndOneLine) {
    // The cases are no arguments, an unknown generator, an unknown field and a field without '='.
    // Others are a check outside 0 to 2, a check out of range, a check with an empty value and a
    // value with a leading space. The last is a friends-only slot field given to page-style.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"no-such-generator"},
        {"page-style", "Nope=1"},
        {"page-style", "BGC"},
        {"page-style", "Check1=3"},
        {"page-style", "Check12="},
        {"page-style", "Check1= 1"},
        {"page-style", "slot0.name=x"},
    };
    for (const auto& args : cases) {
        const auto r = runCli(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        // The message is exactly one line: its only newline is its last character.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

}  // namespace
