/*
 * Builds the friends generator as a record generator over a FriendGrid: the grid's field table,
 * per-slot fields, a friend list file field whose load fills a fresh grid, and the save-friends
 * command that stores a grid with saveFriendList. The slot fields are declared once as slotN.KEY
 * with a slot count, while values are looked up per slot as slot0.KEY, slot1.KEY and so on.
 */
#include "cli/generators.h"
#include "cli/record_generator.h"
#include "friends/friend_fields.h"
#include "friends/friend_list_code.h"
#include "friends/friend_list_file.h"

namespace quillbrook::cli {
namespace {

// Slot 2 and key "name" give "slot2.name".
std::string slotField(int slot, std::string_view key) {
    return "slot" + std::to_string(slot) + "." + std::string(key);
}

std::vector<FieldEntry> slotFieldSpecs() {
    std::vector<FieldEntry> fields;
    for (const FriendSlotField& f : friendSlotFields()) {
        FieldEntry field;
        field.name = "slotN." + std::string(f.key);
        field.caption = f.caption;
        field.slots = kFriendSlotCount;
        fields.push_back(std::move(field));
    }
    return fields;
}

// A slot with any field given is stored as "Edit Friend" then "Save Friend" would store it:
// the fields not given keep their text, and unset ones become empty texts.
void applySlotFields(FriendGrid& grid, const FieldValues& values) {
    // A slot is only touched when at least one of its fields is given; every other slot keeps
    // whatever the grid already held.
    for (int i = 0; i < kFriendSlotCount; ++i) {
        FriendSlot& slot = grid.friendSlots[i];
        bool edited = false;
        for (const FriendSlotField& f : friendSlotFields())
            edited = edited || values.given(slotField(i, f.key));
        if (!edited) continue;
        for (const FriendSlotField& f : friendSlotFields()) {
            const std::string name = slotField(i, f.key);
            slot.*f.member = values.given(name) ? values.text(name) : shownText(slot.*f.member);
        }
    }
}

}  // namespace

Generator friendsGenerator() {
    RecordGenerator<FriendGrid> g;
    g.name = "friends";
    g.summary = "the friend list code of the friend editor";
    g.table = friendGridFields();
    g.build = always(generateFriendListCode);
    g.moreFields = slotFieldSpecs();
    g.applyMore = applySlotFields;
    g.fileField.name = "list";
    g.fileField.caption = "friend list file, read first";
    // An unreadable file gives nothing, with error filled by loadFriendList; otherwise the loaded
    // list is applied to an empty grid.
    g.load = [](const std::string& path, std::string& error) -> std::optional<FriendGrid> {
        const std::optional<LoadedFriendList> list = loadFriendList(path, error);
        if (!list) return std::nullopt;
        FriendGrid grid;
        list->applyTo(grid);
        return grid;
    };
    g.saveCommand = "save-friends";
    g.save = saveFriendList;
    return makeGenerator(std::move(g));
}

}  // namespace quillbrook::cli
