#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "friends/friend_grid.h"

namespace quillbrook {

// The version written, and the older one that is still read (it has no View-All link).
inline constexpr const char* kFriendListVersion = "1.4.2.1";
inline constexpr const char* kOldFriendListVersion = "1.4";

// Why the grid cannot be saved, naming the slot and field ("The profile URL of slot 3 cannot
// be saved: it holds a double quote"), or nothing when every text would read back as written.
std::optional<std::string> unsavableFriendListText(const FriendGrid& grid);

// The file as UTF-8 text: the version, the 25 slots (an unset field is an empty line), rows,
// friends per row and the View-All link, one quoted item a line, CR LF line ends.
std::string friendListFileText(const FriendGrid& grid);

// Writes the grid to path in Windows-1252, replacing an earlier file only once the new one
// is complete. Refuses grids that would not read back. Returns the reason on failure.
std::optional<std::string> saveFriendList(const std::string& path, const FriendGrid& grid);

// What a friend list file holds.
struct LoadedFriendList {
    FriendSlots friendSlots{};
    std::string rows;
    std::string friendsPerRow;
    std::optional<std::string> viewAllLink;  // absent in version 1.4 files

    // Puts the list into grid; a 1.4 list leaves the grid's View-All link as it was.
    void applyTo(FriendGrid& grid) const;
};

// Reads decoded file text. The whole list is checked before anything is returned, so a
// failure (set in error) leaves the caller's list untouched.
std::optional<LoadedFriendList> parseFriendList(std::string_view text, std::string& error);

// Reads and decodes the file at path, then parses it.
std::optional<LoadedFriendList> loadFriendList(const std::string& path, std::string& error);

}  // namespace quillbrook
