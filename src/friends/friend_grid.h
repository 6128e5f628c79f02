#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbrook {

// One friend. A field is either unset or a text (which may be empty); only the friend list
// file tells the two apart, everywhere else unset reads as the empty text.
struct FriendSlot {
    std::optional<std::string> name;
    std::optional<std::string> profileUrl;
    std::optional<std::string> imageUrl;

    bool operator==(const FriendSlot&) const = default;
};

inline constexpr int kFriendSlotCount = 25;
inline constexpr int kFriendGridSide = 5;  // at most 5 rows of 5 friends

using FriendSlots = std::array<FriendSlot, kFriendSlotCount>;

// The text an unset field stands for in boxes, captions and code.
inline const std::string& shownText(const std::optional<std::string>& field) {
    static const std::string kEmpty;
    return field ? *field : kEmpty;
}

// Everything the friend list code and the friend list file are made from. Rows and friends
// per row stay texts, as typed into the editor's combos; they are read as numbers where used.
struct FriendGrid {
    FriendSlots friendSlots{};
    std::string rows = "2";
    std::string friendsPerRow = "4";
    std::string viewAllLink;

    bool operator==(const FriendGrid&) const = default;
};

// What the friend editor keeps for the whole run, whether or not its window is open.
struct HeldFriends {
    FriendSlots friendSlots{};
    std::optional<int> selectedSlot;  // the slot the edit panel works on, 0 to 24
};

// The slot of the friend at row (1 to 5) and position within the row (1 to 5).
constexpr int slotAt(int row, int position) { return kFriendGridSide * (position - 1) + (row - 1); }

// The number a rows or friends-per-row text stands for: optional spaces, sign, digits,
// spaces; anything else, the empty text included, counts as 0.
long gridCount(std::string_view text);

// The slots whose buttons the editor shows for these texts, in reading order (row by row).
// Counts are kept within 0 to 5, so no slot outside the 25 is ever named.
std::vector<int> slotsShown(std::string_view rows, std::string_view friendsPerRow);

}  // namespace quillbrook
