#include "friends/friend_list_code.h"

#include <string_view>

namespace quillbrook {
namespace {

constexpr const char* kCreditStart = R"~(<center><br><br> Friends List Made with <a href=")~";
constexpr const char* kCreditEnd = R"~(">Quillbrook</a><br><br></center>)~";

// Hides the site's own friend table in the text cell and styles the one written below.
constexpr const char* kStyleStart[] = {
    R"~(<style type="text/css">)~",
    R"~( td.text td.text table table table, td.text td.text table br, .rid br, td.text td.text table .orangetext15, td.text td.text .redlink, td.text td.text span.btext {display:none;})~",
    R"~( td.text td.text table td, td.text td.text table {height:0;padding:0;border:0;})~",
    R"~( td.text td.text table {background-color:transparent!important})~",
    R"~( td.text td.text table td {font-size:0})~",
    R"~( td.text td.text {height:0})~",
    R"~( a.fs{position:absolute; left:0; top:0; z-index:9; height:33px; width:90px; background-image:url()~",
};
constexpr const char* kGroupPicturePath =
    R"~(/Groups/00006/45/08/6418054_l.jpg); background-repeat:no-repeat; background-position:bottom right;})~";
constexpr const char* kStyleEnd[] = {
    R"~( td.text td.text table b, td.text td.text table table td {font-size:8pt})~",
    R"~( td.text td.text table table td {padding:3;})~",
    R"~( td.text td.text table table br {display:inline;})~",
    R"~( </style>)~",
};

constexpr const char* kTableStart[] = {
    R"~( <table border="0" bordercolor="000000" cellpadding="2" cellspacing="0" width="435"><tr>)~",
    R"~( <td class="text" align="left" bgcolor="ffffff" height="20" width="435">)~",
    R"~( <table style="height:20px" bgcolor="ffcc99" cellpadding="0" cellspacing="0" width="100%"><tr>)~",
    R"~( </tr></table>)~",
    R"~( </td>)~",
    R"~( </tr><tr>)~",
    R"~( <td>)~",
    R"~( <table align="center" border="0" cellpadding="5" cellspacing="0" width="100%"><tr>)~",
};

constexpr std::string_view kRowBreak = "</tr><tr>";

constexpr std::string_view kCellStart =
    R"~( <td align="center" bgcolor="ffffff" valign="top" width="1"><table align="center" border="0" cellspacing="0"><tr><td align="center" bgcolor="ffffff" valign="top" width="107"><a href=")~";
constexpr std::string_view kCellAfterProfile = R"~(">)~";
constexpr std::string_view kCellAfterName =
    R"~(</a></td></tr><tr><td align="center" bgcolor="ffffff" valign="top" width="25%"><a href=")~";
constexpr std::string_view kCellBeforeImage = R"~("><img src=")~";
constexpr std::string_view kCellAfterImage =
    R"~(" style="width:auto!important; width:90px; max-width:90px"></a><br><div style="width:80px;height:20px;" id="UserDataNode1" class="DataPoint=OnlineNow;UserID=58209174;"><img src=")~";
constexpr std::string_view kCellEnd =
    R"~(/site/images/clear.gif" border="0" height="20" width="80"></div></td></tr></table></td>)~";

constexpr std::string_view kViewAllStart = R"~(<a href=")~";
constexpr std::string_view kViewAllEnd = R"~(" class="redlink">View All of My Friends</a>)~";

// Leaves a hidden table open so the rest of the section does not show.
constexpr std::string_view kClosing =
    R"~(</td></tr></table><br><table class="rid"><tr><td><table style="display:none"><tr><td><table><tr><td>)~";

// Everything before the first friend cell: the credit line, the style block and the start of
// the table. It never changes, so it is put together once.
const std::string& head() {
    static const std::string text = [] {
        std::string t = kCreditStart;
        t += kFriendListCreditAddress;
        t += kCreditEnd;
        for (const char* fragment : kStyleStart) t += fragment;
        t += kGroupPictureHost;
        t += kGroupPicturePath;
        for (const char* fragment : kStyleEnd) t += fragment;
        for (const char* fragment : kTableStart) t += fragment;
        return t;
    }();
    return text;
}

// Calls cell(slot, rowBreakBefore) for each friend cell in output order. The first row, and
// the first friend of each row, are written whatever the counts say.
template <class Cell>
void forEachCell(const FriendGrid& grid, Cell cell) {
    const long rows = gridCount(grid.rows);
    const long perRow = gridCount(grid.friendsPerRow);
    for (int r = 1; r <= kFriendGridSide; ++r) {
        if (r > 1 && rows <= r - 1) break;
        for (int p = 1; p <= kFriendGridSide; ++p) {
            if (p > 1 && perRow <= p - 1) break;
            cell(grid.friendSlots[slotAt(r, p)], r > 1 && p == 1);
        }
    }
}

constexpr std::size_t kCellFixedSize =
    kCellStart.size() + kCellAfterProfile.size() + kCellAfterName.size() + kCellBeforeImage.size() +
    kCellAfterImage.size() + std::string_view(kSiteImageHost).size() + kCellEnd.size();

}  // namespace

std::string generateFriendListCode(const FriendGrid& grid) {
    // Measured first, so the text is allocated once: the code of 25 friends runs to 30 KB.
    std::size_t size = head().size() + kClosing.size();
    forEachCell(grid, [&size](const FriendSlot& slot, bool rowBreak) {
        size += kCellFixedSize + 2 * shownText(slot.profileUrl).size() +
                shownText(slot.name).size() + shownText(slot.imageUrl).size() +
                (rowBreak ? kRowBreak.size() : 0);
    });
    if (!grid.viewAllLink.empty()) {
        size += kViewAllStart.size() + grid.viewAllLink.size() + kViewAllEnd.size();
    }

    std::string out;
    out.reserve(size);
    out += head();
    forEachCell(grid, [&out](const FriendSlot& slot, bool rowBreak) {
        const std::string& profile = shownText(slot.profileUrl);
        if (rowBreak) out += kRowBreak;
        out += kCellStart;
        out += profile;
        out += kCellAfterProfile;
        out += shownText(slot.name);
        out += kCellAfterName;
        out += profile;
        out += kCellBeforeImage;
        out += shownText(slot.imageUrl);
        out += kCellAfterImage;
        out += kSiteImageHost;
        out += kCellEnd;
    });
    if (!grid.viewAllLink.empty()) {
        out += kViewAllStart;
        out += grid.viewAllLink;
        out += kViewAllEnd;
    }
    out += kClosing;
    return out;
}

}  // namespace quillbrook
