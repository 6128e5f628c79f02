#pragma once

#include <vector>

#include "common/contrast.h"
#include "falling_text/falling_text_fields.h"

namespace quillbrook {

// The falling text's colour on the page background it falls over, where it reads poorly.
std::vector<ColourOnColour> fallingTextContrast(const FallingTextFields& f,
                                                const FieldColour& background);

}  // namespace quillbrook
