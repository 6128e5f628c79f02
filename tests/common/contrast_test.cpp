/*
 * Tests the colour reading and readability helpers. readCssColour takes three or six hex digits
 * with or without a hash, and CSS colour names in any case, ignoring surrounding whitespace.
 * relativeLuminance and contrastRatio are checked against known ratios, and ratioText against
 * rounding down to one decimal. belowMeasure reports a pair only when both texts are colours and
 * their ratio falls short of a measure, and readabilityNote turns that report into a sentence.
 * isLargeText decides which font sizes count as large text.
 */
#include "common/contrast.h"

#include <gtest/gtest.h>

#include <string>

#include "common/css_colour.h"

namespace quillbrook {
namespace {

// Reads a colour the test expects to be valid; for unreadable text it records a failure and
// returns a default Rgb, so the comparison that follows still runs.
Rgb colour(const char* text) {
    const std::optional<Rgb> read = readCssColour(text);
    EXPECT_TRUE(read.has_value()) << text;
    return read.value_or(Rgb{});
}

TEST(CssColour, ReadsTheFormsTheCodeWrites) {
    const std::pair<const char*, Rgb> cases[] = {
        {"#FF0066", {255, 0, 102}},
        {"ff0066", {255, 0, 102}},
        {"#f06", {255, 0, 102}},
        {"F06", {255, 0, 102}},
        {" #AbC ", {170, 187, 204}},
        {"000000", {0, 0, 0}},
        {"red", {255, 0, 0}},
        {"RED", {255, 0, 0}},
        {"Navy", {0, 0, 128}},
        {"LightGoldenRodYellow", {250, 250, 210}},
        {"rebeccapurple", {102, 51, 153}},
        {"grey", {128, 128, 128}},
        {"darkslategray", {47, 79, 79}},
        {"\tyellowgreen", {154, 205, 50}},
    };
    for (const auto& [text, rgb] : cases) EXPECT_EQ(colour(text), rgb) << text;
}

TEST(CssColour, LeavesAnyOtherTextUnread) {
    // Wrong digit counts, a doubled hash, non-hex digits, alpha or functional forms, trailing
    // characters, keywords that are not colours, and unknown or combined names must all be
    // refused.
    for (const char* text : {"", " ", "#", "##fff", "#ff00", "ff006", "ff00660", "#ff0066ff",
                             "#gg0000", "ggg", "transparent", "rgb(0, 0, 0)", "red blue",
                             "#ff0066;", "light blue", "redd", "0x00ff00", "inherit"}) {
        EXPECT_FALSE(readCssColour(text).has_value()) << "'" << text << "'";
    }
}

// The table must hold 148 names made only of lower-case letters in strictly increasing order,
// which also rules out duplicates, and each entry must read back through readCssColour to its own
// value.
TEST(CssColour, NamesAreLowerCaseAndSortedForTheSearch) {
    const auto names = cssColourNames();
    EXPECT_EQ(names.size(), 148u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = names[i].name;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
        if (i > 0) {
            EXPECT_LT(std::string(names[i - 1].name), name);
        }
        EXPECT_EQ(readCssColour(name), names[i].colour) << name;
    }
}

// Published WCAG 2 figures: black on white is 21:1; #767676 is the lightest grey that reads
// well on white (4.54:1) and #777777 just fails (4.48:1); pure red on white is 3.998:1.
TEST(Contrast, MatchesPublishedRatios) {
    EXPECT_DOUBLE_EQ(relativeLuminance(colour("black")), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(colour("white")), 1.0);
    EXPECT_DOUBLE_EQ(contrastRatio(colour("000"), colour("fff")), 21.0);
    // Swapping the two colours gives the same ratio, so callers need not pass the lighter one
    // first.
    EXPECT_DOUBLE_EQ(contrastRatio(colour("fff"), colour("000")), 21.0);
    // Identical colours give 1, the lowest ratio possible.
    EXPECT_DOUBLE_EQ(contrastRatio(colour("#336699"), colour("#336699")), 1.0);
    EXPECT_NEAR(contrastRatio(colour("#767676"), colour("#ffffff")), 4.54, 0.005);
    EXPECT_NEAR(contrastRatio(colour("#777777"), colour("#ffffff")), 4.48, 0.005);
    EXPECT_NEAR(contrastRatio(colour("#ff0000"), colour("#ffffff")), 3.998, 0.0005);
    EXPECT_NEAR(contrastRatio(colour("#0000ff"), colour("#ffffff")), 8.59, 0.005);
}

// Ratios are cut down rather than rounded to nearest, so 4.4999 and 4.48, both below 4.5, show as
// 4.4, and 3.998 shows as 3.9 rather than 4. Whole results drop the decimal, so 21.0 shows as "21"
// and 12.04 as "12".
TEST(Contrast, ShowsRatiosRoundedDownToOneDecimal) {
    const std::pair<double, const char*> cases[] = {
        {21.0, "21"}, {4.5, "4.5"}, {4.4999, "4.4"}, {4.48, "4.4"}, {3.998, "3.9"},
        {3.0, "3"},   {1.07, "1"},  {1.0, "1"},      {8.59, "8.5"}, {12.04, "12"},
    };
    for (const auto& [ratio, text] : cases) EXPECT_EQ(ratioText(ratio), text) << ratio;
    // A ratio of exactly 4.5 that the arithmetic lands a hair below is still shown as 4.5.
    EXPECT_EQ(ratioText(0.45 / 0.1), "4.5");
}

TEST(Contrast, MeasuresAPairOnlyWhenBothAreColoursAndItReadsPoorly) {
    const FieldColour white{"Background Color", "FFFFFF"};
    // #777 on white measures about 4.48, under kTextMeasure's 4.5, so a report comes back carrying
    // both field names and both numbers; #767676 measures about 4.54 and passes.
    const auto grey =
        belowMeasure("Text on the background", {"Text Color", "#777"}, white, kTextMeasure);
    ASSERT_TRUE(grey.has_value());
    EXPECT_EQ(grey->what, "Text on the background");
    EXPECT_EQ(grey->foreground, "Text Color");
    EXPECT_EQ(grey->background, "Background Color");
    EXPECT_NEAR(grey->ratio, 4.48, 0.005);
    EXPECT_EQ(grey->measure, 4.5);
    // The same grey reads well as large text.
    EXPECT_FALSE(belowMeasure("x", {"Text Color", "#777"}, white, kLargeTextMeasure));
    EXPECT_FALSE(belowMeasure("x", {"Text Color", "#767676"}, white, kTextMeasure));
    // Text that is no colour is not measured, in front or behind.
    EXPECT_FALSE(belowMeasure("x", {"Text Color", "whitish"}, white, kTextMeasure));
    // An empty background text also counts as no colour, so the pair is not measured.
    EXPECT_FALSE(
        belowMeasure("x", {"Text Color", "FFFFFF"}, {"Background Color", ""}, kTextMeasure));
}

TEST(Contrast, NoteSaysTheRatioAndTheMeasure) {
    // The note shows the ratio through ratioText, here 1.6, and writes the measure the same way,
    // so it reads 4.5 in one note and 3 in the other, with no trailing zeros.
    const auto pair = belowMeasure("Text on the background", {"Text Color", "#C8C8C8"},
                                   {"Background Color", "#FFFFFF"}, kTextMeasure);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(readabilityNote(*pair),
              "Text on the background: contrast 1.6:1, hard to read (4.5:1 or more reads well)");
    // Colour names are measured too; kPartMeasure is the 3:1 measure used for parts other than
    // text.
    const auto face = belowMeasure("Scroll bar face on the track", {"Face Color", "silver"},
                                   {"Track Color", "white"}, kPartMeasure);
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(readabilityNote(*face),
              "Scroll bar face on the track: contrast 1.8:1, hard to read (3:1 or more reads "
              "well)");
}

// Sizes count as large at 18pt or more, or at 14pt or more when bold. The px cases agree with 1px
// being 0.75pt: 24px is 18pt, bold 19px is 14.25pt, and bold 18px is 13.5pt and falls short.
// x-large and larger keywords count, in any case, while large, percentages, em and bare numbers do
// not. Surrounding spaces are ignored, but a space inside the value is not accepted.
TEST(Contrast, LargeTextIsEighteenPointOrBoldFourteen) {
    struct Case {
        const char* size;
        bool bold;
        bool large;
    };
    const Case cases[] = {
        {"Normal", false, false}, {"Normal", true, false},  {"8pt", true, false},
        {"12pt", true, false},    {"14pt", false, false},   {"14pt", true, true},
        {"17.9pt", false, false}, {"18pt", false, true},    {"72pt", false, true},
        {"24px", false, true},    {"18px", true, false},    {"19px", true, true},
        {"large", true, false},   {"x-large", false, true}, {"XX-Large", false, true},
        {"120%", true, false},    {"2em", false, false},    {"18", false, false},
        {"", false, false},       {" 18pt ", false, true},  {"18 pt", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isLargeText(c.size, c.bold), c.large) << c.size << (c.bold ? " bold" : "");
    }
}

}  // namespace
}  // namespace quillbrook
