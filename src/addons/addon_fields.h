#pragma once

#include <string>

#include "addons/scroll_bar_code.h"
#include "addons/snippet_code.h"
#include "addons/table_code.h"
#include "common/field_table.h"

namespace quillbrook {

// The field of the "Cursor" window.
struct CursorFields {
    std::string Text1{};  // cursor number
};

// The fields of the "Border" window.
struct BorderFields {
    std::string Text1{};           // Thickness
    std::string colour = "White";  // the option chosen when the window opens
};

FieldTable<MusicFields> musicFields();
FieldTable<PictureFields> pictureFields();
FieldTable<TableFields> tableFields();
FieldTable<ScrollBarFields> scrollBarFields();
FieldTable<CursorFields> cursorFields();
FieldTable<BorderFields> borderFields();

}  // namespace quillbrook
