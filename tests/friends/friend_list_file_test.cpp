#include "friends/friend_list_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temp_dir.h"

namespace quillbrook {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

// One stored text as the file holds it, quoted and ended by CRLF, so quoted("") is an empty text
// and not the bare "\r\n" of an unset field.
std::string quoted(const std::string& text) { return "\"" + text + "\"\r\n"; }

// Joins times copies of line; zero or fewer gives an empty string. Used here for runs of unset
// fields.
std::string repeat(const std::string& line, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += line;
    return s;
}

class FriendListFileTest : public ::testing::Test {
  protected:
    std::string path(const std::string& name) const { return tmp / name; }

    testing::TempDir tmp;
    // Declared after tmp so it is set from a TempDir that is already built, since members
    // initialise in declaration order.
    const std::string dir = tmp.path();
};

TEST_F(FriendListFileTest, StartStateIsSeventyNineLines) {
    // One version line, 75 unset slot fields, rows "2", friends per row "4" and an empty link make
    // 79 lines for an untouched grid.
    const std::string expected =
        quoted("1.4.2.1") + repeat("\r\n", 75) + quoted("2") + quoted("4") + quoted("");
    EXPECT_EQ(friendListFileText(FriendGrid{}), expected);

    const std::string file = path("start.txt");
    ASSERT_EQ(saveFriendList(file, FriendGrid{}), std::nullopt);
    EXPECT_EQ(readFile(file), expected);
}

TEST_F(FriendListFileTest, StoredEmptyBoxesAreThreeEmptyTextsNotEmptyLines) {
    FriendGrid grid;
    grid.friendSlots[7] = {"", "", ""};
    // Slot 7 starts after 7 × 3 = 21 unset lines and takes 3 of its own, leaving 75 − 24 = 51
    // unset lines.
    const std::string expected = quoted("1.4.2.1") + repeat("\r\n", 21) + repeat(quoted(""), 3) +
                                 repeat("\r\n", 51) + quoted("2") + quoted("4") + quoted("");
    EXPECT_EQ(friendListFileText(grid), expected);

    std::string error;
    const auto list = parseFriendList(expected, error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->friendSlots[7], (FriendSlot{"", "", ""}));
    EXPECT_EQ(list->friendSlots[6], FriendSlot{});
}

TEST_F(FriendListFileTest, SaveAndLoadGiveBackTheWholeGrid) {
    FriendGrid grid;
    grid.friendSlots[0] = {"Tom", "http://www.myspace.com/tom", "http://img/tom.jpg"};
    grid.friendSlots[3] = {"", std::nullopt, " "};  // unset stays unset, a space a text
    grid.friendSlots[24] = {"Zoë, Ünal & Co €", "a,b", "  padded  "};
    grid.rows = " 3";
    grid.friendsPerRow = "five";
    grid.viewAllLink = "http://view/all?x=1&y=2";

    const std::string file = path("list.txt");
    ASSERT_EQ(saveFriendList(file, grid), std::nullopt);
    // One byte per character in Windows-1252.
    EXPECT_NE(readFile(file).find("\"Zo\xEB, \xDCnal & Co \x80\"\r\n"), std::string::npos);

    std::string error;
    const auto list = loadFriendList(file, error);
    ASSERT_TRUE(list) << error;
    FriendGrid loaded;
    loaded.viewAllLink = "something else";
    list->applyTo(loaded);
    EXPECT_EQ(loaded, grid);
}

TEST_F(FriendListFileTest, ReadsBareLineFeedsAndIgnoresWhatFollowsTheLastItem) {
    // Bare LF endings. Slot 0 takes "Ann", an empty line (profile unset) and "pic", and 72 more
    // empty lines make 75. Then come rows, per row and link, and two lines past the end that must
    // be skipped.
    const std::string text = "\"1.4.2.1\"\n\"Ann\"\n\n\"pic\"\n" + repeat("\n", 72) +
                             "\"1\"\n\"2\"\n\"link\"\n\"extra\"\ngarbage\n";
    std::string error;
    const auto list = parseFriendList(text, error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->friendSlots[0], (FriendSlot{"Ann", std::nullopt, "pic"}));
    EXPECT_EQ(list->rows, "1");
    EXPECT_EQ(list->friendsPerRow, "2");
    EXPECT_EQ(list->viewAllLink, "link");
}

TEST_F(FriendListFileTest, OldVersionLeavesTheViewAllLinkAsItWas) {
    // Version 1.4 layout: 1 + 1 + 74 = 76 lines, and rows and per row make 78. The 79th line is
    // not read as a link.
    const std::string text = quoted("1.4") + quoted("Old") + repeat("\r\n", 74) + quoted("1") +
                             quoted("3") + quoted("ignored");
    std::string error;
    const auto list = parseFriendList(text, error);
    ASSERT_TRUE(list) << error;
    EXPECT_FALSE(list->viewAllLink.has_value());

    FriendGrid grid;
    grid.friendSlots[9].name = "gone after the load";
    grid.viewAllLink = "http://kept";
    // applyTo replaces every slot, so slot 9, absent from the file, becomes unset, while a list
    // with no link keeps the grid's own.
    list->applyTo(grid);
    EXPECT_EQ(grid.friendSlots[0].name, "Old");
    EXPECT_FALSE(grid.friendSlots[9].name.has_value());
    EXPECT_EQ(grid.rows, "1");
    EXPECT_EQ(grid.friendsPerRow, "3");
    EXPECT_EQ(grid.viewAllLink, "http://kept");
}

TEST_F(FriendListFileTest, BadFilesAreRefusedWithAReason) {
    // The 75 slot lines plus rows and per row, with neither version line nor link; each case adds
    // its own around it.
    const std::string body = repeat("\r\n", 75) + quoted("2") + quoted("4");
    struct Case {
        const char* what;
        std::string text;
        const char* reasonPart;
    };
    // Versions must match exactly and are quoted in the reason. A first line that is no version
    // marks another kind of file. A short file names the line count its version needs and the
    // count it had.
    for (const Case& c : {
             Case{"version 1.4.2", quoted("1.4.2") + body + quoted(""), "\"1.4.2\""},
             Case{"version 1.40", quoted("1.40") + body + quoted(""), "\"1.40\""},
             Case{"version with a space", quoted("1.4 ") + body, "\"1.4 \""},
             Case{"a page style file", quoted("FF0066") + body, "not a friend list"},
             Case{"empty file", "", "empty"},
             Case{"1.4.2.1 ending after line 78", quoted("1.4.2.1") + body,
                  "79 lines, this one 78"},
             Case{"1.4 ending after line 77", quoted("1.4") + repeat("\r\n", 75) + quoted("2"),
                  "78 lines, this one 77"},
         }) {
        std::string error;
        EXPECT_FALSE(parseFriendList(c.text, error)) << c.what;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(FriendListFileTest, PathsThatCannotBeUsedAreRefused) {
    std::string error;
    EXPECT_FALSE(loadFriendList("", error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(loadFriendList(path("missing.txt"), error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(loadFriendList(dir, error));
    EXPECT_FALSE(error.empty());

    EXPECT_TRUE(saveFriendList("", FriendGrid{}));
    EXPECT_TRUE(saveFriendList(dir, FriendGrid{}));
    EXPECT_TRUE(saveFriendList(path("no/such/folder/list.txt"), FriendGrid{}));
}

TEST_F(FriendListFileTest, TextsThatWouldNotReadBackAreRefusedAndNothingIsWritten) {
    struct Case {
        void (*set)(FriendGrid&);
        const char* reason;
    };
    // The reasons number slots column by column: slot = (friend − 1) × 5 + (row − 1). So slot 3 is
    // row 4, friend 1, slot 5 is row 1, friend 2, and slot 24 is row 5, friend 5.
    const Case cases[] = {
        {[](FriendGrid& g) { g.friendSlots[3].name = "say \"hi\""; },
         "The name of slot 3 (row 4, friend 1) cannot be saved: it holds a double quote"},
        {[](FriendGrid& g) { g.friendSlots[24].imageUrl = "a\nb"; },
         "The image URL of slot 24 (row 5, friend 5) cannot be saved: it holds a line break"},
        {[](FriendGrid& g) { g.friendSlots[5].profileUrl = "http://x/\xE2\x86\x92"; },
         "The profile URL of slot 5 (row 1, friend 2) cannot be saved: it holds the "
         "character \"\xE2\x86\x92\", which the file cannot store"},
        {[](FriendGrid& g) { g.rows = "2\""; }, "The number of rows cannot be saved"},
        {[](FriendGrid& g) { g.friendsPerRow = "4\r"; },
         "The number of friends per row cannot be saved"},
        {[](FriendGrid& g) { g.viewAllLink = "\xE4\xB8\xAD"; },
         "The View-All link cannot be saved"},
    };
    const std::string file = path("earlier.txt");
    writeFile(file, "earlier contents");
    for (const Case& c : cases) {
        FriendGrid grid;
        c.set(grid);
        const auto why = saveFriendList(file, grid);
        ASSERT_TRUE(why) << c.reason;
        EXPECT_EQ(why->rfind(c.reason, 0), 0u) << *why;
        EXPECT_EQ(readFile(file), "earlier contents");
    }
    // After all six refusals the folder holds only the earlier file, so a refused save leaves no
    // other file behind.
    EXPECT_EQ(fs::directory_iterator(dir)->path().filename(), "earlier.txt");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(FriendListFileTest, SavingReplacesAnEarlierFile) {
    const std::string file = path("list.txt");
    // 5000 bytes, longer than the new text, so the equality below shows the old file was replaced
    // whole with no tail of it left.
    writeFile(file, std::string(5000, 'x'));
    FriendGrid grid;
    grid.rows = "1";
    ASSERT_EQ(saveFriendList(file, grid), std::nullopt);
    EXPECT_EQ(readFile(file), friendListFileText(grid));
}

}  // namespace
}  // namespace quillbrook
