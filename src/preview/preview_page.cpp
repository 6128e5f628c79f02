#include "preview/preview_page.h"

#include <stdexcept>

namespace quillbrook {
namespace {

// Where each piece goes: the marker comments in the profile page.
constexpr const char* kInterestsTop = "<!--quillbrook:interests-->";
constexpr const char* kAboutMeTop = "<!--quillbrook:about-me-->";
constexpr const char* kAboutMeEnd = "<!--quillbrook:about-me-end-->";

const char* placeOf(PreviewPiece piece) {
    switch (piece) {
        case PreviewPiece::BlogStep1:
            return kInterestsTop;
        case PreviewPiece::FriendList:
            return kAboutMeEnd;
        default:
            return kAboutMeTop;
    }
}

void replaceMarker(std::string& page, const char* marker, const std::string& with) {
    const std::size_t at = page.find(marker);
    if (at == std::string::npos) throw std::logic_error(std::string("no marker ") + marker);
    page.replace(at, std::char_traits<char>::length(marker), with);
}

// Escapes the note for HTML text; it is our own text but may name a path.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string buildPreviewPage(const PreviewPieces& pieces, const std::string& note) {
    std::map<const char*, std::string> sections;
    for (const auto& [piece, code] : pieces) sections[placeOf(piece)] += code;

    std::string page = profilePageHtml();
    // Pieces are pasted after the later markers first, so no code can hold a marker that
    // a later replacement would find.
    for (const char* marker : {kAboutMeEnd, kAboutMeTop, kInterestsTop}) {
        replaceMarker(page, marker, sections[marker]);
    }
    if (!note.empty()) {
        const std::string bar =
            "<div style=\"background:#ffffcc;color:#000000;border-bottom:1px solid #999999;"
            "padding:6px;font:13px sans-serif;visibility:visible\">" +
            escaped(note) + "</div>\n";
        page.insert(page.find("<body>") + 6, "\n" + bar);
    }
    return page;
}

}  // namespace quillbrook
