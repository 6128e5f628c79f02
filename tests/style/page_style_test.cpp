/*
 * Checks byte for byte the CSS that generatePageStyleCode and generateTodayPageStyleCode write
 * from PageStyleSettings, with one parameterised test per builder. Each Case starts from default
 * settings, applies its setter, and compares the result against an expected string built from the
 * fragments below. A change in spacing or selector order therefore shows here as a mismatch. The
 * cases pin down when each rule is written at all: the text rule needs Text Color, the link rule
 * Link Color, and the hover rule both. They also show how each builder treats a greyed check,
 * value 2.
 */
#include "style/page_style.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillbrook {
namespace {

// Fragments of the older page's output; its tag is Style with a capital S, unlike the lower-case
// tag of the newer page.
const std::string kOpen = "<Style type=\"text/css\"> ";
const std::string kTable = "Table, Td{ background-color:transparent; }";
const std::string kClose =
    " </Style> <br><br> This page was edited with <a "
    "href=\"http://www.myspace.com/quillbrook\">Quillbrook</a><br><br>";
// Start of the text rule up to its colour; the colour and the other properties are appended per
// case.
const std::string kTextRule =
    " body, div, p, strong, td, .text, .blacktext10, .blacktext12, a.searchlinkSmall, "
    "a.searchlinkSmall:link, a.searchlinkSmall:visited{ color:";
const std::string kLinkRule =
    "a, a:link, a:visited, a.navbar, a.navbar:link, a.navbar:visited, a.man, a.man:link, "
    "a.man:visited, a.redlink, a.redlink:visited{ color:";
const std::string kHoverRule =
    "a:hover, a:active, a.navbar:hover, a.navbar:active, a.man:hover, a.man:active, "
    "a.searchlinkSmall:hover, a.searchlinkSmall:active, a.redlink:hover, a.redlink:hover{ color:";
// Ends the rule after each font-family, including an empty one.
const std::string kFamilyTail = ", verdana, arial, sans-serif; } ";
// Defaults: no colour, no image.
const std::string kPlainBody = kOpen + "body {" + "} " + kTable;

struct Case {
    const char* name;
    // Applied to default settings by built.
    std::function<void(PageStyleSettings&)> set;
    std::string expected;
};

// Lets gtest print a failing parameter by its name instead of its contents.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The code a builder writes for the case's settings.
std::string built(std::string (*build)(const PageStyleSettings&), const Case& c) {
    // Starting from defaults lets each case state only the fields it changes; the builder is
    // passed as a plain function pointer so both suites share this helper.
    PageStyleSettings s;
    c.set(s);
    return build(s);
}

class PageStyleCode : public ::testing::TestWithParam<Case> {};

TEST_P(PageStyleCode, MatchesByteForByte) {
    EXPECT_EQ(built(generatePageStyleCode, GetParam()), GetParam().expected);
}

// On the older page, body is written as "body {" with nothing inside when neither BGC nor Text1 is
// set. Any non-empty BGC adds background-color. The image properties appear only when Text1 is
// set, in the order position, attachment, repeat, taken from Combo1, Combo3 and Combo2.
const Case kCases[] = {
    {"Defaults", [](PageStyleSettings&) {}, kPlainBody + kClose},
    {"ColoursOnly",
     [](PageStyleSettings& s) {
         s.BGC = "000000";
         s.Text2 = "FFFFFF";
     },
     kOpen + "body{ background-color:000000; " + "} " + kTable + kTextRule +
         "FFFFFF; font-weight:normal; font-style:normal;  font-family:Normal" + kFamilyTail +
         kClose},
    {"ImageOnly", [](PageStyleSettings& s) { s.Text1 = "bg.jpg"; },
     kOpen + "body {" +
         "background-image:url(bg.jpg); background-position:Top Left; "
         "background-attachment:fixed; background-repeat:no-repeat; }" +
         kTable + kClose},
    {"ColourAndImageTogether",
     [](PageStyleSettings& s) {
         s.BGC = "FF0066";
         s.Text1 = "a b.png";
         s.Combo1 = "Center";
         s.Combo2 = "repeat-x";
         s.Combo3 = "scroll";
     },
     kOpen +
         "body{ background-color:FF0066; background-image:url(a b.png); "
         "background-position:Center; background-attachment:scroll; "
         "background-repeat:repeat-x; }" +
         kTable + kClose},
    {"ItalicCrossedOutLinkCrossesOut",
     [](PageStyleSettings& s) {
         // Link checks: Check5 crosses out, Check6 makes italic, Check7 underlines and Check8
         // makes bold. The link rule always writes font-size, even Normal, and takes its family
         // from Combo8.
         s.Text3 = "FF0066";
         s.Combo6 = "8pt";
         s.Combo8 = "Arial";
         s.Check6 = 1;
         s.Check5 = 1;
     },
     kPlainBody + kLinkRule +
         "FF0066; font-size:8pt; font-weight:normal; font-style:italic; "
         "text-decoration:line-through; font-family:Arial" +
         kFamilyTail + kClose},
    {"AllTextStylesWithLowerCaseNormalFont",
     [](PageStyleSettings& s) {
         s.Text2 = "FFFFFF";
         s.Combo5 = "normal";
         s.Combo4 = "12pt";
         // Text checks: Check1 bold, Check2 underline, Check3 italic, Check4 crossed out. A
         // lower-case normal font drops font-family and its tail, so the rule closes right after
         // font-style, while the default Normal is written as a family name.
         s.Check1 = s.Check2 = s.Check3 = s.Check4 = 1;
     },
     kPlainBody + kTextRule +
         "FFFFFF; font-size:12pt; font-weight:bold; text-decoration:underline line-through; "
         "font-style:italic; }" +
         kClose},
    {"TextCrossedOutAlone",
     [](PageStyleSettings& s) {
         s.Text2 = "000000";
         s.Check4 = 1;
     },
     kPlainBody + kTextRule +
         "000000; font-weight:normal; text-decoration:line-through; font-style:normal;  "
         "font-family:Normal" +
         kFamilyTail + kClose},
    {"TextUnderlinedAlone",
     [](PageStyleSettings& s) {
         s.Text2 = "000000";
         s.Check2 = 1;
         s.Combo4 = "normal";  // only the exact "Normal" leaves the size out
     },
     kPlainBody + kTextRule +
         "000000; font-size:normal; font-weight:normal; text-decoration:underline; "
         "font-style:normal;  font-family:Normal" +
         kFamilyTail + kClose},
    {"EmptiedCombosWithTextColour",
     [](PageStyleSettings& s) {
         // Emptied combos give an empty font-size, because only the exact Normal leaves the size
         // out, and an empty family still followed by the fallback fonts.
         s = PageStyleSettings::emptied();
         s.Text2 = "FFFFFF";
     },
     kPlainBody + kTextRule +
         "FFFFFF; font-size:; font-weight:normal; font-style:normal;  font-family:" + kFamilyTail +
         kClose},
    {"HoverWithoutLinkColourWritesNoLinkRules",
     [](PageStyleSettings& s) {
         // Without Link Color neither the link rule nor the hover rule is written, whatever Text4
         // and the hover checks hold.
         s.Text4 = "00FF00";
         s.Check12 = s.Check11 = 1;
     },
     kPlainBody + kClose},
    {"LinkUnderlinedAndCrossedOut",
     [](PageStyleSettings& s) {
         s.Text3 = "0000FF";
         s.Check7 = 1;
         // When both are set, underline is written before line-through.
         s.Check5 = 1;
         s.Check8 = 1;
     },
     kPlainBody + kLinkRule +
         "0000FF; font-size:Normal; font-weight:bold; text-decoration:underline line-through; "
         "font-style:normal; font-family:Normal" +
         kFamilyTail + kClose},
    {"LinkUnderlinedOnly",
     [](PageStyleSettings& s) {
         s.Text3 = "0000FF";
         s.Check7 = 1;
     },
     kPlainBody + kLinkRule +
         "0000FF; font-size:Normal; font-weight:normal; text-decoration:underline; "
         "font-style:normal; font-family:Normal" +
         kFamilyTail + kClose},
    {"HoverRuleTakesLinkFontAndItsOwnStyles",
     [](PageStyleSettings& s) {
         // The hover rule takes its size from Combo7 but its family from Combo8, the link family.
         // Hover checks are Check9 crossed out, Check10 italic, Check11 underline and Check12
         // bold.
         s.Text3 = "111111";
         s.Text4 = "222222";
         s.Combo7 = "14pt";
         s.Combo8 = "Georgia";
         s.Check12 = s.Check11 = s.Check10 = 1;
     },
     kPlainBody + kLinkRule +
         "111111; font-size:Normal; font-weight:normal; font-style:normal; font-family:Georgia" +
         kFamilyTail + kHoverRule +
         "222222; font-size:14pt; font-weight:bold; text-decoration:underline; "
         "font-style:italic; font-family:Georgia" +
         kFamilyTail + kClose},
    {"HoverCrossedOutAlone",
     [](PageStyleSettings& s) {
         s.Text3 = "111111";
         s.Text4 = "222222";
         s.Check9 = 1;
     },
     kPlainBody + kLinkRule +
         "111111; font-size:Normal; font-weight:normal; font-style:normal; font-family:Normal" +
         kFamilyTail + kHoverRule +
         "222222; font-size:Normal; font-weight:normal; font-style:normal; "
         "text-decoration:line-through; font-family:Normal" +
         kFamilyTail + kClose},
    // A greyed check (2, only from a file) is "not checked" in the text rule and writes
    // neither of its fragments in the link and hover rules.
    {"GreyedChecks",
     [](PageStyleSettings& s) {
         s.Text2 = "T";
         s.Text3 = "L";
         s.Text4 = "H";
         // checks() hands out pointers into the settings, so this sets all twelve checks in place.
         for (int* check : s.checks()) *check = 2;
     },
     kPlainBody + kTextRule + "T; font-weight:normal; font-style:normal;  font-family:Normal" +
         kFamilyTail + kLinkRule + "L; font-size:Normal; ; font-family:Normal" + kFamilyTail +
         kHoverRule + "H; font-size:Normal; ; font-family:Normal" + kFamilyTail + kClose},
    {"FieldTextsPassUnchanged",
     [](PageStyleSettings& s) {
         s.BGC = " ";
         // Field texts go into the code unescaped, and a BGC of a single space still counts as
         // set.
         s.Text2 = "<b>\"&amp;";
     },
     kOpen + "body{ background-color: ; } " + kTable + kTextRule +
         "<b>\"&amp;; font-weight:normal; font-style:normal;  font-family:Normal" + kFamilyTail +
         kClose},
};

INSTANTIATE_TEST_SUITE_P(Cases, PageStyleCode, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Defaults hold the three background choices, and Normal in texts()[8] to texts()[12] (5 + i for i
// from 3 to 7). emptied() sets every text to empty and every check to 0.
TEST(PageStyleSettings, DefaultsAndEmptied) {
    const PageStyleSettings defaults;
    EXPECT_EQ(defaults.Combo1, "Top Left");
    EXPECT_EQ(defaults.Combo2, "no-repeat");
    EXPECT_EQ(defaults.Combo3, "fixed");
    for (std::size_t i = 3; i < 8; ++i) EXPECT_EQ(*defaults.texts()[5 + i], "Normal");
    const PageStyleSettings emptied = PageStyleSettings::emptied();
    for (const std::string* text : emptied.texts()) EXPECT_EQ(*text, "");
    for (const int* check : emptied.checks()) EXPECT_EQ(*check, 0);
}

// --- Today's page -------------------------------------------------------------------------

const std::string kTodayOpen = "<style type=\"text/css\"> ";
// The cell rule is written on every build of the newer page, even with default settings.
const std::string kTodayCells =
    ".profile .details-table td, .profile .comments-table td{ background-color:transparent; } ";
const std::string kTodayClose =
    "</style> <br><br> This page was edited with <a "
    "href=\"http://www.myspace.com/quillbrook\">Quillbrook</a><br><br>";
const std::string kTodayText =
    "body, main, div, p, td, .profile .contact .f-row, .profile .url-info p, "
    ".profile .blurbs .section p, .profile .friends .person p{ color:";
const std::string kTodayLinks =
    "a, a:link, a:visited, .profile a, .profile a:link, .profile a:visited{ color:";
const std::string kTodayHover = "a:hover, a:active, .profile a:hover, .profile a:active{ color:";
// Tail of a newer-page rule when no size, family or decoration is written and the bold and italic
// checks are 0.
const std::string kPlain = "font-weight:normal; font-style:normal; } ";

class TodayPageStyleCode : public ::testing::TestWithParam<Case> {};

TEST_P(TodayPageStyleCode, MatchesByteForByte) {
    EXPECT_EQ(built(generateTodayPageStyleCode, GetParam()), GetParam().expected);
}

// On the newer page, six hex digits gain a leading #, while names and values already starting with
// # stay as typed. main takes the background colour unless Text1 sets an image, in which case it
// is transparent. A size or font of Normal or empty writes nothing, and a greyed check writes
// nothing either.
const Case kTodayCases[] = {
    {"Defaults", [](PageStyleSettings&) {}, kTodayOpen + kTodayCells + kTodayClose},
    {"ColoursGetAHashAndTheMainColumnTakesTheBackground",
     [](PageStyleSettings& s) {
         s.BGC = "000000";
         s.Text2 = "FFFFFF";
     },
     kTodayOpen + "body{ background-color:#000000; } main{ background-color:#000000; } " +
         kTodayCells + kTodayText + "#FFFFFF; " + kPlain + kTodayClose},
    {"ColourNamesStayAsTyped",
     [](PageStyleSettings& s) {
         s.BGC = "black";
         s.Text3 = "#ff0066";
     },
     kTodayOpen + "body{ background-color:black; } main{ background-color:black; } " + kTodayCells +
         kTodayLinks + "#ff0066; " + kPlain + kTodayClose},
    {"AnImageShowsThroughTheMainColumn",
     [](PageStyleSettings& s) {
         s.BGC = "FF0066";
         s.Text1 = "bg.jpg";
         s.Combo2 = "repeat";
         s.Combo3 = "scroll";
     },
     kTodayOpen +
         "body{ background-color:#FF0066; background-image:url(bg.jpg); "
         "background-position:Top Left; background-attachment:scroll; background-repeat:repeat; "
         "} main{ background-color:transparent; } " +
         kTodayCells + kTodayClose},
    {"SizeFontAndEveryTextCheck",
     [](PageStyleSettings& s) {
         s.Text2 = "333333";
         s.Combo4 = "12pt";
         s.Combo5 = "Georgia";
         s.Check1 = s.Check2 = s.Check3 = s.Check4 = 1;
     },
     kTodayOpen + kTodayCells + kTodayText +
         "#333333; font-size:12pt; font-weight:bold; text-decoration:underline line-through; "
         "font-style:italic; font-family:Georgia, verdana, arial, sans-serif; } " +
         kTodayClose},
    {"GreyedChecksLeaveTheSitesLook",
     [](PageStyleSettings& s) {
         s.Text2 = "333333";
         s.Check1 = s.Check3 = 2;
         s.Check4 = 1;
     },
     kTodayOpen + kTodayCells + kTodayText + "#333333; text-decoration:line-through; } " +
         kTodayClose},
    {"LinkAndHoverWithTheirOwnChecks",
     [](PageStyleSettings& s) {
         s.Text3 = "0000FF";
         s.Text4 = "FF0000";
         s.Combo6 = "10pt";
         s.Combo7 = "14pt";
         s.Combo8 = "Arial";
         s.Check5 = 1;   // link crossed out
         s.Check7 = 1;   // link underlined
         s.Check12 = 1;  // hover bold
         s.Check10 = 2;  // hover italic greyed
     },
     kTodayOpen + kTodayCells + kTodayLinks +
         "#0000FF; font-size:10pt; font-weight:normal; text-decoration:underline "
         "line-through; font-style:normal; font-family:Arial, verdana, arial, sans-serif; } " +
         kTodayHover +
         "#FF0000; font-size:14pt; font-weight:bold; font-family:Arial, verdana, arial, "
         "sans-serif; } " +
         kTodayClose},
    {"HoverNeedsALinkColourAsOnTheOldPage", [](PageStyleSettings& s) { s.Text4 = "FF0000"; },
     kTodayOpen + kTodayCells + kTodayClose},
    {"EmptiedCombosWriteNothing",
     [](PageStyleSettings& s) {
         // Unlike the older page, empty combos here write no font-size or font-family at all.
         s = PageStyleSettings::emptied();
         s.Text2 = "abcdef";
     },
     kTodayOpen + kTodayCells + kTodayText + "#abcdef; " + kPlain + kTodayClose},
};

// Names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(Cases, TodayPageStyleCode, ::testing::ValuesIn(kTodayCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillbrook
