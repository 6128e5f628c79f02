/*
 * Checks the contrast reports of the scroll-bar and table add-ons through poorPairsText, with one
 * table of cases per report. Each case gives the input colours and the exact report text. An empty
 * string means no poor pair, as when a colour is blank or unreadable or the pair meets its ratio.
 */
#include "addons/addon_contrast.h"

#include <gtest/gtest.h>

#include "poor_pairs.h"

namespace quillbrook {
namespace {

using testing::poorPairsText;

TEST(ScrollBarContrast, FaceOnTrackNeedsThreeToOne) {
    struct Case {
        const char* track;
        const char* face;
        const char* poor;
    };
    // Ratios show to one decimal with the required value in brackets, 3 for face on track. "999"
    // without a hash is read as a colour, while "light grey" gives no report.
    const Case cases[] = {
        {"", "", ""},
        {"white", "", ""},
        {"", "silver", ""},
        {"white", "silver", "Scroll bar face on the track: Face Color on Track Color: 1.8 (3)\n"},
        {"gray", "#999", "Scroll bar face on the track: Face Color on Track Color: 1.3 (3)\n"},
        {"FFFFFF", "767676", ""},
        {"FFFFFF", "888888", ""},
        {"white", "999", "Scroll bar face on the track: Face Color on Track Color: 2.8 (3)\n"},
        {"white", "light grey", ""},
    };
    for (const Case& c : cases) {
        ScrollBarFields f;
        f.Text1 = c.track;
        f.Text3 = c.face;
        // Outline and arrow colours take no part.
        f.Text2 = c.face;
        f.Text4 = c.track;
        EXPECT_EQ(poorPairsText(scrollBarContrast(f)), c.poor) << c.face << " on " << c.track;
    }
}

TEST(TableContrast, PageTextOnTheTablesBackgroundWhereBothAreKnown) {
    const TextLook white{{"Text Color", "white"}, false};
    const TextLook grey{{"Text Color", "#777777"}, false};
    // The second field marks large text: the same grey that scores 4.4 against 4.5 gives no report
    // when it is true.
    const TextLook largeGrey{{"Text Color", "#777777"}, true};
    const TextLook none{};
    struct Case {
        const TextLook& text;
        const char* background;
        const char* poor;
    };
    const Case cases[] = {
        {white, "", ""},
        {none, "white", ""},
        {white, "#FFFFCC", "Page text on the tables: Text Color on Background Color: 1 (4.5)\n"},
        {white, "black", ""},
        {grey, "ffffff", "Page text on the tables: Text Color on Background Color: 4.4 (4.5)\n"},
        {largeGrey, "ffffff", ""},
    };
    for (const Case& c : cases) {
        TableFields f;
        f.BGC = c.background;
        f.Text2 = "FFFFFF";  // the border colour takes no part
        EXPECT_EQ(poorPairsText(tableContrast(f, c.text)), c.poor)
            << c.text.colour.colour << " on " << c.background;
    }
}

}  // namespace
}  // namespace quillbrook
