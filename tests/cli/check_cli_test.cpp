/*
 * Runs the check command, which measures the contrast between the colour fields a generator sets
 * and prints one line for each foreground-background pair whose ratio falls short of what it
 * needs, and nothing for pairs that pass. The helper checked puts "check" in front of the
 * arguments and requires status 0 with an empty standard error, so the tests compare only the
 * printed pairs. A settings= argument reads a saved main-window file beneath the other fields,
 * --json turns the lines into a JSON array, bad arguments exit 2 and an unreadable settings file
 * exits 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_runner.h"

namespace quillbrook {
namespace {

using testing::CliResult;
using testing::runCli;

// The pairs check prints; it always exits 0 and writes nothing on standard error.
std::string checked(std::vector<std::string> args) {
    args.insert(args.begin(), "check");
    const CliResult result = runCli(args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return result.out;
}

TEST(CheckCli, PrintsEachPairBelowItsMeasure) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // Larger text needs 3:1 instead of 4.5:1: at 18pt #999 on white fails at 2.8:1 and #777
    // passes, while at 14pt #777 passes only with bold set and otherwise shows 4.4:1. A value that
    // is no colour gives no pair, and without BGC the text is measured on page-background.
    const Case cases[] = {
        {{"page-style"}, ""},
        {{"page-style", "BGC=FFFFFF", "Text2=C8C8C8"},
         "text-color on background-color: 1.6:1 (needs 4.5:1)\n"},
        {{"page-style", "BGC=000000", "Text2=FFFFFF", "Text3=FF0066"}, ""},
        {{"page-style", "background-color=white", "text-color=Yellow", "link-color=navy",
          "link-hover-color=#eee"},
         "text-color on background-color: 1:1 (needs 4.5:1)\n"
         "link-hover-color on background-color: 1.1:1 (needs 4.5:1)\n"},
        {{"page-style", "Text2=white"}, "text-color on page-background: 1.2:1 (needs 4.5:1)\n"},
        {{"page-style", "BGC=white", "Text2=#999", "Combo4=18pt"},
         "text-color on background-color: 2.8:1 (needs 3:1)\n"},
        {{"page-style", "BGC=white", "Text2=#777", "Combo4=18pt"}, ""},
        {{"page-style", "BGC=white", "Text2=#777", "font-size=14pt", "text-style-bold=1"}, ""},
        {{"page-style", "BGC=white", "Text2=#777", "font-size=14pt"},
         "text-color on background-color: 4.4:1 (needs 4.5:1)\n"},
        {{"page-style", "BGC=white", "Text2=no colour"}, ""},
        {{"scroll-bars", "Text1=white", "Text3=silver"},
         "face-color on track-color: 1.8:1 (needs 3:1)\n"},
        {{"scroll-bars", "track-color=white", "face-color=black"}, ""},
        {{"falling-text"}, "colour on page-background: 1.2:1 (needs 4.5:1)\n"},
        {{"falling-text", "colorIndex=1"}, ""},
        // The tables' text colour is the main window's, which is empty at its start values.
        {{"tables", "BGC=FFFFCC"}, ""},
        {{"music", "Text1=song.mp3"}, ""},
        {{"blog-step1"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(checked(c.args), c.out) << c.args.front();
}

TEST(CheckCli, MeasuresAgainstTheMainWindowsSettingsFile) {
    testing::TempDir dir;
    const std::string path = dir / "dark.mys";
    ASSERT_EQ(runCli({"save-settings", path, "BGC=000000", "Text2=#000099"}).status, 0);
    const std::string settings = "settings=" + path;
    EXPECT_EQ(checked({"page-style", settings}),
              "text-color on background-color: 1.4:1 (needs 4.5:1)\n");
    // Fields given after the file apply on top of it, wherever settings= stands.
    EXPECT_EQ(checked({"page-style", "Text2=white", settings}), "");
    // With colorIndex=1 the falling text is measured against the file's black background and
    // reaches only 1:1, while its start colour passes on the same background.
    EXPECT_EQ(checked({"falling-text", settings, "colorIndex=1"}),
              "colour on background-color: 1:1 (needs 4.5:1)\n");
    EXPECT_EQ(checked({"falling-text", settings}), "");
    // The tables take their text colour from the file's Text2, #000099, so only the background
    // given here differs between these two runs.
    EXPECT_EQ(checked({"tables", settings, "BGC=000033"}),
              "text-color on background-color: 1.3:1 (needs 4.5:1)\n");
    EXPECT_EQ(checked({"tables", settings, "BGC=white"}), "");

    const CliResult missing = runCli({"check", "falling-text", "settings=" + (dir / "none.mys")});
    // A settings file that cannot be read fails with status 1, not the 2 of a bad argument, and
    // the message names the path.
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find(dir / "none.mys"), std::string::npos) << missing.err;
}

TEST(CheckCli, JsonListsThePairsForScripts) {
    // Each failing pair becomes an object with both field names, the ratio and the needed measure
    // as numbers, and a note in words; a ratio of 1 is printed without a decimal.
    EXPECT_EQ(checked({"--json", "page-style", "BGC=FFFFFF", "Text2=C8C8C8", "Text3=yellow"}),
              "[\n"
              "  {\"foreground\": \"text-color\", \"background\": \"background-color\", "
              "\"ratio\": 1.6, \"needs\": 4.5, \"note\": \"Text on the background: contrast "
              "1.6:1, hard to read (4.5:1 or more reads well)\"},\n"
              "  {\"foreground\": \"link-color\", \"background\": \"background-color\", "
              "\"ratio\": 1, \"needs\": 4.5, \"note\": \"Links on the background: contrast 1:1, "
              "hard to read (4.5:1 or more reads well)\"}\n"
              "]\n");
    // --json may also come after the generator's fields, and a run with no failing pair prints an
    // empty array.
    EXPECT_EQ(checked({"scroll-bars", "Text1=black", "Text3=white", "--json"}), "[]\n");
}

TEST(CheckCli, BadArgumentsExitTwoWithOneLine) {
    const std::vector<std::vector<std::string>> cases = {
        {"check"},
        {"check", "--json"},
        {"check", "no-such"},
        {"check", "page-style", "Text2"},
        {"check", "page-style", "Check1=5"},
        {"check", "page-style", "colour=red"},
        {"check", "music", "settings=x.mys"},
        {"check", "falling-text", "colorIndex=Purple"},
    };
    for (const auto& args : cases) {
        const CliResult result = runCli(args);
        EXPECT_EQ(result.status, 2) << args.back();
        EXPECT_EQ(result.out, "") << args.back();
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        // rfind from position 0 can only match at the start, so this requires the message to begin
        // with the program's prefix.
        EXPECT_EQ(result.err.rfind("quillbrook-code: ", 0), 0u) << result.err;
    }
}

}  // namespace
}  // namespace quillbrook
