#pragma once

#include <vector>

#include "friends/friend_grid.h"
#include "generators/generator.h"

namespace quillbrook {

// The edit panel's fields, one of each for every slot: "slotN.name", "slotN.profile", ...
std::vector<FieldEntry> friendSlotEntries();

// Puts the slot fields given into the grid. A slot with any field given is stored as "Edit
// Friend" then "Save Friend" would store it: the fields not given keep their text, and unset
// ones become empty texts.
void applyFriendSlots(FriendGrid& grid, const FieldValues& values);

// The grid of the fields given: the grid's own fields, then the slots; the rest at their
// start values.
FriendGrid friendGridFrom(const FieldValues& values);

}  // namespace quillbrook
