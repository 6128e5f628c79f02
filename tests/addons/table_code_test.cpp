/*
 * Checks two table style builders. generateTableCode writes one style block whose parts depend on
 * which fields are filled. The parts are a nested-table selector with the background colour,
 * opacity in three forms, a background image with position and tiling, border colour and style, a
 * border width, and an inner-table rule after a border colour. generateTodayTableCode styles the
 * profile boxes instead. It puts # before six-digit hex colours, writes only the standard opacity
 * property, and leaves empty parts out. The helpers below rebuild each part, so every case reads
 * as a sum of the pieces it expects.
 */
#include "addons/table_code.h"

#include <gtest/gtest.h>

namespace quillbrook {
namespace {

// The table builder's fragments.
const std::string kOpen = "<Style type=\"text/css\"> ";
const std::string kClose = "</Style>";
std::string selector(const std::string& colour) {
    // The selector carries no closing brace. A width fragment closes it, and without one the block
    // is left open, as the background-colour case shows.
    return "Table, Td{ } table table table{ background-color:" + colour + "; ";
}
// filter gets the text as typed, while both opacity properties get the converted fraction, so 50
// becomes 0.50.
std::string opacity(const std::string& typed, const std::string& written) {
    return "filter:" + typed + "; opacity:" + written + "; -moz-opacity:" + written + "; ";
}
std::string image(const std::string& url, const std::string& position, const std::string& tiling) {
    return "background-image:url(" + url + "); background-position:" + position +
           "; background-repeat:" + tiling + "; ";
}
std::string border(const std::string& colour, const std::string& style) {
    return "border-color:" + colour + "; border-style:" + style + "; ";
}
// Written when a border colour is set without a thickness, so the border draws at zero width.
const std::string kNoWidth = "border-width:0px; } ";
std::string width(const std::string& px) { return "border-width:" + px + "px; } "; }
// Comes only after a border colour and resets borders on deeper tables. A thickness alone does not
// bring it, as the first edge case shows.
const std::string kInnerTables =
    std::string(" table table table table, table table table td{ border-style:none;") + "} ";

struct TableCase {
    const char* what;
    // Field order is BGC background colour, Text1 opacity, Text3 image, Combo2 position, Combo3
    // tiling, Text2 border colour, Combo1 style, Text5 thickness. The designated initialisers
    // below must keep that order.
    TableFields fields;
    std::string expected;
};

TEST(TableCode, WorkedCases) {
    // An image with no chosen position or tiling gets Top Left and no-repeat, as the image case
    // shows.
    const TableCase cases[] = {
        {"nothing set", {}, kOpen + kClose},
        {"background colour leaves its block open",
         {.BGC = "FF0000"},
         kOpen + selector("FF0000") + kClose},
        {"background colour and thickness",
         {.BGC = "000000", .Text5 = "2"},
         kOpen + selector("000000") + width("2") + kClose},
        {"border colour and style: 0px width, no selector",
         {.Text2 = "FF0066", .Combo1 = "solid"},
         kOpen + border("FF0066", "solid") + kNoWidth + kInnerTables + kClose},
        {"border colour with an empty style",
         {.Text2 = "FF0066", .Text5 = "3"},
         kOpen + border("FF0066", "") + width("3") + kInnerTables + kClose},
        {"opacity", {.Text1 = "50"}, kOpen + opacity("50", "0.50") + kClose},
        {"image takes the start position and tiling",
         {.Text3 = "pic.gif"},
         kOpen + image("pic.gif", "Top Left", "no-repeat") + kClose},
        {"every field",
         {"000000", "50", "pic.gif", "Center Center", "repeat-x", "FFFFFF", "dotted", "3"},
         kOpen + selector("000000") + opacity("50", "0.50") +
             image("pic.gif", "Center Center", "repeat-x") + border("FFFFFF", "dotted") +
             width("3") + kInnerTables + kClose},
    };
    for (const TableCase& c : cases) {
        EXPECT_EQ(generateTableCode(c.fields), c.expected) << c.what;
    }
}

TEST(TableCode, EdgeCases) {
    // Each edge case pins one dependency. A thickness closes the brace even with no selector open.
    // Position, tiling and border style are dropped without the field they depend on. A single
    // space counts as a value.
    const TableCase cases[] = {
        {"a thickness without a border colour closes the brace but adds no inner rule",
         {.Text5 = "4"},
         kOpen + width("4") + kClose},
        {"a lone space is a background colour", {.BGC = " "}, kOpen + selector(" ") + kClose},
        {"position and tiling need an image address",
         {.Combo2 = "Bottom Right", .Combo3 = "repeat"},
         kOpen + kClose},
        {"own words and empty combo texts go out unchanged",
         {.Text3 = "a.png", .Combo2 = "middle", .Combo3 = "", .Text2 = "0", .Combo1 = "wavy"},
         kOpen + image("a.png", "middle", "") + border("0", "wavy") + kNoWidth + kInnerTables +
             kClose},
        {"the border style is left out without a border colour",
         {.Combo1 = "solid"},
         kOpen + kClose},
    };
    for (const TableCase& c : cases) {
        EXPECT_EQ(generateTableCode(c.fields), c.expected) << c.what;
    }
}

// Only one to three ASCII digits worth at most 100 are converted: they are read as a whole
// percentage and written with two decimals, so 7 gives 0.07 and 100 gives 1. Any other text is
// written as "0." followed by the text, so 101 gives 0.101.
TEST(TableCode, OpacityIsWrittenAsAFractionOfOne) {
    struct Case {
        std::string typed;
        std::string written;
    };
    const Case cases[] = {
        // Whole percentages of up to three digits.
        {"5", "0.05"},
        {"50", "0.50"},
        {"050", "0.50"},
        {"007", "0.07"},
        {"99", "0.99"},
        {"0", "0.00"},
        {"000", "0.00"},
        {"100", "1"},
        // Anything else keeps the old form.
        {"101", "0.101"},
        {"999", "0.999"},
        {"0100", "0.0100"},
        {"-5", "0.-5"},
        {" 5", "0. 5"},
        {"5 ", "0.5 "},
        {"5%", "0.5%"},
        {"half", "0.half"},
        {"\xEF\xBC\x95", "0.\xEF\xBC\x95"},  // a full-width 5 is not an ASCII digit
    };
    for (const Case& c : cases) {
        // "filter:" always takes the text as typed.
        EXPECT_EQ(generateTableCode({.Text1 = c.typed}),
                  kOpen + opacity(c.typed, c.written) + kClose)
            << "typed '" << c.typed << "'";
    }
}

// With 100, both opacity properties read 1 while filter keeps 100. The two spaces where the
// width's brace meets the inner-table rule must stay.
TEST(TableCode, EveryFieldInFull) {
    // One case spelled out whole, so a fault shared by the fragments above still shows.
    EXPECT_EQ(generateTableCode({"000000", "100", "pic.gif", "Center Center", "repeat-x", "FFFFFF",
                                 "dotted", "3"}),
              "<Style type=\"text/css\"> Table, Td{ } table table table{ "
              "background-color:000000; filter:100; opacity:1; -moz-opacity:1; "
              "background-image:url(pic.gif); background-position:Center Center; "
              "background-repeat:repeat-x; border-color:FFFFFF; border-style:dotted; "
              "border-width:3px; }  table table table table, table table table td{ "
              "border-style:none;} </Style>");
}

// --- Today's page -------------------------------------------------------------------------

TEST(TodayTableCode, StylesTheBoxesOfTodaysPage) {
    // Unlike the table block, the tag is lowercase and the boxes' rule appears only when a field
    // is set. With nothing set, the block is empty.
    const std::string open = "<style type=\"text/css\"> ";
    const std::string boxes =
        ".profile .contact, .profile .url-info, .profile .table-section, .profile .blurbs, "
        ".profile .friends{ ";
    const std::string close = "} </style>";
    // The every-field case fixes the output order: background, opacity, image, position, tiling,
    // border colour, style, width.
    const struct {
        const char* what;
        TableFields fields;
        std::string expected;
    } cases[] = {
        {"nothing set: an empty style block", {}, open + "</style>"},
        {"six hex digits get a #",
         {.BGC = "ff0066"},
         open + boxes + "background-color:#ff0066; " + close},
        {"a colour name stays", {.BGC = "navy"}, open + boxes + "background-color:navy; " + close},
        {"opacity alone, no old filter", {.Text1 = "5"}, open + boxes + "opacity:0.05; " + close},
        {"opacity of 100", {.Text1 = "100"}, open + boxes + "opacity:1; " + close},
        {"image with its position and tiling",
         {.Text3 = "p.gif", .Combo2 = "Center Center"},
         open + boxes +
             "background-image:url(p.gif); background-position:Center Center; "
             "background-repeat:no-repeat; " +
             close},
        {"border colour without thickness draws none",
         {.Text2 = "000000", .Combo1 = "solid"},
         open + boxes + "border-color:#000000; border-style:solid; border-width:0px; " + close},
        {"no border style chosen: none written",
         {.Text2 = "000000", .Text5 = "2"},
         open + boxes + "border-color:#000000; border-width:2px; " + close},
        {"thickness alone", {.Text5 = "4"}, open + boxes + "border-width:4px; " + close},
        {"every field",
         {"000000", "50", "pic.gif", "Top Left", "repeat-x", "FFFFFF", "dotted", "3"},
         open + boxes +
             "background-color:#000000; opacity:0.50; background-image:url(pic.gif); "
             "background-position:Top Left; background-repeat:repeat-x; border-color:#FFFFFF; "
             "border-style:dotted; border-width:3px; " +
             close},
    };
    // Each property ends in "; " and the rule closes once after the last one. A border colour
    // without a thickness still gets border-width:0px.
    for (const auto& c : cases) EXPECT_EQ(generateTodayTableCode(c.fields), c.expected) << c.what;
}

}  // namespace
}  // namespace quillbrook
