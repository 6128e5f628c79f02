/*
 * Turns the music and picture fields into HTML by plain string joining, with two line breaks
 * before and after each tag and only the optional parts whose field is set. Text is written as
 * typed.
 */
#include "addons/snippet_code.h"

namespace quillbrook {

std::string generateMusicCode(const MusicFields& f) {
    std::string out = "<br><br><Embed allowscriptaccess = \"never\" src=\"" + f.Text1 + "\"";
    // Attributes always stand in this order, whatever order the boxes were ticked in.
    if (f.Check1) out += " autostart = \"true\"";
    if (f.Check2) out += " loop = \"true\"";
    if (f.Check3) out += " height=0 width=0";
    out += "><br><br>";
    return out;
}

std::string generatePictureCode(const PictureFields& f) {
    const bool linked = !f.Text4.empty();
    std::string out = "<br><br>";
    // With a link, the anchor opens before the image and closes after it, so the whole picture is
    // the link.
    if (linked) out += "<a href=\"" + f.Text4 + "\">";
    out += "<img src=\"" + f.Text1 + "\"";
    if (!f.Text2.empty()) out += ", height=" + f.Text2;
    if (!f.Text3.empty()) out += ", width=" + f.Text3;
    out += ">";
    if (linked) out += "</a>";
    out += "<br><br>";
    return out;
}

}  // namespace quillbrook
