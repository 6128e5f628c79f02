/*
 * Checks that generateFriendListCode builds one line of table markup from fixed fragments and the
 * field texts, and that generateTodayFriendListCode builds a div and flex form from the same grid.
 * head, cell and markedCells rebuild the expected output piece by piece from the fragments below.
 * markedGrid fills every slot with texts naming its index, so the order of cells can be read from
 * the result. The parameterized grid cases are shared by both generators, so each must place the
 * same slots in the same rows.
 */
#include "friends/friend_list_code.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quillbrook {
namespace {

// The fragments as the code must hold them; each length is checked so a slip in copying
// them here cannot hide a slip in the builder.
constexpr std::string_view kCredit1 = R"~(<center><br><br> Friends List Made with <a href=")~";
// kCredit3 closes the href opened at the end of kCredit1; head puts kFriendListCreditAddress
// between them.
constexpr std::string_view kCredit3 = R"~(">Quillbrook</a><br><br></center>)~";
constexpr std::string_view kS1 = R"~(<style type="text/css">)~";
constexpr std::string_view kS2 =
    R"~( td.text td.text table table table, td.text td.text table br, .rid br, td.text td.text table .orangetext15, td.text td.text .redlink, td.text td.text span.btext {display:none;})~";
constexpr std::string_view kS3 =
    R"~( td.text td.text table td, td.text td.text table {height:0;padding:0;border:0;})~";
constexpr std::string_view kS4 =
    R"~( td.text td.text table {background-color:transparent!important})~";
constexpr std::string_view kS5 = R"~( td.text td.text table td {font-size:0})~";
constexpr std::string_view kS6 = R"~( td.text td.text {height:0})~";
// kS7a stops just inside url( and kS7b starts with the path, so head splices kGroupPictureHost
// between them to form one address.
constexpr std::string_view kS7a =
    R"~( a.fs{position:absolute; left:0; top:0; z-index:9; height:33px; width:90px; background-image:url()~";
constexpr std::string_view kS7b =
    R"~(/Groups/00006/45/08/6418054_l.jpg); background-repeat:no-repeat; background-position:bottom right;})~";
constexpr std::string_view kS8 =
    R"~( td.text td.text table b, td.text td.text table table td {font-size:8pt})~";
constexpr std::string_view kS9 = R"~( td.text td.text table table td {padding:3;})~";
constexpr std::string_view kS10 = R"~( td.text td.text table table br {display:inline;})~";
constexpr std::string_view kS11 = R"~( </style>)~";
constexpr std::string_view kT1 =
    R"~( <table border="0" bordercolor="000000" cellpadding="2" cellspacing="0" width="435"><tr>)~";
constexpr std::string_view kT2 =
    R"~( <td class="text" align="left" bgcolor="ffffff" height="20" width="435">)~";
constexpr std::string_view kT3 =
    R"~( <table style="height:20px" bgcolor="ffcc99" cellpadding="0" cellspacing="0" width="100%"><tr>)~";
constexpr std::string_view kT4 = R"~( </tr></table>)~";
constexpr std::string_view kT5 = R"~( </td>)~";
constexpr std::string_view kT6 = R"~( </tr><tr>)~";
constexpr std::string_view kT7 = R"~( <td>)~";
constexpr std::string_view kT8 =
    R"~( <table align="center" border="0" cellpadding="5" cellspacing="0" width="100%"><tr>)~";
// Written only between rows, never before the first or after the last, as markedCells does.
constexpr std::string_view kRowBreak = "</tr><tr>";
// kC1, kC3, kC5, kC7, kC9 and kC11 are the cell fragments in order; cell fills the gaps between
// them with the profile, the name, the profile again, the image and kSiteImageHost.
constexpr std::string_view kC1 =
    R"~( <td align="center" bgcolor="ffffff" valign="top" width="1"><table align="center" border="0" cellspacing="0"><tr><td align="center" bgcolor="ffffff" valign="top" width="107"><a href=")~";
constexpr std::string_view kC3 = R"~(">)~";
constexpr std::string_view kC5 =
    R"~(</a></td></tr><tr><td align="center" bgcolor="ffffff" valign="top" width="25%"><a href=")~";
constexpr std::string_view kC7 = R"~("><img src=")~";
// kC9 holds no field text, so every cell carries this same div id and class text unchanged.
constexpr std::string_view kC9 =
    R"~(" style="width:auto!important; width:90px; max-width:90px"></a><br><div style="width:80px;height:20px;" id="UserDataNode1" class="DataPoint=OnlineNow;UserID=58209174;"><img src=")~";
constexpr std::string_view kC11 =
    R"~(/site/images/clear.gif" border="0" height="20" width="80"></div></td></tr></table></td>)~";
// The view-all anchor is these two fragments with the link text between them.
constexpr std::string_view kViewAll1 = R"~(<a href=")~";
constexpr std::string_view kViewAll2 = R"~(" class="redlink">View All of My Friends</a>)~";
// Always the last fragment, after the cells and any view-all link.
constexpr std::string_view kClosing =
    R"~(</td></tr></table><br><table class="rid"><tr><td><table style="display:none"><tr><td><table><tr><td>)~";

// Editing a fragment above means updating its count here; kCredit1 is also checked to end on the
// quote that opens the credit href.
static_assert(kCredit1.size() == 49 && kCredit1.back() == '"');
static_assert(kS1.size() == 23 && kS2.size() == 176 && kS3.size() == 79 && kS4.size() == 63);
static_assert(kS5.size() == 39 && kS6.size() == 27 && kS7a.size() == 97 && kS7b.size() == 99);
static_assert(kS8.size() == 72 && kS9.size() == 44 && kS10.size() == 49 && kS11.size() == 9);
static_assert(kT1.size() == 88 && kT2.size() == 72 && kT3.size() == 94 && kT4.size() == 14);
static_assert(kT5.size() == 6 && kT6.size() == 10 && kT7.size() == 5 && kT8.size() == 83);
static_assert(kRowBreak.size() == 9);
static_assert(kC1.size() == 183 && kC3.size() == 2 && kC5.size() == 88 && kC7.size() == 12);
static_assert(kC9.size() == 178 && kC11.size() == 87);
static_assert(kViewAll1.size() == 9 && kViewAll2.size() == 44 && kClosing.size() == 100);

// The fixed prefix before the first cell: the credit, the style block, then the outer tables, with
// the two header constants spliced into their gaps.
std::string head() {
    std::string s;
    for (std::string_view piece : {kCredit1,
                                   std::string_view(kFriendListCreditAddress),
                                   kCredit3,
                                   kS1,
                                   kS2,
                                   kS3,
                                   kS4,
                                   kS5,
                                   kS6,
                                   kS7a,
                                   std::string_view(kGroupPictureHost),
                                   kS7b,
                                   kS8,
                                   kS9,
                                   kS10,
                                   kS11,
                                   kT1,
                                   kT2,
                                   kT3,
                                   kT4,
                                   kT5,
                                   kT6,
                                   kT7,
                                   kT8}) {
        s += piece;
    }
    return s;
}

// The argument order differs from the output order: the profile comes first and is written twice,
// once for the name link and once for the picture link.
std::string cell(const std::string& profile, const std::string& name, const std::string& image) {
    std::string s;
    for (std::string_view piece : {kC1, std::string_view(profile), kC3, std::string_view(name), kC5,
                                   std::string_view(profile), kC7, std::string_view(image), kC9,
                                   std::string_view(kSiteImageHost), kC11}) {
        s += piece;
    }
    return s;
}

// Every slot holds texts that say which slot it is, so the order of cells shows.
FriendGrid markedGrid(const std::string& rows, const std::string& perRow) {
    FriendGrid grid;
    for (int i = 0; i < kFriendSlotCount; ++i) {
        const std::string n = std::to_string(i);
        grid.friendSlots[i] = {"name" + n, "http://p/" + n, "http://i/" + n + ".jpg"};
    }
    grid.rows = rows;
    grid.friendsPerRow = perRow;
    return grid;
}

// rows lists slot indices row by row; for example {{0, 5}, {1, 6}} gives cells 0 and 5, then
// kRowBreak, then cells 1 and 6.
std::string markedCells(const std::vector<std::vector<int>>& rows) {
    std::string s;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) s += kRowBreak;
        for (int i : rows[r]) {
            const std::string n = std::to_string(i);
            s += cell("http://p/" + n, "name" + n, "http://i/" + n + ".jpg");
        }
    }
    return s;
}

// A default grid has counts "2" and "4" and no slot texts, so eight empty cells are written, four
// per row, with no view-all link.
TEST(FriendListCode, StartStateWritesTwoRowsOfFourEmptyCells) {
    const std::string empty = cell("", "", "");
    std::string expected = head();
    for (int i = 0; i < 4; ++i) expected += empty;
    expected += kRowBreak;
    for (int i = 0; i < 4; ++i) expected += empty;
    expected += kClosing;
    EXPECT_EQ(generateFriendListCode(FriendGrid{}), expected);
}

struct GridCase {
    const char* rows;
    const char* perRow;
    std::vector<std::vector<int>> cells;  // slots row by row
};

// Lets gtest name a failing parameter by its two counts rather than by raw bytes.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << '"' << c.rows << "\" x \"" << c.perRow << '"';
}

class FriendListCodeGrid : public ::testing::TestWithParam<GridCase> {};

// The output must be exactly head, the listed cells and kClosing, with nothing extra anywhere.
TEST_P(FriendListCodeGrid, CellsFollowTheGridInReadingOrder) {
    const GridCase& c = GetParam();
    EXPECT_EQ(generateFriendListCode(markedGrid(c.rows, c.perRow)),
              head() + markedCells(c.cells) + std::string(kClosing));
}

// Unlike slotsShown, which gives no slots for a zero or unreadable count, the generators still
// write cells; for example "0" x "3" gives one row holding slots 0, 5 and 10.
INSTANTIATE_TEST_SUITE_P(
    Grids, FriendListCodeGrid,
    ::testing::Values(GridCase{"1", "1", {{0}}}, GridCase{"3", "2", {{0, 5}, {1, 6}, {2, 7}}},
                      GridCase{"2", "4", {{0, 5, 10, 15}, {1, 6, 11, 16}}},
                      GridCase{"5",
                               "5",
                               {{0, 5, 10, 15, 20},
                                {1, 6, 11, 16, 21},
                                {2, 7, 12, 17, 22},
                                {3, 8, 13, 18, 23},
                                {4, 9, 14, 19, 24}}},
                      GridCase{"1", "5", {{0, 5, 10, 15, 20}}},
                      GridCase{"5", "1", {{0}, {1}, {2}, {3}, {4}}},
                      // Counts are read as whole numbers with optional spaces and sign.
                      GridCase{" 2 ", "+3", {{0, 5, 10}, {1, 6, 11}}},
                      // Beyond 5 the grid is full; nothing past slot 24 is written.
                      GridCase{"9",
                               "12",
                               {{0, 5, 10, 15, 20},
                                {1, 6, 11, 16, 21},
                                {2, 7, 12, 17, 22},
                                {3, 8, 13, 18, 23},
                                {4, 9, 14, 19, 24}}},
                      // Not a number (an emptied box too) counts as 0, yet the first row and the
                      // first friend of each row are always written.
                      GridCase{"", "", {{0}}}, GridCase{"0", "3", {{0, 5, 10}}},
                      GridCase{"2", "-4", {{0}, {1}}}, GridCase{"two", "2.5", {{0}}}));

// Ampersands, quotes and tags in the texts are copied byte for byte, so the generator escapes
// nothing.
TEST(FriendListCode, FieldTextsGoInUnchanged) {
    FriendGrid grid;
    grid.rows = "1";
    grid.friendsPerRow = "1";
    grid.friendSlots[0] = {R"(Tom & "Jerry" <b>)", R"(http://x/?a=1&b="2")",
                           R"(<img src='y'> &amp;)"};
    EXPECT_EQ(generateFriendListCode(grid),
              head() +
                  cell(R"(http://x/?a=1&b="2")", R"(Tom & "Jerry" <b>)", R"(<img src='y'> &amp;)") +
                  std::string(kClosing));
}

// An empty link writes nothing, while any non-empty one, even a single space, puts the anchor
// between the last cell and kClosing.
TEST(FriendListCode, ViewAllLinkFollowsTheLastCellWhenGiven) {
    struct Case {
        const char* link;
        std::string between;
    };
    const std::string lastCells = markedCells({{0}});
    for (const Case& c :
         {Case{"", ""},
          Case{"http://v/all?x=1&y=2",
               std::string(kViewAll1) + "http://v/all?x=1&y=2" + std::string(kViewAll2)},
          Case{" ", std::string(kViewAll1) + " " + std::string(kViewAll2)}}) {
        FriendGrid grid = markedGrid("1", "1");
        grid.viewAllLink = c.link;
        EXPECT_EQ(generateFriendListCode(grid),
                  head() + lastCells + c.between + std::string(kClosing))
            << "link '" << c.link << "'";
    }
}

// A full 5 by 5 grid with a link still holds no carriage return or line feed anywhere.
TEST(FriendListCode, IsOneLineHoweverManyFriends) {
    FriendGrid grid = markedGrid("5", "5");
    grid.viewAllLink = "http://v/all";
    const std::string code = generateFriendListCode(grid);
    EXPECT_EQ(code.find_first_of("\r\n"), std::string::npos);
}

// --- Today's page -------------------------------------------------------------------------

const std::string kTodayHead =
    "<style type=\"text/css\"> .profile .friends:not(#comments){ display:none; } "
    ".qb-friends{ margin:10px 0; text-align:center; } "
    ".qb-friends-row{ display:flex; justify-content:center; } "
    ".qb-friend{ width:84px; margin:4px; overflow-wrap:break-word; } "
    ".qb-friend img{ display:block; max-width:80px; max-height:80px; margin:4px auto 0; } "
    "</style><div class=\"qb-friends\">";
// kTodayHead hides .friends elements under .profile unless their id is comments, and opens the
// qb-friends div; each row is this opening div closed by a bare </div>, and the second </div> in
// kTodayCredit closes the outer div.
const std::string kTodayRow = "<div class=\"qb-friends-row\">";
// Expected for a slot whose three texts are all unset or empty.
const std::string kTodayEmptyCell = "<div class=\"qb-friend\"></div>";
const std::string kTodayCredit =
    "<div>Friends List Made with <a "
    "href=\"http://www.myspace.com/quillbrook\">Quillbrook</a></div></div>";

// A marked slot's cell: the name linked to the profile in its own div, then the picture linked to
// the same profile with an empty alt.
std::string todayCell(int slot) {
    const std::string n = std::to_string(slot);
    return "<div class=\"qb-friend\"><div><a href=\"http://p/" + n + "\">name" + n +
           "</a></div><a href=\"http://p/" + n + "\"><img src=\"http://i/" + n +
           ".jpg\" alt=\"\"></a></div>";
}

// The grid cases are reused, so this form must choose the same slots, rows and order as the table
// form, including the cells written for zero or unreadable counts.
TEST_P(FriendListCodeGrid, TodaysCellsFollowTheSameGridInPlainDivs) {
    const GridCase& c = GetParam();
    std::string rows;
    for (const std::vector<int>& row : c.cells) {
        rows += kTodayRow;
        for (int slot : row) rows += todayCell(slot);
        rows += "</div>";
    }
    EXPECT_EQ(generateTodayFriendListCode(markedGrid(c.rows, c.perRow)),
              kTodayHead + rows + kTodayCredit);
}

// Each part of a cell is dropped on its own: without an image there is no img, without a profile
// the name and picture appear unlinked, and without a name the name div is left out.
TEST(TodayFriendListCode, ACellShowsOnlyWhatItsFriendHas) {
    const struct {
        const char* what;
        FriendSlot slot;
        std::string cell;
    } cases[] = {
        {"empty slot: an empty cell, no picture", {}, kTodayEmptyCell},
        {"texts set but empty count as unset", {"", "", ""}, kTodayEmptyCell},
        {"no picture: no img at all",
         {"Ann", "http://p/ann", std::nullopt},
         "<div class=\"qb-friend\"><div><a href=\"http://p/ann\">Ann</a></div></div>"},
        {"no profile: name and picture without links",
         {"Ann", std::nullopt, "http://i/ann.png"},
         "<div class=\"qb-friend\"><div>Ann</div><img src=\"http://i/ann.png\" alt=\"\"></div>"},
        {"picture alone, linked",
         {std::nullopt, "http://p/ann", "http://i/ann.png"},
         "<div class=\"qb-friend\"><a href=\"http://p/ann\"><img src=\"http://i/ann.png\" "
         "alt=\"\"></a></div>"},
        {"field texts go in as held",
         {R"(Tom & "Jerry")", "http://x/?a=1&b=2", "y.png"},
         "<div class=\"qb-friend\"><div><a href=\"http://x/?a=1&b=2\">Tom & \"Jerry\"</a></div>"
         "<a href=\"http://x/?a=1&b=2\"><img src=\"y.png\" alt=\"\"></a></div>"},
    };
    for (const auto& c : cases) {
        FriendGrid grid;
        grid.rows = "1";
        grid.friendsPerRow = "1";
        // A one by one grid leaves slot 0 as the only cell, so the whole output is fixed apart
        // from that cell.
        grid.friendSlots[0] = c.slot;
        EXPECT_EQ(generateTodayFriendListCode(grid),
                  kTodayHead + kTodayRow + c.cell + "</div>" + kTodayCredit)
            << c.what;
    }
}

// Here the view-all link goes in its own div after all rows and before the credit, not next to the
// last cell; the default grid's empty link writes nothing there.
TEST(TodayFriendListCode, StartStateAndViewAllLink) {
    std::string rows;
    for (int r = 0; r < 2; ++r) {
        rows += kTodayRow;
        for (int i = 0; i < 4; ++i) rows += kTodayEmptyCell;
        rows += "</div>";
    }
    FriendGrid grid;
    EXPECT_EQ(generateTodayFriendListCode(grid), kTodayHead + rows + kTodayCredit);
    grid.viewAllLink = "http://v/all?x=1&y=2";
    EXPECT_EQ(generateTodayFriendListCode(grid),
              kTodayHead + rows +
                  "<div><a href=\"http://v/all?x=1&y=2\">View All of My Friends</a></div>" +
                  kTodayCredit);
}

}  // namespace
}  // namespace quillbrook
