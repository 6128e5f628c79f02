#include "addons/scroll_bar_code.h"

#include "common/css_colour.h"

namespace quillbrook {

std::string generateScrollBarCode(const ScrollBarFields& f) {
    std::string out = "<Style type=\"text/css\"> ";
    // Any field opens the body rule, so no declaration is left without a selector.
    if (!f.Text1.empty() || !f.Text2.empty() || !f.Text3.empty() || !f.Text4.empty()) {
        out += "body{ ";
    }
    // Declarations go track, face, outline, arrow: not the order of the window's rows.
    if (!f.Text1.empty()) out += "scrollbar-track-color:" + f.Text1 + "; ";
    if (!f.Text3.empty()) out += "scrollbar-face-color:" + f.Text3 + "; ";
    if (!f.Text2.empty()) {
        out += "scrollbar-highlight-color:" + f.Text2 +
               "; scrollbar-base-color:333333; scrollbar-darkShadow-color:" + f.Text2 +
               "; scrollbar-shadow-color:" + f.Text2 + "; ";
    }
    if (!f.Text4.empty()) out += "scrollbar-arrow-color:" + f.Text4 + ";";
    out += "} ";
    // The properties above are old ones no current engine reads; current engines take the
    // page's scroll bar colours from the root element, and only as a pair.
    if (!f.Text3.empty() && !f.Text1.empty()) {
        out += "html{ scrollbar-color:" + cssColour(f.Text3) + " " + cssColour(f.Text1) + "; } ";
    }
    out += "</style>";
    return out;
}

}  // namespace quillbrook
