#include "addons/scroll_bar_code.h"

namespace quillbrook {

std::string generateScrollBarCode(const ScrollBarFields& f) {
    std::string out = "<Style type=\"text/css\"> ";
    // Declarations go track, face, outline, arrow: not the order of the window's rows.
    if (!f.Text1.empty()) out += "body{ scrollbar-track-color:" + f.Text1 + "; ";
    if (!f.Text3.empty()) out += "scrollbar-face-color:" + f.Text3 + "; ";
    if (!f.Text2.empty()) {
        out += "scrollbar-highlight-color:" + f.Text2 +
               "; scrollbar-base-color:333333; scrollbar-darkShadow-color:" + f.Text2 +
               "; scrollbar-shadow-color:" + f.Text2 + "; ";
    }
    if (!f.Text4.empty()) out += "scrollbar-arrow-color:" + f.Text4 + ";";
    out += "} </style>";
    return out;
}

}  // namespace quillbrook
