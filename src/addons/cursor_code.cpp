#include "addons/cursor_code.h"

namespace quillbrook {
namespace {

std::string cursorAddress(const std::string& number) {
    return std::string(CursorCatalogueBase) + "/Cursors/" + number + ".cur";
}

}  // namespace

std::string cursorInstruction() {
    // The run of spaces after "here" leaves room for the number box placed over the text.
    return std::string("Goto ") + CursorCatalogueBase + "/Cursors/Cursors.html" +
           " and find the cursor that you want type the number in here       then copy the code "
           "below and paste it into the About Me section on  your myspace Page";
}

std::string generateCursorCode(const std::string& number) {
    const std::string address = cursorAddress(number);
    // Browsers drop a cursor declaration whose url() has no keyword to fall back on.
    return "<STYLE TYPE=\"text/css\">p {align=justify}BODY{cursor: url(" + address +
           "), auto;}a {cursor: url(" + address + "), auto;}</STYLE>";
}

}  // namespace quillbrook
