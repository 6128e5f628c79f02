/*
 * Defines the record's ordered views and turns the settings into page style code in two forms.
 * texts() and checks() fix the record order, which the settings file and the name tables both rely
 * on. kTextNames and kCheckNames are built during static initialisation by matching those pointers
 * against pageStyleFields(). generatePageStyleCode builds the code shown by the code window, using
 * appendLinkRule for links. generateTodayPageStyleCode builds today's form through
 * appendTodayRule, passing colours through cssColour and using the header's fixed selectors. Both
 * forms end with the same credit.
 */
#include "style/page_style.h"

#include <stdexcept>
#include <variant>

#include "common/css_colour.h"
#include "style/page_style_fields.h"

namespace quillbrook {

namespace {

// The window's field table's name of each setting, in record order. The table's names are
// literals, so their data() ends in a null.
template <class Value, std::size_t N>
std::array<const char*, N> tableNames(std::array<Value*, N> (PageStyleSettings::*inOrder)()) {
    // A scratch record: only its members' addresses matter, and these are compared with the
    // pointers inOrder returns.
    PageStyleSettings s;
    const std::array<Value*, N> values = (s.*inOrder)();
    std::array<const char*, N> names{};
    for (const RecordField<PageStyleSettings>& f : pageStyleFields()) {
        // get_if keeps only the fields whose member pointer has type Value. Check fields are
        // therefore skipped when naming texts, and text fields when naming checks.
        const auto* member = std::get_if<Value PageStyleSettings::*>(&f.member);
        for (std::size_t i = 0; member != nullptr && i < N; ++i) {
            // Matching by address puts each name at its index in texts() or checks(), whatever
            // order the table uses. If two rows point at the same member, the later row's name
            // wins.
            if (&(s.**member) == values[i]) names[i] = f.name.data();
        }
    }
    // Any slot left null is a setting with no row in the table. The throw happens while kTextNames
    // or kCheckNames is being initialised.
    for (const char* name : names) {
        if (name == nullptr) throw std::logic_error("a setting is missing from its field table");
    }
    return names;
}

}  // namespace

const std::array<const char*, PageStyleSettings::kTextCount> PageStyleSettings::kTextNames =
    tableNames(&PageStyleSettings::texts);
const std::array<const char*, PageStyleSettings::kCheckCount> PageStyleSettings::kCheckNames =
    tableNames(&PageStyleSettings::checks);

// This order is the file's item order and the order of kTextNames. The const overload must list
// the same members in the same order, because saving uses one overload and loading the other.
std::array<std::string*, PageStyleSettings::kTextCount> PageStyleSettings::texts() {
    return {&BGC,    &Text1,  &Text2,  &Text3,  &Text4,  &Combo1, &Combo2,
            &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8};
}

std::array<const std::string*, PageStyleSettings::kTextCount> PageStyleSettings::texts() const {
    return {&BGC,    &Text1,  &Text2,  &Text3,  &Text4,  &Combo1, &Combo2,
            &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8};
}

// Index i is Check(i+1), which is file item 14 + i. The const overload below must match it.
std::array<int*, PageStyleSettings::kCheckCount> PageStyleSettings::checks() {
    return {&Check1, &Check2, &Check3, &Check4,  &Check5,  &Check6,
            &Check7, &Check8, &Check9, &Check10, &Check11, &Check12};
}

std::array<const int*, PageStyleSettings::kCheckCount> PageStyleSettings::checks() const {
    return {&Check1, &Check2, &Check3, &Check4,  &Check5,  &Check6,
            &Check7, &Check8, &Check9, &Check10, &Check11, &Check12};
}

// Clears all 13 texts, combos included, so defaults such as "Top Left" become empty. The checks
// keep their default 0.
PageStyleSettings PageStyleSettings::emptied() {
    PageStyleSettings s;
    for (std::string* text : s.texts()) text->clear();
    return s;
}

namespace {

// Appended after the closing style tag, so it lands in the page itself and not in the CSS.
void appendCredit(std::string& out) {
    out += " <br><br> This page was edited with <a href=\"";
    out += kHomePageAddress;
    out += "\">Quillbrook</a><br><br>";
}

// Holds references, so each LinkStyle is built as a temporary inside the call that uses it.
struct LinkStyle {
    const std::string& colour;
    const std::string& size;
    int bold, underlined, italic, crossedOut;
};

// The link rule and the hover rule share one shape. A check holding 2 writes neither of its
// two fragments; "; " still ends the style declaration so the rule stays valid CSS.
void appendLinkRule(std::string& out, const char* selectors, const LinkStyle& style,
                    const std::string& font) {
    // Every selectors string ends in "{ color:", and the colour completes that declaration.
    out += selectors;
    out += style.colour;
    out += "; font-size:";
    out += style.size;
    out += "; ";
    if (style.bold == 1) out += "font-weight:bold; ";
    if (style.bold == 0) out += "font-weight:normal; ";
    // When both underline and line-through are 1, they share one text-decoration declaration,
    // because a second declaration would replace the first in CSS.
    if (style.underlined == 1) {
        out += "text-decoration:underline";
        if (style.crossedOut == 1) out += " line-through";
        out += "; ";
    }
    if (style.italic == 1) out += "font-style:italic";
    if (style.italic == 0) out += "font-style:normal";
    // Line-through is written on its own only when no underline was written. With underline 0,
    // line-through 1 and italic 1, the output is "font-style:italic; text-decoration:line-through;
    // ".
    if (style.crossedOut == 1 && style.underlined != 1) {
        out += "; text-decoration:line-through; ";
    } else {
        out += "; ";
    }
    out += "font-family:";
    out += font;
    out += ", verdana, arial, sans-serif; } ";
}

}  // namespace

std::string generatePageStyleCode(const PageStyleSettings& s) {
    std::string out = "<Style type=\"text/css\"> ";

    // With no background colour, the body rule opens bare. Either the image branch or "} " closes
    // it.
    if (!s.BGC.empty()) {
        out += "body{ background-color:" + s.BGC + "; ";
    } else {
        out += "body {";
    }
    // Position, repeat and attachment come from the combos only when an image URL is set.
    if (!s.Text1.empty()) {
        out += "background-image:url(" + s.Text1 + "); background-position:" + s.Combo1 +
               "; background-attachment:" + s.Combo3 + "; background-repeat:" + s.Combo2 + "; }";
    } else {
        out += "} ";
    }
    out += "Table, Td{ background-color:transparent; }";

    if (!s.Text2.empty()) {
        out +=
            " body, div, p, strong, td, .text, .blacktext10, .blacktext12, "
            "a.searchlinkSmall, a.searchlinkSmall:link, a.searchlinkSmall:visited{ color:" +
            s.Text2 + "; ";
        if (s.Combo4 != "Normal") out += "font-size:" + s.Combo4 + "; ";
        // Unlike the link rules, any value other than 1 writes normal here, including a greyed 2.
        // The same holds for italic.
        out += s.Check1 == 1 ? "font-weight:bold; " : "font-weight:normal; ";
        if (s.Check2 == 1 && s.Check4 == 1) {
            out += "text-decoration:underline line-through; ";
        } else if (s.Check2 == 1) {
            out += "text-decoration:underline; ";
        } else if (s.Check4 == 1) {
            out += "text-decoration:line-through; ";
        }
        out += s.Check3 == 1 ? "font-style:italic; " : "font-style:normal; ";
        // The test is case-sensitive: only "normal" leaves out the font. The default "Normal" is
        // written as a font family.
        if (s.Combo5 == "normal") {
            out += "}";
        } else {
            out += " font-family:" + s.Combo5 + ", verdana, arial, sans-serif; } ";
        }
    }

    // Link rule mapping: size Combo6, bold Check8, underline Check7, italic Check6, line-through
    // Check5, font Combo8.
    if (!s.Text3.empty()) {
        appendLinkRule(out,
                       "a, a:link, a:visited, a.navbar, a.navbar:link, a.navbar:visited, a.man, "
                       "a.man:link, a.man:visited, a.redlink, a.redlink:visited{ color:",
                       {s.Text3, s.Combo6, s.Check8, s.Check7, s.Check6, s.Check5}, s.Combo8);
        // The hover rule is written only when both the link colour and the hover colour are set.
        // Its mapping is Combo7, then Check12 down to Check9, with the shared font Combo8.
        if (!s.Text4.empty()) {
            appendLinkRule(out,
                           "a:hover, a:active, a.navbar:hover, a.navbar:active, a.man:hover, "
                           "a.man:active, a.searchlinkSmall:hover, a.searchlinkSmall:active, "
                           "a.redlink:hover, a.redlink:hover{ color:",
                           {s.Text4, s.Combo7, s.Check12, s.Check11, s.Check10, s.Check9},
                           s.Combo8);
        }
    }

    out += " </Style>";
    appendCredit(out);
    return out;
}

namespace {

// A combo left at "Normal" (or emptied) adds nothing to today's code.
bool chosen(const std::string& combo) {
    // Empty, "Normal" and "normal" all count as unset, so either case of the default leaves the
    // declaration out.
    return !combo.empty() && combo != "Normal" && combo != "normal";
}

// The brace initialisers at the call sites rely on this member order: colour, size, font, then
// bold, underlined, italic and crossedOut.
struct TextLook {
    const std::string& colour;
    const std::string& size;
    const std::string& font;
    int bold, underlined, italic, crossedOut;  // 1 on, 0 off, 2 (greyed) leaves it be
};

void appendTodayRule(std::string& out, const char* selectors, const TextLook& look) {
    out += selectors;
    // Callers reach this only with a non-empty colour, which always passes through cssColour.
    out += "{ color:" + cssColour(look.colour) + "; ";
    if (chosen(look.size)) out += "font-size:" + look.size + "; ";
    if (look.bold == 1) out += "font-weight:bold; ";
    if (look.bold == 0) out += "font-weight:normal; ";
    // With underlined 0 and crossedOut 1, the output is "text-decoration:line-through; ". A 2 in
    // either counts as off.
    if (look.underlined == 1 || look.crossedOut == 1) {
        out += "text-decoration:";
        if (look.underlined == 1)
            out += look.crossedOut == 1 ? "underline line-through" : "underline";
        else
            out += "line-through";
        out += "; ";
    }
    if (look.italic == 1) out += "font-style:italic; ";
    if (look.italic == 0) out += "font-style:normal; ";
    if (chosen(look.font)) out += "font-family:" + look.font + ", verdana, arial, sans-serif; ";
    out += "} ";
}

}  // namespace

std::string generateTodayPageStyleCode(const PageStyleSettings& s) {
    std::string out = "<style type=\"text/css\"> ";
    // The body and main rules are written only when a colour or an image is set.
    if (!s.BGC.empty() || !s.Text1.empty()) {
        out += "body{ ";
        if (!s.BGC.empty()) out += "background-color:" + cssColour(s.BGC) + "; ";
        if (!s.Text1.empty()) {
            out += "background-image:url(" + s.Text1 + "); background-position:" + s.Combo1 +
                   "; background-attachment:" + s.Combo3 + "; background-repeat:" + s.Combo2 + "; ";
        }
        out += "} ";
        // The main column is the page's white paper: it takes the colour, or lets the
        // picture show through.
        out += "main{ background-color:";
        // With an image, main is transparent so the picture shows. With only a colour, main takes
        // the same cssColour(BGC) as body.
        out += s.Text1.empty() ? cssColour(s.BGC) : std::string("transparent");
        out += "; } ";
    }
    // Written whatever the settings hold.
    out += kTodayClearCells;
    if (!s.Text2.empty()) {
        appendTodayRule(out, kTodayTextSelectors,
                        {s.Text2, s.Combo4, s.Combo5, s.Check1, s.Check2, s.Check3, s.Check4});
    }
    // Uses the same nesting and check mapping as generatePageStyleCode, but the font is added only
    // when chosen.
    if (!s.Text3.empty()) {
        appendTodayRule(out, kTodayLinkSelectors,
                        {s.Text3, s.Combo6, s.Combo8, s.Check8, s.Check7, s.Check6, s.Check5});
        if (!s.Text4.empty()) {
            appendTodayRule(
                out, kTodayHoverSelectors,
                {s.Text4, s.Combo7, s.Combo8, s.Check12, s.Check11, s.Check10, s.Check9});
        }
    }
    out += "</style>";
    appendCredit(out);
    return out;
}

}  // namespace quillbrook
