/*
 * Runs the cursor and border generators from the command line and compares their output with code
 * built by cursorCode and borderCode, then checks that bad fields are refused with status 2 and a
 * one-line message. Each case's name becomes the test's name; for refusals the expected string is
 * a word the message must contain, not the whole output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addons/cursor_code.h"
#include "cli_runner.h"

namespace {

using quillbrook::testing::runCli;

std::string cursorCode(const std::string& file) {
    // The cursor's address is the catalogue base, then /Cursors/, then the file name, and it is
    // set both for the page body and for links.
    const std::string address = std::string(quillbrook::CursorCatalogueBase) + "/Cursors/" + file;
    return "<STYLE TYPE=\"text/css\">p {align=justify}BODY{cursor: url(" + address +
           "), auto;}a {cursor: url(" + address + "), auto;}</STYLE>";
}

std::string borderCode(const std::string& thickness, const std::string& colour) {
    return "<style type=\"text/css\">body {border: " + thickness + "px solid " + colour +
           ";}</style>";
}

struct CliCase {
    const char* name;
    std::vector<std::string> args;
    std::string expected;
};

class CursorAndBorderCli : public ::testing::TestWithParam<CliCase> {};

TEST_P(CursorAndBorderCli, PrintsTheWindowsCodeAndNothingElse) {
    const CliCase& r = GetParam();
    const auto result = runCli(r.args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, r.expected);
    EXPECT_EQ(result.err, "");
}

// With no Text1 the file is just .cur; a repeated Text1 keeps the later value, kept verbatim after
// the first '=', so 'a=b "' becomes the file name. The thickness is passed through as typed,
// leading space and unit included.
INSTANTIATE_TEST_SUITE_P(
    Runs, CursorAndBorderCli,
    ::testing::Values(
        CliCase{"CursorStartValue", {"cursor"}, cursorCode(".cur")},
        CliCase{"CursorNumber", {"cursor", "Text1=12"}, cursorCode("12.cur")},
        CliCase{"CursorLaterWins", {"cursor", "Text1=1", "Text1=a=b \""}, cursorCode("a=b \".cur")},
        // The window opens with White chosen.
        CliCase{"BorderStartValues", {"border"}, borderCode("", "White")},
        CliCase{"BorderBoth", {"border", "Text1=5", "colour=Red"}, borderCode("5", "Red")},
        CliCase{"BorderColourOnly", {"border", "colour=Blue"}, borderCode("", "Blue")},
        CliCase{"BorderOddThickness",
                {"border", "Text1= 2em", "colour=Green"},
                borderCode(" 2em", "Green")}),
    [](const auto& info) { return std::string(info.param.name); });

class CursorAndBorderCliRefuses : public ::testing::TestWithParam<CliCase> {};

TEST_P(CursorAndBorderCliRefuses, WithStatusTwoAndOneLine) {
    const CliCase& r = GetParam();
    const auto result = runCli(r.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    ASSERT_FALSE(result.err.empty());
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_NE(result.err.find(r.expected), std::string::npos) << result.err;
}

// The colour must be one of the listed names: a number, a control's name such as Label3 or an
// empty value is refused, as is colour for the cursor, which has no such field.
INSTANTIATE_TEST_SUITE_P(
    Runs, CursorAndBorderCliRefuses,
    ::testing::Values(CliCase{"ColourNumber", {"border", "colour=4"}, "colour"},
                      CliCase{"HiddenLabelWord", {"border", "colour=Label3"}, "colour"},
                      CliCase{"EmptyColour", {"border", "colour="}, "colour"},
                      CliCase{"CursorHasNoColour", {"cursor", "colour=Red"}, "colour"},
                      CliCase{"NotAnAssignment", {"border", "Text1"}, "Text1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
