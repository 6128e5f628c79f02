#include "addons/table_code.h"

#include "common/css_colour.h"

namespace quillbrook {
namespace {

// The CSS opacity for a typed percentage: "1" for 100, else "0." and two digits, so 5 gives
// 0.05 rather than 0.5. Anything but a whole percentage of up to three digits keeps the old
// form, "0." followed by the text as typed.
std::string opacityFor(const std::string& percent) {
    const bool digitsOnly = !percent.empty() && percent.size() <= 3 &&
                            percent.find_first_not_of("0123456789") == std::string::npos;
    if (digitsOnly) {
        const int value = std::stoi(percent);
        if (value == 100) return "1";
        if (value < 100) {
            return std::string("0.") + static_cast<char>('0' + value / 10) +
                   static_cast<char>('0' + value % 10);
        }
    }
    return "0." + percent;
}

// The boxes of today's page: contact, URL, interests and links, blurbs, friend space and
// comments (the last two share their class).
constexpr const char* kTodayBoxes =
    ".profile .contact, .profile .url-info, .profile .table-section, .profile .blurbs, "
    ".profile .friends";

}  // namespace

std::string generateTableCode(const TableFields& f) {
    std::string out = "<Style type=\"text/css\"> ";
    // The selector only comes with a background colour; without one the declarations follow
    // the opening tag directly.
    if (!f.BGC.empty()) out += "Table, Td{ } table table table{ background-color:" + f.BGC + "; ";
    if (!f.Text1.empty()) {
        const std::string opacity = opacityFor(f.Text1);
        out += "filter:" + f.Text1 + "; opacity:" + opacity + "; -moz-opacity:" + opacity + "; ";
    }
    if (!f.Text3.empty()) {
        out += "background-image:url(" + f.Text3 + "); background-position:" + f.Combo2 +
               "; background-repeat:" + f.Combo3 + "; ";
    }
    const bool bordered = !f.Text2.empty();
    if (bordered) out += "border-color:" + f.Text2 + "; border-style:" + f.Combo1 + "; ";
    // At most one width: a typed thickness wins over the 0px that a bare colour brings.
    if (!f.Text5.empty()) {
        out += "border-width:" + f.Text5 + "px; } ";
    } else if (bordered) {
        out += "border-width:0px; } ";
    }
    if (bordered) {
        out += " table table table table, table table table td{ border-style:none;";
        out += "} ";
    }
    out += "</Style>";
    return out;
}

std::string generateTodayTableCode(const TableFields& f) {
    std::string rule;
    if (!f.BGC.empty()) rule += "background-color:" + cssColour(f.BGC) + "; ";
    if (!f.Text1.empty()) rule += "opacity:" + opacityFor(f.Text1) + "; ";
    if (!f.Text3.empty()) {
        rule += "background-image:url(" + f.Text3 + "); background-position:" + f.Combo2 +
                "; background-repeat:" + f.Combo3 + "; ";
    }
    if (!f.Text2.empty()) {
        rule += "border-color:" + cssColour(f.Text2) + "; ";
        if (!f.Combo1.empty()) rule += "border-style:" + f.Combo1 + "; ";
    }
    // As on the 2006 page, a colour without a thickness draws no border.
    if (!f.Text5.empty()) {
        rule += "border-width:" + f.Text5 + "px; ";
    } else if (!f.Text2.empty()) {
        rule += "border-width:0px; ";
    }

    std::string out = "<style type=\"text/css\"> ";
    if (!rule.empty()) out += std::string(kTodayBoxes) + "{ " + rule + "} ";
    out += "</style>";
    return out;
}

}  // namespace quillbrook
