/*
 * Builds a FriendGrid from named field values. The grid-wide fields go in through friendGridFields
 * and setFieldText, and the slot fields through the slotN names that friendSlotEntries makes. The
 * grid starts at its default values, and only the fields given change it.
 */
#include "generators/friend_grid_values.h"

#include "friends/friend_fields.h"

namespace quillbrook {

std::vector<FieldEntry> friendSlotEntries() {
    std::vector<FieldEntry> fields;
    for (const FriendSlotField& f : friendSlotFields()) {
        FieldEntry field;
        field.name = "slotN." + std::string(f.key);
        field.caption = f.caption;
        field.slotCount = kFriendSlotCount;
        fields.push_back(std::move(field));
    }
    return fields;
}

void applyFriendSlots(FriendGrid& grid, const FieldValues& values) {
    // Built once. The entries line up index by index with the fields, since both come from
    // friendSlotFields in the same order.
    static const std::vector<FieldEntry> entries = friendSlotEntries();
    const std::span<const FriendSlotField> fields = friendSlotFields();
    for (int i = 0; i < kFriendSlotCount; ++i) {
        FriendSlot& slot = grid.friendSlots[static_cast<std::size_t>(i)];
        bool edited = false;
        for (const FieldEntry& entry : entries)
            edited = edited || values.given(entry.nameInSlot(i));
        // A slot with no field given keeps its fields as they are, unset ones included.
        if (!edited) continue;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const std::string name = entries[f].nameInSlot(i);
            auto& text = slot.*fields[f].member;
            // If only slot3.name is given, an unset profile URL becomes a set empty text, and a
            // set one keeps its text.
            text = values.given(name) ? values.text(name) : shownText(text);
        }
    }
}

FriendGrid friendGridFrom(const FieldValues& values) {
    FriendGrid grid;
    for (const RecordField<FriendGrid>& f : friendGridFields()) {
        const std::string name(f.name);
        if (values.given(name)) setFieldText(grid, f, values.text(name));
    }
    applyFriendSlots(grid, values);
    return grid;
}

}  // namespace quillbrook
