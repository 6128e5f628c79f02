/*
 * Describes the page style window's fields as one constant table: each row pairs a key and
 * caption, plus a kind, a choice list or a group caption where needed, with a pointer to the
 * PageStyleSettings member holding the value. pageStyleFields hands the table out, and the
 * contrast code passes it to fieldColour with keys such as "BGC" and "Text2", so those keys must
 * keep their spelling.
 */
#include "style/page_style_fields.h"

#include "common/choice_lists.h"

namespace quillbrook {
namespace {

using S = PageStyleSettings;
using F = RecordField<S>;

constexpr const char* kPositions[] = {"Top Left",    "Top Center",    "Top Right",
                                      "Center Left", "Center",        "Center Right",
                                      "Bottom Left", "Bottom Center", "Bottom Right"};
constexpr const char* kMovements[] = {"fixed", "scroll"};
// "Normal" stands for no size of its own; the contrast code then keeps the size the text inherits.
constexpr const char* kSizes[] = {"Normal", "8pt",  "10pt", "12pt", "14pt",
                                  "18pt",   "24pt", "36pt", "48pt", "72pt"};
constexpr const char* kFonts[] = {"Arial",          "Courier New",     "Georgia", "Helvetica",
                                  "Lucida Console", "Times New Roman", "Verdana"};

constexpr FieldKind kCombo = FieldKind::Combo;
// A check that can also be greyed; the contrast code reads 1 as on and, for the link and hover
// Bold checks, 2 as greyed, which keeps the inherited weight.
constexpr FieldKind kCheck = FieldKind::GreyableCheck;

// Rows follow the window's order, not the key numbers: the link and hover check keys count down,
// Check8 to Check5 and Check12 to Check9, and the last entry tells the repeated Bold, Underlined,
// Italic and Crossed Out captions apart.
constexpr F kFields[] = {
    {{"BGC", "Background Color"}, &S::BGC},
    {{"Text1", "Background Image URL"}, &S::Text1},
    {{"Combo1", "Background Position", kCombo, kPositions}, &S::Combo1},
    {{"Combo2", "Tiled", kCombo, kTilings}, &S::Combo2},
    {{"Combo3", "Image Movement", kCombo, kMovements}, &S::Combo3},
    {{"Text2", "Text Color"}, &S::Text2},
    {{"Combo4", "Font Size", kCombo, kSizes}, &S::Combo4},
    {{"Check1", "Bold", kCheck, {}, "Text Style"}, &S::Check1},
    {{"Check2", "Underlined", kCheck, {}, "Text Style"}, &S::Check2},
    {{"Check3", "Italic", kCheck, {}, "Text Style"}, &S::Check3},
    {{"Check4", "Crossed Out", kCheck, {}, "Text Style"}, &S::Check4},
    {{"Combo5", "Text Font", kCombo, kFonts}, &S::Combo5},
    {{"Text3", "Link Color"}, &S::Text3},
    {{"Text4", "Link Hover Color"}, &S::Text4},
    {{"Combo6", "Link Size", kCombo, kSizes}, &S::Combo6},
    {{"Combo7", "Link Hover Size", kCombo, kSizes}, &S::Combo7},
    {{"Check8", "Bold", kCheck, {}, "Link Style"}, &S::Check8},
    {{"Check7", "Underlined", kCheck, {}, "Link Style"}, &S::Check7},
    {{"Check6", "Italic", kCheck, {}, "Link Style"}, &S::Check6},
    {{"Check5", "Crossed Out", kCheck, {}, "Link Style"}, &S::Check5},
    {{"Check12", "Bold", kCheck, {}, "Link Hover Style"}, &S::Check12},
    {{"Check11", "Underlined", kCheck, {}, "Link Hover Style"}, &S::Check11},
    {{"Check10", "Italic", kCheck, {}, "Link Hover Style"}, &S::Check10},
    {{"Check9", "Crossed Out", kCheck, {}, "Link Hover Style"}, &S::Check9},
    {{"Combo8", "Link Font", kCombo, kFonts}, &S::Combo8},
};

}  // namespace

FieldTable<PageStyleSettings> pageStyleFields() { return kFields; }

}  // namespace quillbrook
