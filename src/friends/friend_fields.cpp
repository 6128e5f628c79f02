#include "friends/friend_fields.h"

namespace quillbrook {
namespace {

constexpr const char* kCounts[] = {"1", "2", "3", "4", "5"};

// The combos stand in one sentence, "I want [2] Rows with [4] Friends in each row".
const RecordField<FriendGrid> kGrid[] = {
    {{"Combo1", "Rows", FieldKind::Combo, kCounts}, &FriendGrid::rows},
    {{"Combo2", "Friends in each row", FieldKind::Combo, kCounts}, &FriendGrid::friendsPerRow},
    {{"Text7", "View all of My Friends Link"}, &FriendGrid::viewAllLink},
};

const FriendSlotField kSlot[] = {
    {{"Text1", "Friends Name"}, "name", &FriendSlot::name},
    {{"Text2", "URL to Friends Myspace"}, "profile", &FriendSlot::profileUrl},
    {{"Text3", "URL to Friends Image"}, "image", &FriendSlot::imageUrl},
};

}  // namespace

FieldTable<FriendGrid> friendGridFields() { return kGrid; }
std::span<const FriendSlotField> friendSlotFields() { return kSlot; }

}  // namespace quillbrook
