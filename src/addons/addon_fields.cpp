/*
 * Describes each add-on window's fields as constant tables. Each entry ties a stored key and a
 * caption to a member of the window's field struct, and check, combo and option fields carry their
 * kind and, for combos and options, their choice list. The accessor functions hand these tables to
 * the windows and to code that looks fields up by key.
 */
#include "addons/addon_fields.h"

#include "common/choice_lists.h"
#include "common/colour_options.h"

namespace quillbrook {
namespace {

// Unlike the main window's list, this one says "Center Center".
constexpr const char* kTablePositions[] = {"Top Left",    "Top Center",    "Top Right",
                                           "Center Left", "Center Center", "Center Right",
                                           "Bottom Left", "Bottom Center", "Bottom Right"};
// The capitalisation here is used exactly as written.
constexpr const char* kBorderStyles[] = {"none",   "solid", "dotted", "dashed", "double",
                                         "Groove", "Ridge", "Inset",  "OutSet"};

// Entries given no kind use FieldTable's default kind; only the three checks are marked Check.
const RecordField<MusicFields> kMusic[] = {
    {{"Text1", "Music URL"}, &MusicFields::Text1},
    {{"Check1", "Auto Play", FieldKind::Check}, &MusicFields::Check1},
    {{"Check2", "Loop", FieldKind::Check}, &MusicFields::Check2},
    {{"Check3", "Hidden", FieldKind::Check}, &MusicFields::Check3},
};

const RecordField<PictureFields> kPicture[] = {
    {{"Text1", "Image URL"}, &PictureFields::Text1},
    {{"Text2", "Height"}, &PictureFields::Text2},
    {{"Text3", "Width"}, &PictureFields::Text3},
    {{"Text4", "Link"}, &PictureFields::Text4},
};

// Combo2 uses this file's own position list, while Combo3 uses the shared kTilings list.
const RecordField<TableFields> kTables[] = {
    {{"BGC", "Background Color"}, &TableFields::BGC},
    {{"Text1", "Opacity"}, &TableFields::Text1},
    {{"Text3", "Background Image URL"}, &TableFields::Text3},
    {{"Combo2", "Background Image Position", FieldKind::Combo, kTablePositions},
     &TableFields::Combo2},
    {{"Combo3", "Image Tiled", FieldKind::Combo, kTilings}, &TableFields::Combo3},
    {{"Text2", "Border Color"}, &TableFields::Text2},
    {{"Combo1", "Border Style", FieldKind::Combo, kBorderStyles}, &TableFields::Combo1},
    {{"Text5", "Border Thickness"}, &TableFields::Text5},
};

const RecordField<ScrollBarFields> kScrollBars[] = {
    {{"Text1", "Track Color"}, &ScrollBarFields::Text1},
    {{"Text2", "Outline Color"}, &ScrollBarFields::Text2},
    {{"Text3", "Face Color"}, &ScrollBarFields::Text3},
    {{"Text4", "Arrow Color"}, &ScrollBarFields::Text4},
};

// The window shows no caption of its own: the box sits in the instruction's text.
const RecordField<CursorFields> kCursor[] = {
    {{"Text1", "Cursor number"}, &CursorFields::Text1},
};

// The colour is an OptionCaption field over kColourOptions, so its value is the caption of the
// option chosen.
const RecordField<BorderFields> kBorder[] = {
    {{"Text1", "Thickness"}, &BorderFields::Text1},
    {{"colour", "Colour", FieldKind::OptionCaption, kColourOptions}, &BorderFields::colour},
};

}  // namespace

// Each accessor returns a static array, so the table it hands out stays valid for the whole run.
FieldTable<MusicFields> musicFields() { return kMusic; }
FieldTable<PictureFields> pictureFields() { return kPicture; }
FieldTable<TableFields> tableFields() { return kTables; }
FieldTable<ScrollBarFields> scrollBarFields() { return kScrollBars; }
FieldTable<CursorFields> cursorFields() { return kCursor; }
FieldTable<BorderFields> borderFields() { return kBorder; }

}  // namespace quillbrook
