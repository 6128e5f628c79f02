/*
 * Tests pageStyleContrast, which measures text, links and hovered links against the background
 * behind them and reports each pair below its threshold. Settings are built by field name through
 * setFieldText. The result is rendered by poorPairsText as one line per poor pair: the group, the
 * foreground on background captions, the ratio, and the needed ratio in brackets. The cases tie
 * measurement to the style code actually written. Pairs whose rule is not written, or whose colour
 * does not parse, are skipped. Large text, such as 18pt or bold 14pt, needs 3 instead of 4.5.
 */
#include "style/page_style_contrast.h"

#include <gtest/gtest.h>

#include <map>

#include "poor_pairs.h"
#include "style/page_style_fields.h"

namespace quillbrook {
namespace {

using testing::poorPairsText;

// Used as the background when Background Color is empty, where the caption becomes Page
// Background.
const std::string kPageBackground = "#e5e5e5";

// The main window's start values with the fields named set, as the window would hold them.
PageStyleSettings with(const std::map<std::string, std::string>& fields) {
    PageStyleSettings s;
    for (const auto& [name, text] : fields)
        setFieldText(s, fieldNamed(pageStyleFields(), name), text);
    return s;
}

struct Case {
    const char* what;
    std::map<std::string, std::string> fields;
    // Expected poorPairsText output; an empty string means no pair falls short.
    const char* poor;
};

void expectCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // c.what labels a failing case, since all cases run inside one test.
        EXPECT_EQ(poorPairsText(pageStyleContrast(with(c.fields), kPageBackground)), c.poor)
            << c.what;
    }
}

TEST(PageStyleContrast, MeasuresTextAndLinksOnTheBackgroundBehindThem) {
    // Yellow on white shows as 1, and with no Background Color the white text is measured against
    // #e5e5e5, giving 1.2. A colour that does not parse, such as url(sky.png) or whit, drops the
    // pair rather than failing it. Hover is only measured when a Link Color exists, because
    // without one no hover rule is written.
    expectCases({
        {"start values", {}, ""},
        {"yellow text on white",
         {{"BGC", "FFFFFF"}, {"Text2", "FFFF00"}},
         "Text on the background: Text Color on Background Color: 1 (4.5)\n"},
        {"dark blue links on black",
         {{"BGC", "black"}, {"Text2", "white"}, {"Text3", "#000099"}, {"Text4", "#ffff00"}},
         "Links on the background: Link Color on Background Color: 1.4 (4.5)\n"},
        {"every pair poor",
         {{"BGC", "#000"}, {"Text2", "#222"}, {"Text3", "Navy"}, {"Text4", "maroon"}},
         "Text on the background: Text Color on Background Color: 1.3 (4.5)\n"
         "Links on the background: Link Color on Background Color: 1.3 (4.5)\n"
         "Link hover on the background: Link Hover Color on Background Color: 1.9 (4.5)\n"},
        {"no Background Color: the page's own",
         {{"Text2", "white"}, {"Text3", "000000"}},
         "Text on the background: Text Color on Page Background: 1.2 (4.5)\n"},
        {"a Background Color that is no colour is not measured",
         {{"BGC", "url(sky.png)"}, {"Text2", "white"}},
         ""},
        {"a Text Color that is no colour is not measured",
         {{"BGC", "white"}, {"Text2", "whit"}},
         ""},
        {"without Link Color the code writes no hover rule",
         {{"BGC", "white"}, {"Text4", "white"}},
         ""},
    });
}

// #777777 on white is 4.48:1: too little for ordinary text, enough for large text.
TEST(PageStyleContrast, LargeTextNeedsThreeToOne) {
    const std::map<std::string, std::string> grey = {{"BGC", "white"}, {"Text2", "#777"}};
    // Copies the base fields and adds more; map insert leaves any key already present unchanged,
    // so more can only add fields.
    auto plus = [](std::map<std::string, std::string> fields,
                   const std::map<std::string, std::string>& more) {
        fields.insert(more.begin(), more.end());
        return fields;
    };
    // The 4.48 ratio is printed as 4.4, not rounded to 4.5, so the shown value stays below the
    // bracketed threshold.
    const char* const greyPoor =
        "Text on the background: Text Color on Background Color: 4.4 (4.5)\n";
    const char* const linkPoor =
        "Links on the background: Link Color on Background Color: 4.4 (4.5)\n";
    // Check1 set to 2 counts as not bold because the text rule writes font-weight:normal for it.
    // Links of Normal size take the text's 24pt only when Text Color makes the text rule exist. A
    // greyed hover Bold (Check12 set to 2) writes no weight, so hovered links keep the links' bold
    // from Check8 and at 14pt count as large. Check12 set to 0 writes normal weight instead.
    expectCases({
        {"18pt", plus(grey, {{"Combo4", "18pt"}}), ""},
        {"18pt but lighter",
         {{"BGC", "white"}, {"Text2", "#999"}, {"Combo4", "18pt"}},
         "Text on the background: Text Color on Background Color: 2.8 (3)\n"},
        {"bold 14pt", plus(grey, {{"Combo4", "14pt"}, {"Check1", "1"}}), ""},
        {"14pt, not bold", plus(grey, {{"Combo4", "14pt"}}), greyPoor},
        {"14pt, Bold greyed: the code writes normal weight",
         plus(grey, {{"Combo4", "14pt"}, {"Check1", "2"}}), greyPoor},
        {"links of Normal size take the text's size",
         {{"BGC", "white"}, {"Text2", "black"}, {"Combo4", "24pt"}, {"Text3", "#777"}},
         ""},
        {"links of their own smaller size",
         {{"BGC", "white"},
          {"Text2", "black"},
          {"Combo4", "24pt"},
          {"Text3", "#777"},
          {"Combo6", "10pt"}},
         linkPoor},
        {"without Text Color the text's size is not written",
         {{"BGC", "white"}, {"Combo4", "24pt"}, {"Text3", "#777"}},
         linkPoor},
        {"hovered links keep the links' bold where their own Bold is greyed",
         {{"BGC", "white"},
          {"Text3", "#777"},
          {"Combo6", "14pt"},
          {"Check8", "1"},
          {"Text4", "#777"},
          {"Check12", "2"}},
         ""},
        {"hovered links not bold",
         {{"BGC", "white"},
          {"Text3", "#777"},
          {"Combo6", "14pt"},
          {"Check8", "1"},
          {"Text4", "#777"},
          {"Check12", "0"}},
         "Link hover on the background: Link Hover Color on Background Color: 4.4 (4.5)\n"},
    });
}

// pageText gives the text colour with its caption and a large flag; backgroundBehind gives the
// background in use with its caption.
TEST(PageStyleContrast, PageTextAndItsBackgroundForTheOtherWindows) {
    PageStyleSettings s;
    EXPECT_EQ(pageText(s).colour.colour, "");
    EXPECT_EQ(backgroundBehind(s, kPageBackground).caption, "Page Background");
    EXPECT_EQ(backgroundBehind(s, kPageBackground).colour, kPageBackground);
    // BGC is returned exactly as typed, without a hash; 36pt text counts as large, while 12pt does
    // not.
    s = with({{"BGC", "000099"}, {"Text2", "silver"}, {"Combo4", "36pt"}});
    EXPECT_EQ(backgroundBehind(s, kPageBackground).caption, "Background Color");
    EXPECT_EQ(backgroundBehind(s, kPageBackground).colour, "000099");
    EXPECT_EQ(pageText(s).colour.caption, "Text Color");
    EXPECT_EQ(pageText(s).colour.colour, "silver");
    EXPECT_TRUE(pageText(s).large);
    s.Combo4 = "12pt";
    EXPECT_FALSE(pageText(s).large);
}

}  // namespace
}  // namespace quillbrook
