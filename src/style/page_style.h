#pragma once

#include <array>
#include <string>

#include "common/home_page.h"

namespace quillbrook {

// The 25 settings of the main window, in the order of the settings file.
struct PageStyleSettings {
    std::string BGC;                   // Background Color
    std::string Text1;                 // Background Image URL
    std::string Text2;                 // Text Color
    std::string Text3;                 // Link Color
    std::string Text4;                 // Link Hover Color
    std::string Combo1 = "Top Left";   // Background Position
    std::string Combo2 = "no-repeat";  // Tiled
    std::string Combo3 = "fixed";      // Image Movement
    std::string Combo4 = "Normal";     // Font Size
    std::string Combo5 = "Normal";     // Text Font
    std::string Combo6 = "Normal";     // Link Size
    std::string Combo7 = "Normal";     // Link Hover Size
    std::string Combo8 = "Normal";     // Link Font
    // Check boxes: 0 cleared, 1 ticked, 2 greyed (only ever read from a file).
    int Check1 = 0, Check2 = 0, Check3 = 0, Check4 = 0, Check5 = 0, Check6 = 0;
    int Check7 = 0, Check8 = 0, Check9 = 0, Check10 = 0, Check11 = 0, Check12 = 0;

    static constexpr std::size_t kTextCount = 13;
    static constexpr std::size_t kCheckCount = 12;
    static const std::array<const char*, kTextCount> kTextNames;    // "BGC", "Text1", ...
    static const std::array<const char*, kCheckCount> kCheckNames;  // "Check1", ...

    // The 13 texts and the 12 checks in record order.
    std::array<std::string*, kTextCount> texts();
    std::array<const std::string*, kTextCount> texts() const;
    std::array<int*, kCheckCount> checks();
    std::array<const int*, kCheckCount> checks() const;

    // What "New" leaves: every text empty (the combos too) and every check cleared.
    static PageStyleSettings emptied();

    bool operator==(const PageStyleSettings&) const = default;
};

// The page style code shown by the code window.
std::string generatePageStyleCode(const PageStyleSettings& s);
// The same settings for today's page (pasted into About Me): colours with "#", the main
// column's background, and selectors that win over the site's rules for each box.
std::string generateTodayPageStyleCode(const PageStyleSettings& s);

// Fixed texts of today's code, which the reader reads back. Text in every box: the site
// colours some of it with rules of two classes and an element (friend names), so those
// selectors are repeated at least as specifically.
inline constexpr const char* kTodayTextSelectors =
    "body, main, div, p, td, .profile .contact .f-row, .profile .url-info p, "
    ".profile .blurbs .section p, .profile .friends .person p";
inline constexpr const char* kTodayLinkSelectors =
    "a, a:link, a:visited, .profile a, .profile a:link, .profile a:visited";
inline constexpr const char* kTodayHoverSelectors =
    "a:hover, a:active, .profile a:hover, .profile a:active";
// As the 2006 code clears every table cell, the boxes' cells show what lies behind them.
inline constexpr const char* kTodayClearCells =
    ".profile .details-table td, .profile .comments-table td{ background-color:transparent; } ";

}  // namespace quillbrook
