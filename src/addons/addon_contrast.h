#pragma once

#include <vector>

#include "addons/scroll_bar_code.h"
#include "addons/table_code.h"
#include "common/contrast.h"

namespace quillbrook {

// Face Color on Track Color, where it is hard to see (scroll bars are no text: 3:1).
std::vector<ColourOnColour> scrollBarContrast(const ScrollBarFields& f);

// The page text (as the main window sets it) on the tables' Background Color, where both are
// known and the text reads poorly.
std::vector<ColourOnColour> tableContrast(const TableFields& f, const TextLook& pageText);

}  // namespace quillbrook
