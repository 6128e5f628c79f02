/*
 * Runs the friends and save-friends commands to check the grid code they print and the list file
 * they write. The list file, built here with q and emptyLines, is a version line, then three
 * quoted lines for each of 25 slots, then Combo1, Combo2 and Text7. Every line ends in CRLF. A
 * list= field is loaded before the other fields, wherever it stands, and those fields then apply
 * on top of it. Failing input leaves stdout empty, prints one line on stderr and leaves files as
 * they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using quillbrook::testing::readFile;
using quillbrook::testing::runCli;
using quillbrook::testing::writeFile;

// The tail that ends every printed grid.
const std::string kClosing =
    R"~(</td></tr></table><br><table class="rid"><tr><td><table style="display:none"><tr><td><table><tr><td>)~";
// Marks each cell of the grid, so its count is rows times friends in each row.
const std::string kCellMark = R"~(id="UserDataNode1")~";

// One quoted list line, as save-friends writes it.
std::string q(const std::string& text) { return "\"" + text + "\"\r\n"; }
std::string emptyLines(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\r\n";
    return s;
}

// Unlike the falling-text count, this steps one byte at a time, so overlapping matches count too.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Where each friend's link text stands in the code (npos when absent).
std::vector<std::size_t> positionsOf(const std::string& code,
                                     const std::vector<std::string>& names) {
    std::vector<std::size_t> at;
    // Searches for the link's closing part, so a name inside a URL or elsewhere is not taken.
    for (const std::string& name : names) at.push_back(code.find("\">" + name + "</a>"));
    return at;
}

// Gives each test a fresh temporary directory through tmp.
class FriendsCli : public ::testing::Test {
  protected:
    quillbrook::testing::TempDir tmp;
    const std::string dir = tmp.path();
};

TEST_F(FriendsCli, PrintsTheStartCodeWithNothingGiven) {
    const auto r = runCli({"friends"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind("<center><br><br> Friends List Made with <a href=\"", 0), 0u);
    ASSERT_GE(r.out.size(), kClosing.size());
    EXPECT_EQ(r.out.substr(r.out.size() - kClosing.size()), kClosing);
    // The start grid is 2 rows of 4, and no View-All link appears while Text7 is empty.
    EXPECT_EQ(count(r.out, kCellMark), 8u);
    EXPECT_EQ(count(r.out, "View All of My Friends"), 0u);
}

TEST_F(FriendsCli, FieldsSetTheGridTheFriendsAndTheLink) {
    const auto r = runCli({"friends", "Combo1=3", "Combo2=2", "slot0.name=A", "slot5.name=B",
                           "slot1.name=C", "slot6.name=D", "slot2.name=E", "slot7.name=F",
                           "slot3.name=Outside", "slot10.name=Outside2", "Text7=http://all"});
    ASSERT_EQ(r.status, 0) << r.err;
    // 3 rows of 2 give 6 cells. The expected order 0, 5, 1, 6, 2, 7 puts slots five apart side by
    // side in a row, so slot 3 and slot 10 fall outside this grid and are not printed.
    EXPECT_EQ(count(r.out, kCellMark), 6u);
    const auto at = positionsOf(r.out, {"A", "B", "C", "D", "E", "F"});
    for (std::size_t i = 0; i < at.size(); ++i) {
        ASSERT_NE(at[i], std::string::npos) << i;
        if (i > 0) {
            EXPECT_LT(at[i - 1], at[i]) << i;
        }
    }
    EXPECT_EQ(r.out.find("Outside"), std::string::npos);
    // The View-All link stands right before the closing tail.
    EXPECT_NE(r.out.find("<a href=\"http://all\" class=\"redlink\">View All of My Friends</a>" +
                         kClosing),
              std::string::npos);
}

TEST_F(FriendsCli, SaveFriendsStoresGivenSlotsAsSaveFriendWould) {
    const std::string file = dir + "/list.txt";
    // Slot 0 gets a name and profile, and slot 4 only an image; the UTF-8 é is stored as the
    // single byte 0xE9. The lines count out as 3 for slot 0, 9 for slots 1 to 3, 3 for slot 4 and
    // 60 for slots 5 to 24, then the two combos and an empty link.
    const auto r = runCli({"save-friends", file, "Combo1=1", "Combo2=3", "slot0.name=Tom",
                           "slot0.profile=http://x/tom", "slot4.image=caf\xC3\xA9.jpg"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // Fields not given of an edited slot become empty texts; other slots stay unset.
    EXPECT_EQ(readFile(file), q("1.4.2.1") + q("Tom") + q("http://x/tom") + q("") + emptyLines(9) +
                                  q("") + q("") + q("caf\xE9.jpg") + emptyLines(60) + q("1") +
                                  q("3") + q(""));
}

TEST_F(FriendsCli, ListIsLoadedFirstAndFieldsApplyOnTop) {
    const std::string list = dir + "/list.txt", out = dir + "/out.txt";
    ASSERT_EQ(runCli({"save-friends", list, "slot0.name=A", "slot0.profile=http://p/a", "Combo1=1",
                      "Combo2=1", "Text7=http://all"})
                  .status,
              0);

    const auto shown = runCli({"friends", "list=" + list});
    ASSERT_EQ(shown.status, 0) << shown.err;
    // The saved list's 1 by 1 grid, its friend and its link carry over with no other fields given.
    EXPECT_EQ(count(shown.out, kCellMark), 1u);
    EXPECT_NE(shown.out.find("<a href=\"http://p/a\">A</a>"), std::string::npos);
    EXPECT_NE(shown.out.find("<a href=\"http://all\" class=\"redlink\">"), std::string::npos);

    // list= is read first wherever it stands.
    const auto saved = runCli({"save-friends", out, "slot0.name=B", "Combo2=2", "list=" + list});
    ASSERT_EQ(saved.status, 0) << saved.err;
    // slot0.name and Combo2 override the list, while the profile, Combo1 and the link come from
    // it. Slot 0's image is the empty text the first save wrote, and 72 empty lines stand for
    // slots 1 to 24.
    EXPECT_EQ(readFile(out), q("1.4.2.1") + q("B") + q("http://p/a") + q("") + emptyLines(72) +
                                 q("1") + q("2") + q("http://all"));
}

TEST_F(FriendsCli, OldListLeavesTheViewAllLinkToTheFields) {
    const std::string old = dir + "/old.txt";
    // A version 1.4 list holds 75 slot lines and the two combos; its last line is not read, so the
    // link comes only from Text7.
    writeFile(old, q("1.4") + q("Old") + emptyLines(74) + q("1") + q("1") + q("not read"));
    const auto plain = runCli({"friends", "list=" + old});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(plain.out.find("\">Old</a>"), std::string::npos);
    EXPECT_EQ(count(plain.out, "View All of My Friends"), 0u);
    const auto linked = runCli({"friends", "Text7=http://given", "list=" + old});
    EXPECT_NE(linked.out.find("<a href=\"http://given\" class=\"redlink\">"), std::string::npos);
}

TEST_F(FriendsCli, BadInputExitsWithOneLineAndPrintsNothing) {
    const std::string earlier = dir + "/earlier.txt", cut = dir + "/cut.txt",
                      version = dir + "/version.txt";
    writeFile(earlier, "earlier");
    writeFile(cut, q("1.4.2.1") + emptyLines(75) + q("2") + q("4"));
    // A version line the loader refuses; the error quotes it.
    writeFile(version, q("1.40") + emptyLines(75) + q("2") + q("4") + q(""));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string inMessage;
    };
    for (const Case& c : {
             // Status 1 marks files that cannot be read or written and values that cannot be
             // saved. Status 2 marks usage errors: a missing PATH, a slot past 24, an unknown slot
             // field or combo, and a field without '='.
             Case{{"friends", "list=" + dir + "/missing.txt"}, 1, "\"" + dir + "/missing.txt\": "},
             Case{{"friends", "list=" + cut}, 1, "\"" + cut + "\": "},
             Case{{"friends", "list=" + version}, 1, "\"1.40\""},
             Case{{"friends", "list="}, 1, "\"\": No file name was given"},
             Case{{"save-friends", dir + "/no/such/list.txt"},
                  1,
                  "\"" + dir + "/no/such/list.txt\": "},
             Case{{"save-friends", dir}, 1, "\"" + dir + "\": "},
             Case{{"save-friends", earlier, "slot2.profile=a\"b"}, 1, "profile URL of slot 2"},
             Case{{"save-friends", earlier, "Text7=a\nb"}, 1, "View-All link"},
             Case{{"save-friends"}, 2, "PATH"},
             Case{{"friends", "slot25.name=x"}, 2, "slot25.name"},
             Case{{"friends", "slot0.nick=x"}, 2, "slot0.nick"},
             Case{{"friends", "Combo3=1"}, 2, "Combo3"},
             Case{{"friends", "slot0.name"}, 2, "slot0.name"},
         }) {
        const auto r = runCli(c.args);
        // The last argument names the case in failure messages.
        const std::string what = c.args.back();
        EXPECT_EQ(r.status, c.status) << what;
        EXPECT_EQ(r.out, "") << what;
        EXPECT_EQ(count(r.err, "\n"), 1u) << what << ": " << r.err;
        EXPECT_NE(r.err.find(c.inMessage), std::string::npos) << what << ": " << r.err;
    }
    // A failed save leaves an existing file as it was and creates no missing folder.
    EXPECT_EQ(readFile(earlier), "earlier");
    EXPECT_FALSE(std::filesystem::exists(dir + "/no"));
}

}  // namespace
