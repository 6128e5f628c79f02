#include "friends/friend_list_code.h"

#include <string_view>

#include "common/copy_piece.h"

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

// The fixed runs between a cell's fields, joined once so that each is a single copy: the
// text before the first cell's profile address (the credit line, the style block, the start
// of the table and of the cell), the runs between one cell's image address and the next
// cell's profile address (within a row, and across a row break), and the end of the last cell.
struct Runs {
    std::string head;
    std::string nextCell;
    std::string nextRow;
    std::string lastCellEnd;
};

const Runs& runs() {
    static const Runs joined = [] {
        Runs r;
        r.head = kCreditStart;
        r.head += kFriendListCreditAddress;
        r.head += kCreditEnd;
        for (const char* fragment : kStyleStart) r.head += fragment;
        r.head += kGroupPictureHost;
        r.head += kGroupPicturePath;
        for (const char* fragment : kStyleEnd) r.head += fragment;
        for (const char* fragment : kTableStart) r.head += fragment;
        r.head += kCellStart;
        r.lastCellEnd = std::string(kCellAfterImage) + kSiteImageHost + std::string(kCellEnd);
        r.nextCell = r.lastCellEnd + std::string(kCellStart);
        r.nextRow = r.lastCellEnd + std::string(kRowBreak) + std::string(kCellStart);
        return r;
    }();
    return joined;
}

// Calls cell(slot, row, position) for each friend cell in output order, both counted from 1.
// The first row, and the first friend of each row, are written whatever the counts say.
template <class Cell>
void forEachSlot(const FriendGrid& grid, Cell cell) {
    const long rows = gridCount(grid.rows);
    const long perRow = gridCount(grid.friendsPerRow);
    for (int row = 1; row <= kFriendGridSide; ++row) {
        if (row > 1 && rows <= row - 1) break;
        for (int p = 1; p <= kFriendGridSide; ++p) {
            if (p > 1 && perRow <= p - 1) break;
            cell(grid.friendSlots[slotAt(row, p)], row, p);
        }
    }
}

// Calls cell(slot, before) for each friend cell in output order, where before is the run
// that leads into the cell (empty for the first).
template <class Cell>
void forEachCell(const FriendGrid& grid, Cell cell) {
    const Runs& r = runs();
    forEachSlot(grid, [&](const FriendSlot& slot, int row, int p) {
        const std::string_view before = row == 1 && p == 1 ? std::string_view()
                                        : p == 1           ? r.nextRow
                                                           : r.nextCell;
        cell(slot, before);
    });
}

}  // namespace

std::string generateFriendListCode(const FriendGrid& grid) {
    const Runs& r = runs();

    // Measured first, then filled in place with one copy per piece.
    std::size_t size = r.head.size() + r.lastCellEnd.size() + kClosing.size();
    forEachCell(grid, [&size](const FriendSlot& slot, std::string_view before) {
        size += before.size() + 2 * shownText(slot.profileUrl).size() + kCellAfterProfile.size() +
                shownText(slot.name).size() + kCellAfterName.size() + kCellBeforeImage.size() +
                shownText(slot.imageUrl).size();
    });
    if (!grid.viewAllLink.empty()) {
        size += kViewAllStart.size() + grid.viewAllLink.size() + kViewAllEnd.size();
    }

    std::string out(size, '\0');
    char* to = copyPiece(out.data(), r.head);
    forEachCell(grid, [&to](const FriendSlot& slot, std::string_view before) {
        const std::string& profile = shownText(slot.profileUrl);
        to = copyPiece(to, before);
        to = copyPiece(to, profile);
        to = copyPiece(to, kCellAfterProfile);
        to = copyPiece(to, shownText(slot.name));
        to = copyPiece(to, kCellAfterName);
        to = copyPiece(to, profile);
        to = copyPiece(to, kCellBeforeImage);
        to = copyPiece(to, shownText(slot.imageUrl));
    });
    to = copyPiece(to, r.lastCellEnd);
    if (!grid.viewAllLink.empty()) {
        to = copyPiece(to, kViewAllStart);
        to = copyPiece(to, grid.viewAllLink);
        to = copyPiece(to, kViewAllEnd);
    }
    copyPiece(to, kClosing);
    return out;
}

namespace {

// Hides the site's own friend space (the comments share its class but have an id) and lays
// out ours. Every tag opened here is closed here: nothing leaks into the fields after it.
constexpr std::string_view kTodayHead =
    R"~(<style type="text/css"> .profile .friends:not(#comments){ display:none; })~"
    R"~( .qb-friends{ margin:10px 0; text-align:center; })~"
    R"~( .qb-friends-row{ display:flex; justify-content:center; })~"
    R"~( .qb-friend{ width:84px; margin:4px; overflow-wrap:break-word; })~"
    R"~( .qb-friend img{ display:block; max-width:80px; max-height:80px; margin:4px auto 0; })~"
    R"~( </style><div class="qb-friends">)~";

void appendTodayCell(std::string& out, const FriendSlot& slot) {
    const std::string& name = shownText(slot.name);
    const std::string& profile = shownText(slot.profileUrl);
    const std::string& image = shownText(slot.imageUrl);
    auto linked = [&](const std::string& inner) {
        if (profile.empty()) return inner;
        return "<a href=\"" + profile + "\">" + inner + "</a>";
    };
    out += "<div class=\"qb-friend\">";
    if (!name.empty()) out += "<div>" + linked(name) + "</div>";
    // No picture, no img: an empty address would show a broken picture.
    if (!image.empty()) out += linked("<img src=\"" + image + "\" alt=\"\">");
    out += "</div>";
}

}  // namespace

std::string generateTodayFriendListCode(const FriendGrid& grid) {
    std::string out(kTodayHead);
    forEachSlot(grid, [&out](const FriendSlot& slot, int row, int p) {
        if (p == 1)
            out += row == 1 ? "<div class=\"qb-friends-row\">"
                            : "</div><div class=\"qb-friends-row\">";
        appendTodayCell(out, slot);
    });
    out += "</div>";
    if (!grid.viewAllLink.empty()) {
        out += "<div><a href=\"" + grid.viewAllLink + "\">View All of My Friends</a></div>";
    }
    out += "<div>Friends List Made with <a href=\"";
    out += kFriendListCreditAddress;
    out += "\">Quillbrook</a></div></div>";
    return out;
}

}  // namespace quillbrook
