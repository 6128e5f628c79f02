/*
 * Tests the settings file format in memory and on disk. settingsFileBytes turns a
 * PageStyleSettings into bytes, or fails with a message naming the bad field, and
 * parseSettingsFile reads bytes back. saveSettingsFile and loadSettingsFile wrap these two with
 * file access. The format seen here is 25 items: 13 quoted texts, then 12 checks written as bare
 * digits, each item followed by CR LF. The reader tests cut the 36 bytes of the twelve check lines
 * off the default bytes and append their own checks, and every error text is compared exactly.
 */
#include "settings_files/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_failures.h"
#include "sample_settings.h"
#include "temp_dir.h"

namespace quillbrook {
namespace {

using testing::awkwardSettings;
using testing::repeatLine;
using testing::TempDir;
// Reference output for default settings. Slicing off its last 36 bytes removes the twelve check
// lines, each a single digit plus CR LF (12 × 3 = 36).
const std::string& kDefaultBytes = testing::kDefaultSettingsBytes;
const auto readBytes = testing::readFile;
const auto writeBytes = testing::writeFile;

// The writer's output for untouched settings must equal the reference byte for byte; error is only
// read when the optional comes back empty.
TEST(SettingsFileWriter, DefaultsGiveTheExactBytes) {
    std::string error;
    const auto bytes = settingsFileBytes(PageStyleSettings{}, error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_EQ(*bytes, kDefaultBytes);
}

TEST(SettingsFileWriter, StoresTextsOneBytePerCharacterAndChecksAsDigits) {
    std::string error;
    const auto bytes = settingsFileBytes(awkwardSettings(), error);
    ASSERT_TRUE(bytes) << error;
    // Each text is wrapped in double quotes and kept as typed, including leading spaces, commas, a
    // lone tab and single quotes. The non-ASCII characters appear as single raw bytes, and the
    // twelve checks follow as unquoted digits.
    const std::string expected =
        "\"FF0066\"\r\n\"\"\r\n\"  padded  \"\r\n\"a, b,c\"\r\n\" \"\r\n\"Center, Left\"\r\n"
        "\"\"\r\n\"scroll\"\r\n\"12pt\"\r\n\"Caf\xE9 \x80 Sans\"\r\n\"'single'\"\r\n\"\t\"\r\n"
        "\"Times New Roman\"\r\n"
        "1\r\n2\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n2\r\n";
    EXPECT_EQ(*bytes, expected);
}

// Writing then reading must return equal settings for the defaults, for emptied settings (all
// texts empty, all checks 0) and for the awkward sample, so both empty and padded texts must
// survive the quoting.
TEST(SettingsFileWriter, RoundTripRestoresEverySetting) {
    for (const PageStyleSettings& original :
         {PageStyleSettings{}, PageStyleSettings::emptied(), awkwardSettings()}) {
        std::string error;
        const auto bytes = settingsFileBytes(original, error);
        ASSERT_TRUE(bytes) << error;
        const auto read = parseSettingsFile(*bytes, error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(*read, original);
    }
}

TEST(SettingsFileWriter, RefusesWhatWouldNotReadBackNamingTheField) {
    struct Case {
        const char* what;
        void (*spoil)(PageStyleSettings&);
        const char* error;
    };
    // Each case spoils one field of default settings with a value the reader could not give back
    // unchanged. The writer must refuse it and name that field; CR and LF both count as a line
    // break, and an unstorable character is quoted in the message itself.
    const Case cases[] = {
        {"double quote", [](PageStyleSettings& s) { s.Combo5 = "Say \"hi\""; },
         "Combo5 cannot be saved: it holds a double quote"},
        {"line feed", [](PageStyleSettings& s) { s.Text1 = "a\nb"; },
         "Text1 cannot be saved: it holds a line break"},
        {"carriage return", [](PageStyleSettings& s) { s.BGC = "a\rb"; },
         "BGC cannot be saved: it holds a line break"},
        {"outside the code page", [](PageStyleSettings& s) { s.Text4 = "snow \u2603"; },
         "Text4 cannot be saved: it holds the character \"\u2603\", which the file cannot "
         "store"},
        {"check out of range", [](PageStyleSettings& s) { s.Check9 = 3; },
         "Check9 cannot be saved: it is 3, not 0, 1 or 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageStyleSettings s;
        c.spoil(s);
        std::string error;
        // Refusal is an empty optional, with the reason left in error.
        EXPECT_FALSE(settingsFileBytes(s, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(SettingsFileReader, AcceptsTheOddButValidForms) {
    PageStyleSettings expected;
    expected.Combo1 = "Top Left";
    expected.Check1 = 1;
    expected.Check12 = 2;
    const std::string checks = "1\r\n" + repeatLine("0\r\n", 10) + "2\r\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Every case must parse to the same settings. Line ends may be LF alone, commas may separate
    // items on one line, and unquoted items lose surrounding spaces while quoted ones keep theirs.
    // The last line end may be missing, and anything after item 25 is dropped. The LF case spells
    // out the 13 texts: five empty, the three background values, then five Normal.
    const Case cases[] = {
        {"CR LF as written", kDefaultBytes.substr(0, kDefaultBytes.size() - 36) + checks},
        {"LF line ends", repeatLine("\"\"\n", 5) + "\"Top Left\"\n\"no-repeat\"\n\"fixed\"\n" +
                             repeatLine("\"Normal\"\n", 5) + "1\n" + repeatLine("0\n", 10) + "2\n"},
        {"comma separated items on one line",
         "\"\",\"\",\"\",\"\",\"\"\r\n\"Top Left\",\"no-repeat\",\"fixed\"\r\n" +
             repeatLine("\"Normal\",", 4) + "\"Normal\"\r\n1,0,0,0,0,0,0,0,0,0,0,2\r\n"},
        {"unquoted items lose surrounding spaces",
         repeatLine("\"\"\r\n", 5) + "   Top Left  \r\nno-repeat\r\n fixed\r\n" +
             repeatLine("Normal \r\n", 5) + "  1  \r\n" + repeatLine("0\r\n", 10) + " 2\r\n"},
        {"no line end after the last item",
         kDefaultBytes.substr(0, kDefaultBytes.size() - 36) + checks.substr(0, checks.size() - 2)},
        {"items after the 25th are ignored",
         kDefaultBytes.substr(0, kDefaultBytes.size() - 36) + checks + "junk\r\n\"more\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto read = parseSettingsFile(c.bytes, error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(*read, expected);
    }
}

TEST(SettingsFileReader, RejectsShortFilesAndBadChecksWithAReason) {
    const std::string texts = kDefaultBytes.substr(0, kDefaultBytes.size() - 36);
    // Eleven 0 lines, one short of the twelve checks, so each case either supplies the twelfth
    // itself or stays at 24 items.
    const std::string elevenChecks = repeatLine("0\r\n", 11);
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    // An empty file counts 0 items, but an empty line counts as an item. In the last case, texts
    // plus one blank line plus eleven checks make 25 items, so item 14 fails with the text "".
    // Item numbers count from 1 over all 25, so checks start at item 14; the fraction comes after
    // five 0 lines, at 14 + 5 = 19, which is Check6.
    const Case cases[] = {
        {"empty file", "", "it holds 0 of the 25 settings a settings file has"},
        {"24 items", texts + elevenChecks, "it holds 24 of the 25 settings a settings file has"},
        {"check not a number", texts + elevenChecks + "yes\r\n",
         "item 25 (Check12) is \"yes\", not 0, 1 or 2"},
        {"check 3", texts + "3\r\n" + elevenChecks, "item 14 (Check1) is \"3\", not 0, 1 or 2"},
        {"negative check", texts + "0\r\n-1\r\n" + repeatLine("0\r\n", 10),
         "item 15 (Check2) is \"-1\", not 0, 1 or 2"},
        {"fraction", texts + repeatLine("0\r\n", 5) + "1.5\r\n" + repeatLine("0\r\n", 6),
         "item 19 (Check6) is \"1.5\", not 0, 1 or 2"},
        {"empty check line", texts + "\r\n" + elevenChecks,
         "item 14 (Check1) is \"\", not 0, 1 or 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(parseSettingsFile(c.bytes, error));
        EXPECT_EQ(error, c.error);
    }
}

// saveSettingsFile returns std::nullopt on success and an error text otherwise.
TEST(SettingsFilePaths, SaveThenLoadThroughTheFileSystem) {
    TempDir dir;
    const std::string path = dir / "style.mys";
    ASSERT_EQ(saveSettingsFile(path, awkwardSettings()), std::nullopt);
    std::string error;
    const auto loaded = loadSettingsFile(path, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(*loaded, awkwardSettings());
    // Replacing an existing file leaves no temporary file behind.
    ASSERT_EQ(saveSettingsFile(path, PageStyleSettings{}), std::nullopt);
    EXPECT_EQ(readBytes(path), kDefaultBytes);
    // Exactly one entry, the saved file, must remain after the second save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A save that fails, whether in validation or at the file system, must leave the earlier file's
// bytes as they were and add no file. Validation failures keep the field message, and file system
// failures give the operating system's error text.
TEST(SettingsFilePaths, FailedSaveKeepsTheEarlierFile) {
    TempDir dir;
    const std::string path = dir / "style.mys";
    writeBytes(path, "earlier");
    PageStyleSettings bad;
    bad.Text2 = "say \"x\"";
    EXPECT_EQ(saveSettingsFile(path, bad), "Text2 cannot be saved: it holds a double quote");
    EXPECT_EQ(readBytes(path), "earlier");

    std::filesystem::create_directory(dir / "folder");
    EXPECT_EQ(saveSettingsFile(dir / "folder", PageStyleSettings{}), "Is a directory");
    EXPECT_EQ(saveSettingsFile(dir / "missing/style.mys", PageStyleSettings{}),
              "No such file or directory");
    // 300 characters is longer than the usual 255-byte limit on a single file name.
    EXPECT_EQ(saveSettingsFile(dir / std::string(300, 'n'), PageStyleSettings{}),
              "File name too long");
    {
        // Mode 0500 takes write permission off the directory, so nothing can be created or renamed
        // in it. Read and search stay allowed, which the checks after this block need; the mode is
        // not restored.
        chmod(dir.path().c_str(), 0500);
        testing::PermissionsEnforced evenForRoot;
        EXPECT_EQ(saveSettingsFile(path, PageStyleSettings{}), "Permission denied");
    }
    EXPECT_EQ(readBytes(path), "earlier");
    // Two entries, style.mys and folder, so none of the failed saves left a file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// Load gives the same operating system texts as save, its own message for an empty path, and the
// parser's reason for bad contents.
TEST(SettingsFilePaths, LoadFailuresGiveTheReason) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    // Dropping the last 3 bytes removes the final check line (one digit plus CR LF), leaving 24
    // items.
    writeBytes(dir / "short.mys", kDefaultBytes.substr(0, kDefaultBytes.size() - 3));
    struct Case {
        std::string path;
        const char* error;
    };
    const Case cases[] = {
        {dir / "missing.mys", "No such file or directory"},
        {dir / "folder", "Is a directory"},
        {"", "No file name was given"},
        {dir / std::string(300, 'n'), "File name too long"},
        {dir / "short.mys", "it holds 24 of the 25 settings a settings file has"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(loadSettingsFile(c.path, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace quillbrook
