#pragma once

#include <map>
#include <string>

#include "common/page_kind.h"

namespace quillbrook {

// The code pieces a user can paste into the profile page, one per output box. Their order
// here is the order in which pieces sharing a section follow each other.
enum class PreviewPiece {
    BlogStep1,  // hides the blog, part one: top of the Interests section
    BlogStep2,  // hides the blog, part two: top of About Me
    PageStyle,  // the main window's page style code
    Tables,     // the rest go into About Me, in this order
    ScrollBars,
    Cursor,
    Border,
    Music,
    Picture,
    FallingText,
    HideContactBox,
    HideUrlTable,
    FriendList,  // the very end of About Me: it hides whatever follows
};

// The current text of each open window's output box; a closed window has no entry.
using PreviewPieces = std::map<PreviewPiece, std::string>;

// The profile pages the pieces go into, as shipped (UTF-8): the 2006 page, today's page.
const std::string& profilePageHtml();
const std::string& todayProfilePageHtml();
const std::string& profilePageHtml(PageKind page);

// The profile page with every piece pasted where its window tells the user to paste it.
// A non-empty note is shown in a bar at the top of the page, outside the user's code.
std::string buildPreviewPage(PageKind page, const PreviewPieces& pieces,
                             const std::string& note = {});
// The 2006 page.
std::string buildPreviewPage(const PreviewPieces& pieces, const std::string& note = {});

}  // namespace quillbrook
