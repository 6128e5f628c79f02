/*
 * Checks the settings file that save-settings writes and that page-style and save-settings read
 * through settings=. A file holds 25 CRLF-terminated items: quoted texts, then twelve bare checks.
 * Loading a file applies it first and command-line fields on top, whatever their order. Unreadable
 * or malformed files and unsavable values exit 1, usage errors exit 2, and no failure changes an
 * existing file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_runner.h"
#include "settings_bytes.h"

using quillbrook::testing::readFile;
using quillbrook::testing::runCli;
using quillbrook::testing::writeFile;

namespace {

using quillbrook::testing::repeatLine;
// The exact bytes of a file saved with every field at its default.
const std::string& kDefaultBytes = quillbrook::testing::kDefaultSettingsBytes;

// A file holding BGC 000000, Text2 FFFFFF, Text3 FF0066, link font Arial and checks 1 and 2.
const std::string kStyleFile =
    "\"000000\"\r\n\"\"\r\n\"FFFFFF\"\r\n\"FF0066\"\r\n\"\"\r\n"
    "\"Top Left\"\r\n\"no-repeat\"\r\n\"fixed\"\r\n" +
    repeatLine("\"Normal\"\r\n", 4) + "\"Arial\"\r\n" + "1\r\n" + repeatLine("0\r\n", 4) + "2\r\n" +
    repeatLine("0\r\n", 6);
// These fields, given directly, must produce kStyleFile when saved and the same code as loading
// it. The file's last twelve items are Check1 to Check12, so Check6=2 is the lone 2.
const std::vector<std::string> kStyleFields = {"BGC=000000",   "Text2=FFFFFF", "Text3=FF0066",
                                               "Combo8=Arial", "Check1=1",     "Check6=2"};

class SettingsCli : public ::testing::Test {
  protected:
    std::string path(const std::string& name) const { return tmp / name; }
    quillbrook::testing::TempDir tmp;
    // dir is set from tmp, so it must stay declared after tmp for tmp to exist when dir is made.
    const std::string dir = tmp.path();
};

TEST_F(SettingsCli, SaveWritesExactlyThePathWithTheWindowsBytes) {
    const auto defaults = runCli({"save-settings", path("plain")});
    EXPECT_EQ(defaults.status, 0);
    EXPECT_EQ(defaults.out, "");
    EXPECT_EQ(defaults.err, "");
    EXPECT_EQ(readFile(path("plain")), kDefaultBytes);
    // The path is written exactly as given, with no ".mys" added.
    EXPECT_FALSE(std::filesystem::exists(path("plain.mys")));

    std::vector<std::string> args = {"save-settings", path("style.mys")};
    args.insert(args.end(), kStyleFields.begin(), kStyleFields.end());
    ASSERT_EQ(runCli(args).status, 0);
    EXPECT_EQ(readFile(path("style.mys")), kStyleFile);
}

TEST_F(SettingsCli, PageStyleLoadsTheFileFirstAndFieldsApplyOnTop) {
    writeFile(path("style.mys"), kStyleFile);
    std::vector<std::string> direct = {"page-style"};
    direct.insert(direct.end(), kStyleFields.begin(), kStyleFields.end());
    const auto expected = runCli(direct);
    ASSERT_EQ(expected.status, 0);

    const auto loaded = runCli({"page-style", "settings=" + path("style.mys")});
    EXPECT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.err, "");
    EXPECT_EQ(loaded.out, expected.out);

    // A field given before settings= still wins over the file.
    direct.push_back("Combo4=12pt");
    const auto onTop =
        runCli({"page-style", "Combo4=12pt", "settings=" + path("style.mys"), "BGC=000000"});
    EXPECT_EQ(onTop.status, 0);
    EXPECT_EQ(onTop.out, runCli(direct).out);
    EXPECT_NE(onTop.out, loaded.out);
}

TEST_F(SettingsCli, SaveSettingsCanStartFromAFile) {
    writeFile(path("style.mys"), kStyleFile);
    const auto saved =
        runCli({"save-settings", path("copy.mys"), "settings=" + path("style.mys"), "Check1=0"});
    EXPECT_EQ(saved.status, 0);
    std::string expected = kStyleFile;
    // The first "1\r\n0\r\n" is Check1 followed by Check2, so changing that one character gives
    // Check1=0.
    expected.replace(expected.find("1\r\n0\r\n"), 1, "0");
    EXPECT_EQ(readFile(path("copy.mys")), expected);
}

TEST_F(SettingsCli, BadFilesExitOneNamingFileAndReason) {
    std::filesystem::create_directory(path("folder"));
    // The last item is a one-character check plus CRLF, 3 bytes. Dropping them leaves 24 items,
    // and badcheck puts "x" in its place.
    writeFile(path("short.mys"), kDefaultBytes.substr(0, kDefaultBytes.size() - 3));
    writeFile(path("badcheck.mys"), kDefaultBytes.substr(0, kDefaultBytes.size() - 3) + "x\r\n");
    struct Case {
        std::string name;
        std::string reason;
    };
    const Case cases[] = {
        {"missing.mys", "No such file or directory"},
        {"folder", "Is a directory"},
        {"short.mys", "it holds 24 of the 25 settings a settings file has"},
        {"badcheck.mys", "item 25 (Check12) is \"x\", not 0, 1 or 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = runCli({"page-style", "settings=" + path(c.name)});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  "quillbrook-code: Could not load \"" + path(c.name) + "\": " + c.reason + "\n");
        // The save command reads the same file the same way and writes nothing.
        const auto s = runCli({"save-settings", path("out.mys"), "settings=" + path(c.name)});
        EXPECT_EQ(s.status, 1);
        EXPECT_EQ(s.err, r.err);
        EXPECT_FALSE(std::filesystem::exists(path("out.mys")));
    }
}

TEST_F(SettingsCli, FailedSaveExitsOneAndKeepsTheEarlierFile) {
    writeFile(path("style.mys"), "earlier");
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // A double quote or line break cannot be stored in the quoted-line format. A missing parent
    // directory or a directory path fails on the write itself.
    const Case cases[] = {
        {{"save-settings", path("style.mys"), "Combo5=Say \"hi\""},
         "Could not save \"" + path("style.mys") +
             "\": Combo5 cannot be saved: it holds a "
             "double quote"},
        {{"save-settings", path("style.mys"), "Text1=line\nbreak"},
         "Could not save \"" + path("style.mys") +
             "\": Text1 cannot be saved: it holds a "
             "line break"},
        {{"save-settings", path("nowhere/style.mys")},
         "Could not save \"" + path("nowhere/style.mys") + "\": No such file or directory"},
        {{"save-settings", dir}, "Could not save \"" + dir + "\": Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "quillbrook-code: " + c.error + "\n");
        // Every failed save must leave the earlier contents in place.
        EXPECT_EQ(readFile(path("style.mys")), "earlier");
    }
    // Only style.mys remains, so no failed save left a partial or temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(SettingsCli, UsageErrorsExitTwoAndWriteNothing) {
    const auto noPath = runCli({"save-settings"});
    EXPECT_EQ(noPath.status, 2);
    EXPECT_EQ(noPath.err, "quillbrook-code: save-settings needs a PATH\n");

    // A check value outside 0 to 2 is a usage error found before anything is written.
    const auto badCheck = runCli({"save-settings", path("style.mys"), "Check3=3"});
    EXPECT_EQ(badCheck.status, 2);
    EXPECT_EQ(badCheck.err, "quillbrook-code: Check3 must be 0, 1 or 2\n");
    EXPECT_FALSE(std::filesystem::exists(path("style.mys")));
}

}  // namespace
