/*
 * Checks which colour choices the falling-text contrast check reports as too faint on a given
 * background, turning each finding into one string and comparing it with the expected text.
 */
#include "falling_text/falling_text_contrast.h"

#include <gtest/gtest.h>

namespace quillbrook {
namespace {

TEST(FallingTextContrast, ColourOnTheMainWindowsBackground) {
    struct Case {
        int colourIndex;
        FieldColour background;
        const char* poor;  // "foreground on background: ratio", or empty
    };
    const Case cases[] = {
        {0, {"Page Background", "#e5e5e5"}, "Colour on Page Background: 1.2"},
        {1, {"Page Background", "#e5e5e5"}, ""},
        {2, {"Background Color", "navy"}, "Colour on Background Color: 1.8"},
        {3, {"Background Color", "000000"}, "Colour on Background Color: 4"},
        {4, {"Background Color", "000000"}, ""},
        {0, {"Background Color", "no colour"}, ""},
    };
    // Each case yields at most one finding, so joining them with no separator gives either the one
    // expected line or the empty string; a background that is not a colour, like "no colour",
    // yields none.
    for (const Case& c : cases) {
        FallingTextFields f;
        f.colourIndex = c.colourIndex;
        const std::vector<ColourOnColour> poor = fallingTextContrast(f, c.background);
        std::string got;
        for (const ColourOnColour& p : poor) {
            EXPECT_EQ(p.what, "Falling text on the background");
            EXPECT_EQ(p.measure, kTextMeasure);
            got += p.foreground + " on " + p.background + ": " + ratioText(p.ratio);
        }
        EXPECT_EQ(got, c.poor) << c.colourIndex << " on " << c.background.colour;
    }
}

}  // namespace
}  // namespace quillbrook
