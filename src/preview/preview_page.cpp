#include "preview/preview_page.h"

#include <stdexcept>
#include <vector>

namespace quillbrook {
namespace {

// Where each piece goes: the marker comments in each profile page.
constexpr const char* kInterestsTop = "<!--quillbrook:interests-->";
constexpr const char* kAboutMeTop = "<!--quillbrook:about-me-->";
constexpr const char* kAboutMeEnd = "<!--quillbrook:about-me-end-->";
constexpr const char* kTodayAboutMeTop = "<!--quillbrook:today:about-me-->";
constexpr const char* kTodayAboutMeEnd = "<!--quillbrook:today:about-me-end-->";

struct PagePlaces {
    // Every marker of the page, later ones in the page first.
    std::vector<const char*> markers;
    const char* (*placeOf)(PreviewPiece);
};

const char* classicPlaceOf(PreviewPiece piece) {
    switch (piece) {
        case PreviewPiece::BlogStep1:
            return kInterestsTop;
        case PreviewPiece::FriendList:
            return kAboutMeEnd;
        default:
            return kAboutMeTop;
    }
}

// Today's page takes everything in About Me; the friend list, which hides nothing after it
// there, follows the user's own text.
const char* todayPlaceOf(PreviewPiece piece) {
    return piece == PreviewPiece::FriendList ? kTodayAboutMeEnd : kTodayAboutMeTop;
}

const PagePlaces& placesOf(PageKind page) {
    static const PagePlaces classic{{kAboutMeEnd, kAboutMeTop, kInterestsTop}, classicPlaceOf};
    static const PagePlaces today{{kTodayAboutMeEnd, kTodayAboutMeTop}, todayPlaceOf};
    return page == PageKind::Today ? today : classic;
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

const std::string& profilePageHtml(PageKind page) {
    return page == PageKind::Today ? todayProfilePageHtml() : profilePageHtml();
}

std::string buildPreviewPage(PageKind page, const PreviewPieces& pieces, const std::string& note) {
    const PagePlaces& places = placesOf(page);
    std::map<const char*, std::string> sections;
    for (const auto& [piece, code] : pieces) sections[places.placeOf(piece)] += code;

    std::string html = profilePageHtml(page);
    // Pieces are pasted after the later markers first, so no code can hold a marker that
    // a later replacement would find.
    for (const char* marker : places.markers) replaceMarker(html, marker, sections[marker]);
    if (!note.empty()) {
        const std::string bar =
            "<div style=\"background:#ffffcc;color:#000000;border-bottom:1px solid #999999;"
            "padding:6px;font:13px sans-serif;visibility:visible\">" +
            escaped(note) + "</div>\n";
        html.insert(html.find("<body>") + 6, "\n" + bar);
    }
    return html;
}

std::string buildPreviewPage(const PreviewPieces& pieces, const std::string& note) {
    return buildPreviewPage(PageKind::Classic, pieces, note);
}

}  // namespace quillbrook
