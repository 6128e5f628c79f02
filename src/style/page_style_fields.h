#pragma once

#include "common/field_table.h"
#include "style/page_style.h"

namespace quillbrook {

// The main window's 25 fields, as the window shows them: top to bottom, left to right.
FieldTable<PageStyleSettings> pageStyleFields();

}  // namespace quillbrook
