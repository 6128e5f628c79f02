#include "cli/generators.h"
#include "friends/friend_list_code.h"
#include "friends/friend_list_file.h"
#include "settings_files/settings_file.h"

namespace quillbrook::cli {
namespace {

const char* const kSlotFields[] = {"name", "profile", "image"};

std::string slotField(int slot, const char* field) {
    return "slot" + std::to_string(slot) + "." + field;
}

std::vector<FieldSpec> friendsFields() {
    const FriendGrid start;
    std::vector<FieldSpec> fields = {
        {"Combo1", FieldKind::Text, start.rows},
        {"Combo2", FieldKind::Text, start.friendsPerRow},
        {"Text7", FieldKind::Text, start.viewAllLink},
        {"list", FieldKind::Path, ""},
    };
    for (int i = 0; i < kFriendSlotCount; ++i) {
        for (const char* field : kSlotFields)
            fields.push_back({slotField(i, field), FieldKind::Text, ""});
    }
    return fields;
}

// The grid the editor would hold: the list loaded first, then the fields given on top. A slot
// with any field given is stored as "Save Friend" would store it.
std::optional<FriendGrid> gridFrom(const FieldValues& values, std::string& error) {
    FriendGrid grid;
    if (values.given("list")) {
        const std::string& path = values.text("list");
        const std::optional<LoadedFriendList> list = loadFriendList(path, error);
        if (!list) {
            error = cannotLoadMessage(path, error);
            return std::nullopt;
        }
        list->applyTo(grid);
    }
    if (values.given("Combo1")) grid.rows = values.text("Combo1");
    if (values.given("Combo2")) grid.friendsPerRow = values.text("Combo2");
    if (values.given("Text7")) grid.viewAllLink = values.text("Text7");

    for (int i = 0; i < kFriendSlotCount; ++i) {
        FriendSlot& slot = grid.friendSlots[i];
        std::optional<std::string>* fields[] = {&slot.name, &slot.profileUrl, &slot.imageUrl};
        bool edited = false;
        for (const char* field : kSlotFields) edited = edited || values.given(slotField(i, field));
        if (!edited) continue;
        for (int f = 0; f < 3; ++f) {
            const std::string name = slotField(i, kSlotFields[f]);
            *fields[f] = values.given(name) ? values.text(name) : shownText(*fields[f]);
        }
    }
    return grid;
}

}  // namespace

Generator friendsGenerator() {
    Generator g;
    g.name = "friends";
    g.summary = "the friend list code of the friend editor";
    g.fields = friendsFields();
    g.build = [](const FieldValues& values) {
        std::string error;
        const std::optional<FriendGrid> grid = gridFrom(values, error);
        if (!grid) return Outcome::failure(error);
        return Outcome::success(generateFriendListCode(*grid));
    };
    g.saveCommand = "save-friends";
    g.save = [](const FieldValues& values, const std::string& path) {
        std::string error;
        const std::optional<FriendGrid> grid = gridFrom(values, error);
        if (!grid) return Outcome::failure(error);
        if (auto why = saveFriendList(path, *grid))
            return Outcome::failure(cannotSaveMessage(path, *why));
        return Outcome::success("");
    };
    return g;
}

}  // namespace quillbrook::cli
