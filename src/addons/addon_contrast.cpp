/*
 * Lists the colour pairs on the add-on windows that read poorly. Each pair is measured by
 * belowMeasure, with field colours resolved through fieldColour, and poorPairs keeps the ones that
 * fall short.
 */
#include "addons/addon_contrast.h"

#include "addons/addon_fields.h"

namespace quillbrook {

// The face colour is measured on the track colour against kPartMeasure.
std::vector<ColourOnColour> scrollBarContrast(const ScrollBarFields& f) {
    return poorPairs({belowMeasure(
        "Scroll bar face on the track", fieldColour(scrollBarFields(), "Text3", f.Text3),
        fieldColour(scrollBarFields(), "Text1", f.Text1), kPartMeasure)});
}

std::vector<ColourOnColour> tableContrast(const TableFields& f, const TextLook& pageText) {
    // The page text colour is measured on the tables' background colour against the text's own
    // measure.
    return poorPairs({belowMeasure("Page text on the tables", pageText.colour,
                                   fieldColour(tableFields(), "BGC", f.BGC), pageText.measure())});
}

}  // namespace quillbrook
