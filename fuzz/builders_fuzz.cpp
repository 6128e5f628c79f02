// Arbitrary field values for every builder. What must always hold: the builder returns, its
// output starts with its fixed first fragment, and every field value it writes is in the
// output where it belongs. The first byte picks the builder; the rest, split at NUL bytes,
// gives the field values in order (missing ones are empty). A check value is its text's first
// byte modulo the number of values the check can hold.
#include <algorithm>
#include <functional>
#include <optional>

#include "addons/border_code.h"
#include "addons/cursor_code.h"
#include "addons/scroll_bar_code.h"
#include "addons/snippet_code.h"
#include "addons/table_code.h"
#include "common/css_colour.h"
#include "common/whole_number.h"
#include "falling_text/falling_text_code.h"
#include "friends/friend_grid.h"
#include "friends/friend_list_code.h"
#include "fuzz_input.h"
#include "style/page_style.h"

using namespace quillbrook;
using namespace quillbrook::fuzz;

namespace {

// Hands out the split input's values in order. Once they run out, every further value is empty, so
// even a short input fills every field of a builder.
struct Fields {
    std::vector<std::string> values;
    std::size_t next = 0;
    // Advances only while values remain. Past the end it returns an empty text and leaves next
    // where it is.
    std::string text() { return next < values.size() ? values[next++] : std::string(); }
    // Uses up one value. An empty value gives 0; otherwise the first byte, read as unsigned so
    // bytes above 0x7F give no negative remainder, is taken modulo states. For example "A" (65)
    // with 3 states gives 65 % 3 = 2.
    int check(int states) {
        const std::string t = text();
        return t.empty() ? 0 : static_cast<unsigned char>(t[0]) % states;
    }
};

void requireStart(const std::string& out, std::string_view first) {
    // rfind with a start position of 0 can only match at the very beginning, so this is a prefix
    // test.
    require(out.rfind(first, 0) == 0, "output starts with " + std::string(first), out);
}

void requireWritten(const std::string& out, const std::string& fragment) {
    require(contains(out, fragment), "output holds " + fragment, out);
}

// Fills every text of the settings and then every check, in the order texts() and checks() list
// them, so the input's values map onto fields by position.
void pageStyle(Fields& f) {
    PageStyleSettings s;
    for (std::string* text : s.texts()) *text = f.text();
    // With 3 states, each check gets 0, 1 or 2.
    for (int* check : s.checks()) *check = f.check(3);
    const std::string out = generatePageStyleCode(s);
    requireStart(out, "<Style type=\"text/css\"> ");
    // A fragment is required only for a field that was given a value; nothing is checked about the
    // output when the field is empty.
    if (!s.BGC.empty()) requireWritten(out, "body{ background-color:" + s.BGC + "; ");
    if (!s.Text1.empty()) {
        requireWritten(out, "background-image:url(" + s.Text1 + "); background-position:" +
                                s.Combo1 + "; background-attachment:" + s.Combo3 +
                                "; background-repeat:" + s.Combo2 + "; }");
    }
    if (!s.Text2.empty()) {
        requireWritten(out, "a.searchlinkSmall:visited{ color:" + s.Text2 + "; ");
        // No size or family fragment is required for the values "Normal" and "normal", spelled
        // exactly as written here.
        if (s.Combo4 != "Normal") requireWritten(out, "font-size:" + s.Combo4 + "; ");
        if (s.Combo5 != "normal") requireWritten(out, " font-family:" + s.Combo5 + ", verdana");
    }
    if (!s.Text3.empty()) {
        requireWritten(out, "a.redlink:visited{ color:" + s.Text3 + "; font-size:" + s.Combo6);
        requireWritten(out, "font-family:" + s.Combo8 + ", verdana, arial, sans-serif; } ");
        if (!s.Text4.empty()) {
            requireWritten(out, "a.redlink:hover{ color:" + s.Text4 + "; font-size:" + s.Combo7);
        }
    }
    // The credit line that every page style output must end with, built around kHomePageAddress.
    const std::string credit =
        std::string(" </Style> <br><br> This page was edited with <a href=\"") + kHomePageAddress +
        "\">Quillbrook</a><br><br>";
    // The size test comes first, so compare never starts before the beginning of an output shorter
    // than the credit.
    require(out.size() >= credit.size() &&
                out.compare(out.size() - credit.size(), credit.size(), credit) == 0,
            "output ends with the credit line", out);
}

void music(Fields& f) {
    MusicFields m;
    m.Text1 = f.text();
    // True only when the first byte is odd; an empty value gives false.
    m.Check1 = f.check(2) == 1;
    m.Check2 = f.check(2) == 1;
    m.Check3 = f.check(2) == 1;
    const std::string out = generateMusicCode(m);
    // The URL must appear unchanged inside the opening Embed tag, whatever characters it holds.
    requireStart(out, "<br><br><Embed allowscriptaccess = \"never\" src=\"" + m.Text1 + "\"");
    // "><br><br>" is 9 characters; the size guard keeps compare in range for shorter outputs.
    require(out.size() >= 9 && out.compare(out.size() - 9, 9, "><br><br>") == 0,
            "music ends with ><br><br>", out);
}

void picture(Fields& f) {
    PictureFields p;
    p.Text1 = f.text();
    p.Text2 = f.text();
    p.Text3 = f.text();
    p.Text4 = f.text();
    const std::string out = generatePictureCode(p);
    requireStart(out, "<br><br>");
    // Required even when Text1 is empty, in which case the tag holds an empty src.
    requireWritten(out, "<img src=\"" + p.Text1 + "\"");
    if (!p.Text2.empty()) requireWritten(out, ", height=" + p.Text2);
    if (!p.Text3.empty()) requireWritten(out, ", width=" + p.Text3);
    if (!p.Text4.empty()) requireWritten(out, "<br><br><a href=\"" + p.Text4 + "\"><img src=");
}

// The four values go to track, outline, face and arrow, in that order.
void scrollBars(Fields& f) {
    ScrollBarFields s;
    s.Text1 = f.text();
    s.Text2 = f.text();
    s.Text3 = f.text();
    s.Text4 = f.text();
    const std::string out = generateScrollBarCode(s);
    requireStart(out, "<Style type=\"text/css\"> ");
    if (!s.Text1.empty()) requireWritten(out, "scrollbar-track-color:" + s.Text1 + "; ");
    if (!s.Text3.empty()) requireWritten(out, "scrollbar-face-color:" + s.Text3 + "; ");
    // The outline value must appear in three properties: highlight, dark shadow and shadow.
    if (!s.Text2.empty()) {
        requireWritten(out, "scrollbar-highlight-color:" + s.Text2 + "; ");
        requireWritten(out, "scrollbar-darkShadow-color:" + s.Text2 + "; ");
        requireWritten(out, "scrollbar-shadow-color:" + s.Text2 + "; ");
    }
    if (!s.Text4.empty()) requireWritten(out, "scrollbar-arrow-color:" + s.Text4 + ";");
    // Once any field is set, the body rule must open right after the style tag.
    if (!s.Text1.empty() || !s.Text2.empty() || !s.Text3.empty() || !s.Text4.empty())
        requireStart(out, "<Style type=\"text/css\"> body{ ");
    // With both track and face set, the html rule must list face then track, each passed through
    // cssColour.
    if (!s.Text1.empty() && !s.Text3.empty()) {
        requireWritten(out, "html{ scrollbar-color:" + cssColour(s.Text3) + " " +
                                cssColour(s.Text1) + "; } </style>");
    }
}

// Values are read in this order (BGC, Text1, Text3, Combo2, Combo3, Text2, Combo1, Text5), so the
// input's value positions follow it rather than the field names.
void tables(Fields& f) {
    TableFields t;
    t.BGC = f.text();
    t.Text1 = f.text();
    t.Text3 = f.text();
    t.Combo2 = f.text();
    t.Combo3 = f.text();
    t.Text2 = f.text();
    t.Combo1 = f.text();
    t.Text5 = f.text();
    const std::string out = generateTableCode(t);
    requireStart(out, "<Style type=\"text/css\"> ");
    if (!t.BGC.empty()) requireWritten(out, "background-color:" + t.BGC + "; ");
    // Only the opacity keyword is checked after the filter value; the opacity value itself is not.
    if (!t.Text1.empty()) requireWritten(out, "filter:" + t.Text1 + "; opacity:");
    if (!t.Text3.empty()) {
        requireWritten(out, "background-image:url(" + t.Text3 + "); background-position:" +
                                t.Combo2 + "; background-repeat:" + t.Combo3 + "; ");
    }
    if (!t.Text2.empty()) {
        requireWritten(out, "border-color:" + t.Text2 + "; border-style:" + t.Combo1 + "; ");
    }
    if (!t.Text5.empty()) requireWritten(out, "border-width:" + t.Text5 + "px; } ");
}

// A text that is exactly one 0xFF byte stands for an unset friend field.
std::optional<std::string> friendField(Fields& f) {
    std::string t = f.text();
    if (t == "\xff") return std::nullopt;
    return t;
}

// The first three values are the row count, friends per row and view-all link. After them come
// three values per slot, in slot order.
void friendList(Fields& f) {
    FriendGrid g;
    g.rows = f.text();
    g.friendsPerRow = f.text();
    g.viewAllLink = f.text();
    for (FriendSlot& slot : g.friendSlots) {
        slot.name = friendField(f);
        slot.profileUrl = friendField(f);
        slot.imageUrl = friendField(f);
    }
    const std::string out = generateFriendListCode(g);
    requireStart(out, std::string("<center><br><br> Friends List Made with <a href=\"") +
                          kFriendListCreditAddress + "\">Quillbrook</a><br><br></center>");
    // The grid is at least one friend, at most 5 by 5, whatever the counts say.
    const long rows = std::clamp(gridCount(g.rows), 1L, 5L);
    // std::clamp keeps each count in 1..5 whatever gridCount returns: 0 or a negative becomes 1,
    // and 9 becomes 5.
    const long perRow = std::clamp(gridCount(g.friendsPerRow), 1L, 5L);
    for (int r = 1; r <= rows; ++r) {
        for (int p = 1; p <= perRow; ++p) {
            // Rows and places count from 1; only the slots inside the clamped grid are checked.
            const FriendSlot& slot = g.friendSlots[slotAt(r, p)];
            const std::string& profile = shownText(slot.profileUrl);
            // Each shown friend needs a name link that closes its cell and row, and an image link
            // to the same profile.
            requireWritten(
                out, "<a href=\"" + profile + "\">" + shownText(slot.name) + "</a></td></tr>");
            requireWritten(out, "<a href=\"" + profile + "\"><img src=\"" +
                                    shownText(slot.imageUrl) + "\" style=");
        }
    }
    if (!g.viewAllLink.empty()) {
        requireWritten(out, "<a href=\"" + g.viewAllLink + "\" class=\"redlink\">");
    }
    // A line break in the output is allowed only when the view-all link, the row text or some
    // slot's shown texts hold one; otherwise the output must hold none.
    require(out.find('\n') == std::string::npos || contains(g.viewAllLink + g.rows, "\n") ||
                std::any_of(g.friendSlots.begin(), g.friendSlots.end(),
                            [](const FriendSlot& s) {
                                return contains(shownText(s.name) + shownText(s.profileUrl) +
                                                    shownText(s.imageUrl),
                                                "\n");
                            }),
            "the code has no line break of its own", out);
}

// The search resumes one byte after each match, so overlapping matches count: "aa" in "aaa" counts
// 2.
std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Values are the text, the big check, the size and the colour, in that order.
void fallingText(Fields& f) {
    const std::string text = f.text();
    const bool big = f.check(2) == 1;
    const std::string size = f.text();
    const std::string colour = f.text();
    const FallingTextCode built = buildFallingTextCode(
        text, big ? FallingTextMode::Big : FallingTextMode::Normal, size, colour);
    // In big mode, a size that parseWholeNumber rejects must produce no code at all. Returning
    // here means the checks below see only built results.
    if (big && !parseWholeNumber(size)) {
        require(!built.built && built.code.empty(), "a size that is no number builds nothing");
        return;
    }
    require(built.built, "falling text builds");
    requireStart(built.code, "<marquee behavior=\"scroll\" direction=\"down\" scrollamount=\"");
    std::string shown = text;
    if (big) {
        require(built.bigText.has_value(), "big mode hands back the wrapped text");
        shown = *built.bigText;
        // The wrapper count is clamped to 0..kMaxFallingTextSize. For example, size "3" with text
        // "hi" expects "<big><big><big>hi</big></big></big>".
        const long wrappers = std::clamp(*parseWholeNumber(size), 0L, kMaxFallingTextSize);
        std::string expected;
        for (long i = 0; i < wrappers; ++i) expected += "<big>";
        expected += text;
        for (long i = 0; i < wrappers; ++i) expected += "</big>";
        require(shown == expected, "big text is the text wrapped size times", shown);
    }
    // All 24 columns show the text in the colour.
    const std::string column = "<font color=" + colour + ">" + shown + "</font>";
    // Requiring at least 24 lets text that itself holds the fragment add extra matches without
    // failing.
    require(occurrences(built.code, column) >= 24, "24 columns hold " + column, built.code);
    require(occurrences(built.code, "<marquee ") >= 24, "24 columns", built.code);
}

void cursor(Fields& f) {
    const std::string number = f.text();
    const std::string out = generateCursorCode(number);
    // The cursor number goes into the address unchanged, between the catalogue base and ".cur".
    const std::string address = std::string(CursorCatalogueBase) + "/Cursors/" + number + ".cur";
    requireStart(
        out, "<STYLE TYPE=\"text/css\">p {align=justify}BODY{cursor: url(" + address + "), auto;}");
    requireWritten(out, "a {cursor: url(" + address + "), auto;}</STYLE>");
}

// The whole output is compared exactly, with both values spliced in as given.
void border(Fields& f) {
    const std::string thickness = f.text();
    const std::string colour = f.text();
    const std::string out = generateBorderCode(thickness, colour);
    require(out == "<style type=\"text/css\">body {border: " + thickness + "px solid " + colour +
                       ";}</style>",
            "the border code", out);
}

// The order here fixes which builder the first byte picks, as byte % 9: for example 0x0A is 10 % 9
// = 1, which picks music.
const std::vector<std::function<void(Fields&)>>& builders() {
    static const std::vector<std::function<void(Fields&)>> table = {
        pageStyle, music, picture, scrollBars, tables, friendList, fallingText, cursor, border,
    };
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, so data[0] would be out of range.
    if (size == 0) return 0;
    const auto& table = builders();
    // Everything after the selector byte is split at NUL bytes into the field values.
    Fields fields{splitAtNul(data + 1, size - 1)};
    table[data[0] % table.size()](fields);
    return 0;
}
