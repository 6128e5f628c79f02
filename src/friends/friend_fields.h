#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/field_table.h"
#include "friends/friend_grid.h"

namespace quillbrook {

// The friend editor's fields for the whole grid: rows, friends per row, View-All link.
FieldTable<FriendGrid> friendGridFields();

// A field of the edit panel, which works on one slot at a time; `key` names it within a slot
// on the command line ("slot3.name").
struct FriendSlotField : Field {
    std::string_view key;
    std::optional<std::string> FriendSlot::*member;
};

std::span<const FriendSlotField> friendSlotFields();

}  // namespace quillbrook
