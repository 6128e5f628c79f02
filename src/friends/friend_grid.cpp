/*
 * Reads the rows and friends-per-row texts as counts and lists the slots they show, row by row.
 */
#include "friends/friend_grid.h"

#include <algorithm>

#include "common/whole_number.h"

namespace quillbrook {

long gridCount(std::string_view text) { return parseWholeNumber(text).value_or(0); }

std::vector<int> slotsShown(std::string_view rows, std::string_view friendsPerRow) {
    const long rowCount = std::clamp(gridCount(rows), 0L, long{kFriendGridSide});
    const long perRow = std::clamp(gridCount(friendsPerRow), 0L, long{kFriendGridSide});
    std::vector<int> shown;
    for (int r = 1; r <= rowCount; ++r) {
        // Row 2, friend 3 is slot 5*(3-1)+(2-1) = 11, so the friends of one row lie five slots
        // apart.
        for (int p = 1; p <= perRow; ++p) shown.push_back(slotAt(r, p));
    }
    return shown;
}

}  // namespace quillbrook
