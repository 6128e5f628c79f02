#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "common/windows1252.h"
#include "file_failures.h"
#include "temp_dir.h"

namespace quillbrook {
namespace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, bool>> items(std::string_view content) {
    std::vector<std::pair<std::string, bool>> out;
    for (const FileItem& item : splitFileItems(content)) out.emplace_back(item.text, item.quoted);
    return out;
}

TEST(FileItems, SplitsLinesCommasAndQuotes) {
    using V = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(items("\"a\"\r\n\"\"\r\n0\r\n"), (V{{"a", true}, {"", true}, {"0", false}}));
    EXPECT_EQ(items("\"a, b\",\"c\"\n  7  \n"), (V{{"a, b", true}, {"c", true}, {"7", false}}));
    // An empty line is one bare empty item; nothing follows the final line end.
    EXPECT_EQ(items("\"x\"\r\n\r\n\"y\"\r\n"), (V{{"x", true}, {"", false}, {"y", true}}));
    EXPECT_EQ(items("1,2\r\n"), (V{{"1", false}, {"2", false}}));
    EXPECT_EQ(items("1,\r\n"), (V{{"1", false}, {"", false}}));
    EXPECT_EQ(items("\" padded \"\r\n"), (V{{" padded ", true}}));
    // Text after a closing quote is dropped; an unclosed quote runs to the end.
    EXPECT_EQ(items("\"a\"junk\r\n\"open"), (V{{"a", true}, {"open", true}}));
    EXPECT_EQ(items("last"), (V{{"last", false}}));
    EXPECT_TRUE(items("").empty());
}

TEST(FileItems, UnstorableTexts) {
    EXPECT_FALSE(unstorableReason("plain, with comma and \xC3\xA9 and \xE2\x82\xAC").has_value());
    EXPECT_TRUE(unstorableReason("say \"hi\"").has_value());
    EXPECT_TRUE(unstorableReason("two\nlines").has_value());
    EXPECT_TRUE(unstorableReason("cr\r").has_value());
    const auto reason = unstorableReason("snow \xE2\x98\x83");
    ASSERT_TRUE(reason.has_value());
    EXPECT_NE(reason->find("\xE2\x98\x83"), std::string::npos);
}

TEST(Windows1252, RoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = decodeWindows1252(all);
    EXPECT_EQ(encodeWindows1252(utf8), all);
    EXPECT_EQ(decodeWindows1252("\x80\x86\x99\xA9"),
              "\xE2\x82\xAC\xE2\x80\xA0\xE2\x84\xA2\xC2\xA9");
}

TEST(Windows1252, RefusesWhatItCannotHold) {
    Windows1252Failure failure{};
    EXPECT_FALSE(encodeWindows1252("ab\xE2\x99\xA0", &failure).has_value());  // spade suit
    EXPECT_EQ(failure.offset, 2u);
    EXPECT_EQ(failure.character, "\xE2\x99\xA0");
    EXPECT_FALSE(encodeWindows1252("bad \xC3", &failure).has_value());  // cut-off sequence
    EXPECT_EQ(failure.character, "");
    EXPECT_FALSE(encodeWindows1252("\xC0\x80").has_value());  // overlong
}

class FileIo : public ::testing::Test {
  protected:
    testing::TempDir tmp_;
    const fs::path dir_ = tmp_.path();
};

TEST_F(FileIo, WritesAndReadsBack) {
    const std::string path = (dir_ / "f.txt").string();
    ASSERT_FALSE(writeFileAtomically(path, std::string("a\0b\r\n", 5)).has_value());
    std::string error;
    EXPECT_EQ(readWholeFile(path, error), std::string("a\0b\r\n", 5));
    ASSERT_FALSE(writeFileAtomically(path, "new").has_value());
    EXPECT_EQ(readWholeFile(path, error), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIo, FailuresNameAReasonAndKeepTheOldFile) {
    std::string error;
    EXPECT_FALSE(readWholeFile((dir_ / "missing").string(), error).has_value());
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(readWholeFile(dir_.string(), error).has_value());
    EXPECT_EQ(error, "Is a directory");
    EXPECT_FALSE(readWholeFile("", error).has_value());

    EXPECT_TRUE(writeFileAtomically("", "x").has_value());
    EXPECT_TRUE(writeFileAtomically(dir_.string(), "x").has_value());
    EXPECT_TRUE(writeFileAtomically((dir_ / "no" / "such").string(), "x").has_value());

    const std::string path = (dir_ / "kept.txt").string();
    ASSERT_FALSE(writeFileAtomically(path, "old").has_value());
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    {
        testing::PermissionsEnforced evenForRoot;
        EXPECT_EQ(writeFileAtomically(path, "new"), "Permission denied");
    }
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(readWholeFile(path, error), "old");
}

TEST_F(FileIo, WriteFailingHalfwayKeepsEarlierFileAndLeavesNoTemporary) {
    const std::string path = (dir_ / "kept.mys").string();
    ASSERT_FALSE(writeFileAtomically(path, "earlier").has_value());
    std::optional<std::string> failure;
    {
        testing::FileSizeLimit sixteenBytes(16);
        failure = writeFileAtomically(path, std::string(1000, 'x'));
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "File too large");
    std::string error;
    EXPECT_EQ(readWholeFile(path, error), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace quillbrook
