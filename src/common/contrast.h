#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/css_colour.h"
#include "common/field_table.h"

namespace quillbrook {

// The WCAG 2 measures: the lowest contrast ratio that reads well for ordinary text, and for
// large text and the parts of a page that are no text (scroll bars).
inline constexpr double kTextMeasure = 4.5;
inline constexpr double kLargeTextMeasure = 3.0;
inline constexpr double kPartMeasure = 3.0;

// WCAG 2 relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(Rgb colour);
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 for equal colours, 21 for black on white.
double contrastRatio(Rgb a, Rgb b);
// A ratio as shown: rounded down to one decimal, the decimal left out when it is 0 ("4.4",
// "3", "21"), so that a ratio shown never reads better than it is.
std::string ratioText(double ratio);

// A colour as typed in a field, and the caption of that field.
struct FieldColour {
    std::string caption;
    std::string colour;
};

// The colour typed in a window's field, named by the field's caption.
template <class Record>
FieldColour fieldColour(FieldTable<Record> table, const char* name, const std::string& colour) {
    return {std::string(fieldNamed(table, name).caption), colour};
}

// Text or a page part in one colour standing on another.
struct ColourOnColour {
    std::string what;        // how the window's note names it: "Text on the background"
    std::string foreground;  // the caption of the field the colour comes from: "Text Color"
    std::string background;  // likewise for what it stands on: "Background Color"
    double ratio = 1;
    double measure = kTextMeasure;
};

// The pair named what (as the note names it), when both texts read as colours and their ratio
// is below the measure.
std::optional<ColourOnColour> belowMeasure(std::string what, const FieldColour& colour,
                                           const FieldColour& on, double measure);
// The pairs that were found below their measure, in the order given.
std::vector<ColourOnColour> poorPairs(std::initializer_list<std::optional<ColourOnColour>> pairs);

// The window's one-line note: "Text on the background: contrast 1.6:1, hard to read (4.5:1
// or more reads well)".
std::string readabilityNote(const ColourOnColour& pair);

// The page text, as far as a pair needs it: its colour and whether it is large text
// (18 pt and above, or bold at 14 pt and above), which reads well at the lower measure.
struct TextLook {
    FieldColour colour;
    bool large = false;
    double measure() const { return large ? kLargeTextMeasure : kTextMeasure; }
};

// Whether text of the CSS font size written ("14pt", "24px", "x-large") and weight is large
// text. A size that is no CSS length ("Normal") or is relative to the page ("120%") is not.
bool isLargeText(const std::string& fontSize, bool bold);

}  // namespace quillbrook
