/*
 * Rates the falling text's chosen colour against the page background and returns the pair if
 * poorPairs keeps it.
 */
#include "falling_text/falling_text_contrast.h"

#include "common/colour_options.h"

namespace quillbrook {

std::vector<ColourOnColour> fallingTextContrast(const FallingTextFields& f,
                                                const FieldColour& background) {
    // Only colourIndex is read from f.
    const FieldColour colour =
        fieldColour(fallingTextFields(), "colorIndex", kColourOptions.at(f.colourIndex));
    return poorPairs(
        {belowMeasure("Falling text on the background", colour, background, kTextMeasure)});
}

}  // namespace quillbrook
