/*
 * Writes a friend grid as a file of quoted lines and reads such files back, in the current version
 * or the older one without a View-All link. Saving checks every text with unstorableReason, builds
 * the text with friendListFileText, encodes it to Windows-1252 and writes it atomically. Loading
 * reads and decodes the bytes, then parseFriendList checks the version and the line count before
 * it fills a LoadedFriendList. The line order in friendListFileText and in parseFriendList must
 * stay the same.
 */
#include "friends/friend_list_file.h"

#include <vector>

#include "common/text_file.h"
#include "common/windows1252.h"

namespace quillbrook {
namespace {

constexpr std::size_t kItemsPerSlot = 3;
// One version line, 3 fields for each of the 25 slots (75 lines), then the rows and
// friends-per-row lines, 78 in all; the current version adds the View-All link line.
constexpr std::size_t kOldItemCount = 1 + kItemsPerSlot * kFriendSlotCount + 2;  // 78
constexpr std::size_t kItemCount = kOldItemCount + 1;                            // 79

void appendField(std::string& out, const std::optional<std::string>& field) {
    if (field) {
        appendQuotedLine(out, *field);
    } else {
        // An unset field becomes a bare empty line, which fieldOf reads back as unset; a set field
        // goes through appendQuotedLine even when it is empty.
        out += "\r\n";
    }
}

// A quoted item gives its text; an empty line leaves the field unset. A bare word (never
// written by the editor) is read as its text, as the platform's sequential reader does.
std::optional<std::string> fieldOf(const FileItem& item) {
    if (!item.quoted && item.text.empty()) return std::nullopt;
    return item.text;
}

}  // namespace

std::optional<std::string> unsavableFriendListText(const FriendGrid& grid) {
    auto check = [](const std::string& where,
                    const std::string& text) -> std::optional<std::string> {
        // The first text that fails is the only one reported, because the checks below return at
        // once.
        if (auto why = unstorableReason(text)) return where + " cannot be saved: " + *why;
        return std::nullopt;
    };
    for (int i = 0; i < kFriendSlotCount; ++i) {
        const FriendSlot& slot = grid.friendSlots[i];
        // The row and position say where the button stands in the editor.
        const std::string of = " of slot " + std::to_string(i) + " (row " +
                               std::to_string(i % kFriendGridSide + 1) + ", friend " +
                               std::to_string(i / kFriendGridSide + 1) + ")";
        // Slot 7, for example, is named row 3, friend 2, since 7 % 5 + 1 = 3 and 7 / 5 + 1 = 2;
        // this is the inverse of slotAt.
        if (auto why = check("The name" + of, shownText(slot.name))) return why;
        if (auto why = check("The profile URL" + of, shownText(slot.profileUrl))) return why;
        if (auto why = check("The image URL" + of, shownText(slot.imageUrl))) return why;
    }
    // Rows, friends per row and the link are plain texts, never unset, so they are checked as
    // held.
    if (auto why = check("The number of rows", grid.rows)) return why;
    if (auto why = check("The number of friends per row", grid.friendsPerRow)) return why;
    return check("The View-All link", grid.viewAllLink);
}

std::string friendListFileText(const FriendGrid& grid) {
    std::string out;
    appendQuotedLine(out, kFriendListVersion);
    for (const FriendSlot& slot : grid.friendSlots) {
        appendField(out, slot.name);
        appendField(out, slot.profileUrl);
        appendField(out, slot.imageUrl);
    }
    appendQuotedLine(out, grid.rows);
    appendQuotedLine(out, grid.friendsPerRow);
    appendQuotedLine(out, grid.viewAllLink);
    return out;
}

std::optional<std::string> saveFriendList(const std::string& path, const FriendGrid& grid) {
    // An empty path is refused before the grid is checked.
    if (path.empty()) return std::string("No file name was given");
    if (auto why = unsavableFriendListText(grid)) return why;
    const std::optional<std::string> bytes = encodeWindows1252(friendListFileText(grid));
    // When the encoding gives nothing, no file is written.
    if (!bytes) return std::string("The list holds text the file cannot store");
    return writeFileAtomically(path, *bytes);
}

void LoadedFriendList::applyTo(FriendGrid& grid) const {
    grid.friendSlots = friendSlots;
    grid.rows = rows;
    grid.friendsPerRow = friendsPerRow;
    // A 1.4 list holds no link, so the grid keeps the one it had.
    if (viewAllLink) grid.viewAllLink = *viewAllLink;
}

std::optional<LoadedFriendList> parseFriendList(std::string_view text, std::string& error) {
    const std::vector<FileItem> items = splitFileItems(text);
    if (items.empty()) {
        error = "The file is empty, so it is not a friend list";
        return std::nullopt;
    }
    // Only the text of the first item is compared, so it does not matter whether the version is
    // quoted.
    const std::string& version = items[0].text;
    const bool current = version == kFriendListVersion;
    if (!current && version != kOldFriendListVersion) {
        error = "It is not a friend list of version " + std::string(kOldFriendListVersion) +
                " or " + kFriendListVersion + " (its first line holds \"" + version + "\")";
        return std::nullopt;
    }
    const std::size_t needed = current ? kItemCount : kOldItemCount;
    // Items past the needed count are ignored; only a short file is refused.
    if (items.size() < needed) {
        error = "The file ends too early: a version " + version + " friend list has " +
                std::to_string(needed) + " lines, this one " + std::to_string(items.size());
        return std::nullopt;
    }

    LoadedFriendList list;
    // Item 0 is the version, so the slot fields start at item 1.
    std::size_t next = 1;
    for (FriendSlot& slot : list.friendSlots) {
        slot.name = fieldOf(items[next++]);
        slot.profileUrl = fieldOf(items[next++]);
        slot.imageUrl = fieldOf(items[next++]);
    }
    list.rows = items[next++].text;
    list.friendsPerRow = items[next++].text;
    // Only a current file has the link line; a 1.4 list leaves viewAllLink unset.
    if (current) list.viewAllLink = items[next++].text;
    return list;
}

std::optional<LoadedFriendList> loadFriendList(const std::string& path, std::string& error) {
    const std::optional<std::string> bytes =
        readWholeFile(path, error, largestTextFile(kItemCount));
    if (!bytes) return std::nullopt;
    return parseFriendList(decodeWindows1252(*bytes), error);
}

}  // namespace quillbrook
