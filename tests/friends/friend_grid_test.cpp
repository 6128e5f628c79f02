/*
 * Checks the start state of a FriendGrid and which slot indices slotsShown picks for row and
 * per-row counts held as text. Slots run five to a column, and the result lists them row by row.
 */
#include "friends/friend_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillbrook {
namespace {

TEST(FriendGrid, StartsWithTwoRowsOfFourAndEveryFieldUnset) {
    const FriendGrid grid;
    EXPECT_EQ(grid.rows, "2");
    EXPECT_EQ(grid.friendsPerRow, "4");
    EXPECT_EQ(grid.viewAllLink, "");
    for (const FriendSlot& slot : grid.friendSlots) {
        // The slot fields are optional, so a default slot has none of the three set; a text that
        // is set but empty would still count as set and fail here.
        EXPECT_FALSE(slot.name || slot.profileUrl || slot.imageUrl);
    }
    EXPECT_FALSE(HeldFriends{}.selectedSlot.has_value());
}

TEST(FriendGrid, SlotsShownForGrids) {
    struct Case {
        const char* rows;
        const char* perRow;
        std::vector<int> shown;
    };
    // The slot index is column times five plus row, listed row by row; for example row 1, column 2
    // is slot 2*5+1 = 11, the third entry of the second group of five.
    const std::vector<int> all = {0,  5,  10, 15, 20, 1,  6,  11, 16, 21, 2,  7, 12,
                                  17, 22, 3,  8,  13, 18, 23, 4,  9,  14, 19, 24};
    for (const Case& c : {
             Case{"2", "4", {0, 5, 10, 15, 1, 6, 11, 16}},
             Case{"1", "1", {0}},
             Case{"3", "2", {0, 5, 1, 6, 2, 7}},
             Case{"5", "5", all},
             Case{" 1 ", "+2", {0, 5}},
             // Out of range or not a number: nothing beyond the 25 slots, nothing below row 1.
             Case{"6", "99999999999999999999", all},
             Case{"0", "5", {}},
             Case{"3", "", {}},
             Case{"-2", "3", {}},
             Case{"2x", "3", {}},
             Case{"1 2", "3", {}},
         }) {
        // Streaming both counts names the failing case, since the loop shares one test.
        EXPECT_EQ(slotsShown(c.rows, c.perRow), c.shown) << c.rows << " x " << c.perRow;
    }
}

}  // namespace
}  // namespace quillbrook
