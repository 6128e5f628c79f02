#pragma once

#include <string>
#include <vector>

#include "common/contrast.h"
#include "style/page_style.h"

namespace quillbrook {

// What the page's text stands on: Background Color, or where that is empty the page's own
// background (pageBackground, which the kind of profile page decides).
FieldColour backgroundBehind(const PageStyleSettings& s, const std::string& pageBackground);

// The page text as the page style code sets it: Text Color (empty when none is set) and
// whether Font Size and Bold make it large text.
TextLook pageText(const PageStyleSettings& s);

// Text Color, Link Color and Link Hover Color where they read poorly on the background behind
// them, each at the measure its size and weight call for, in that order.
std::vector<ColourOnColour> pageStyleContrast(const PageStyleSettings& s,
                                              const std::string& pageBackground);

}  // namespace quillbrook
