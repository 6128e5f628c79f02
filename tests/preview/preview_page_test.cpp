/*
 * Checks the preview page builder for both page kinds. unbalancedTag walks a page's paired
 * elements with a stack, and count tallies occurrences. The constants are the sample page's own
 * text on either side of each insertion point, so a find on anchor + code + anchor proves a piece
 * landed exactly there. kEveryPiece lists the pieces out of page order, which shows the builder
 * places them by kind and not by list position.
 */
#include "preview/preview_page.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

namespace quillbrook {
namespace {

// Where the sample page's sections begin and end, as the page has them.
const std::string kInterestsCell = "<td valign=\"top\" bgcolor=\"d5e8fb\" class=\"text\">";
const std::string kInterestsText = "Thrift shops, film cameras";
const std::string kAboutMeHeading = "<span class=\"orangetext15\">About me:</span><br>";
const std::string kAboutMeText = "\n<span class=\"blacktext12\">Hi! I'm Juniper.";
const std::string kAboutMeEnd = "Say hello if you know a good bakery.</span><br>";
const std::string kAfterAboutMe =
    "\n</td></tr>\n<tr><td class=\"text\" valign=\"top\" align=\"left\">"
    "<span class=\"orangetext15\">Who I'd like to meet:</span>";

// The elements that must open and close in pairs for the page to lay out as intended. Returns
// the first mismatch, or an empty text.
std::string unbalancedTag(const std::string& html) {
    // Void elements such as br and img are left out of the list, so they never need a closing tag.
    // Matching ignores case, but names are compared as written, so "<TD>…</td>" counts as a
    // mismatch.
    static const std::regex tag(
        R"(<(/?)(html|head|body|table|tbody|tr|td|div|span|a|style|title|p|b|nav|main|footer|ul|li|h1|h3|h4|svg)\b[^>]*>)",
        std::regex::icase);
    std::vector<std::string> open;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[2];
        // An empty first group means an opening tag. A closing tag must name the top of the stack;
        // for example "<td></tr>" returns "</tr> at 4 closes <td>".
        if ((*it)[1].length() == 0) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + name + "> at " + std::to_string(it->position()) + " closes " +
                   (open.empty() ? std::string("nothing") : "<" + open.back() + ">");
        } else {
            open.pop_back();
        }
    }
    return open.empty() ? std::string() : "<" + open.back() + "> never closed";
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search restarts one byte past each hit, so overlapping occurrences are counted too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Every piece, each marked with its own text.
const PreviewPieces kEveryPiece = {
    {PreviewPiece::FriendList, "[friends]"},     {PreviewPiece::BlogStep2, "[blog 2]"},
    {PreviewPiece::PageStyle, "[page style]"},   {PreviewPiece::Tables, "[tables]"},
    {PreviewPiece::ScrollBars, "[scroll]"},      {PreviewPiece::Cursor, "[cursor]"},
    {PreviewPiece::Border, "[border]"},          {PreviewPiece::Music, "[music]"},
    {PreviewPiece::Picture, "[picture]"},        {PreviewPiece::FallingText, "[falling]"},
    {PreviewPiece::HideContactBox, "[contact]"}, {PreviewPiece::HideUrlTable, "[url]"},
    {PreviewPiece::BlogStep1, "[blog 1]"},
};

TEST(PreviewPage, SamplePageIsWellFormedAndHasWhatTheCodeTargets) {
    const std::string page = buildPreviewPage({});
    // The page comes back with every marker removed and its tags still balanced.
    EXPECT_EQ(unbalancedTag(page), "");
    EXPECT_EQ(page.find("<!--quillbrook:"), std::string::npos) << "markers stay in the page";
    // Quirks mode: the generated colours have no "#", which only quirks mode accepts.
    EXPECT_EQ(page.find("<!DOCTYPE"), std::string::npos);
    // rfind from position 0 only matches at the very start, so this checks the page opens with
    // "<html>".
    EXPECT_EQ(page.rfind("<html>", 0), 0u);
    for (const char* part :
         {"class=\"text\"", "class=\"orangetext15\"", "class=\"blacktext12\"",
          "class=\"blacktext10\"", "class=\"redlink\"", "class=\"btext\"", "class=\"contactTable\"",
          "class=\"navbar\"", "<div><strong>MySpace URL:</strong></div>", "Juniper's Interests",
          "Juniper's Latest Blog Entry", "Juniper's Friend Space",
          "Juniper has <span class=\"redbtext\">57</span> friends.",
          "View All of Juniper's Friends", "Juniper's Friends Comments"}) {
        EXPECT_NE(page.find(part), std::string::npos) << part;
    }
    // Pictures are drawn in the page; nothing is fetched.
    EXPECT_EQ(page.find("<img"), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);
}

TEST(PreviewPage, EachPieceGoesWhereItsWindowSaysAndInOrder) {
    const PreviewPieces& pieces = kEveryPiece;
    const std::string page = buildPreviewPage(pieces);
    // On the classic page, blog step 1 goes into the interests cell, the friend list goes after
    // About me's end, and the rest follow the About me heading in one fixed order.
    EXPECT_NE(page.find(kInterestsCell + "[blog 1]" + kInterestsText), std::string::npos);
    EXPECT_NE(page.find(kAboutMeHeading +
                        "[blog 2][page style][tables][scroll][cursor][border][music][picture]"
                        "[falling][contact][url]" +
                        kAboutMeText),
              std::string::npos);
    EXPECT_NE(page.find(kAboutMeEnd + "[friends]" + kAfterAboutMe), std::string::npos);
    // Each piece's text appears exactly once, so no piece is dropped or doubled.
    for (const auto& [piece, code] : pieces) EXPECT_EQ(count(page, code), 1u) << code;
}

// With only the page style piece given, the interests cell and the end of About me keep their
// anchors next to each other.
TEST(PreviewPage, ClosedWindowsAddNothing) {
    const std::string page = buildPreviewPage({{PreviewPiece::PageStyle, "[page style]"}});
    EXPECT_NE(page.find(kAboutMeHeading + "[page style]" + kAboutMeText), std::string::npos);
    EXPECT_NE(page.find(kInterestsCell + kInterestsText), std::string::npos);
    EXPECT_NE(page.find(kAboutMeEnd + kAfterAboutMe), std::string::npos);
    // An open window with an empty box is the same as a closed one.
    EXPECT_EQ(
        buildPreviewPage({{PreviewPiece::PageStyle, "[page style]"}, {PreviewPiece::Music, ""}}),
        page);
}

TEST(PreviewPage, CodeHoldingMarkerTextOrAnyBytesGoesInUnchanged) {
    // The user's code is pasted as it stands, even text that looks like a marker or breaks
    // the page's tables.
    const std::string sneaky = "<!--quillbrook:about-me--></td></table>\r\n\xC3\xA9";
    // The same marker-like text is given to two pieces. The check below shows it does not become a
    // new insertion point, because nothing lands after the About me heading.
    const std::string page =
        buildPreviewPage({{PreviewPiece::BlogStep1, sneaky}, {PreviewPiece::FriendList, sneaky}});
    EXPECT_NE(page.find(kInterestsCell + sneaky + kInterestsText), std::string::npos);
    EXPECT_NE(page.find(kAboutMeHeading + kAboutMeText), std::string::npos);
    EXPECT_NE(page.find(kAboutMeEnd + sneaky + kAfterAboutMe), std::string::npos);
}

TEST(PreviewPage, NoteShowsAtTheTopEscaped) {
    const std::string page = buildPreviewPage({}, "Saved in <cache> & not updated");
    // The note must come after the body opens and before the first table, with its markup escaped
    // and the tags still balanced.
    const std::size_t body = page.find("<body>\n<div ");
    ASSERT_NE(body, std::string::npos);
    const std::size_t note = page.find(">Saved in &lt;cache&gt; &amp; not updated</div>\n");
    EXPECT_NE(note, std::string::npos);
    EXPECT_LT(body, note);
    EXPECT_LT(note, page.find("<table"));
    EXPECT_EQ(unbalancedTag(page), "");
}

// --- Today's page -------------------------------------------------------------------------

const std::string kTodayAboutMe = "<p itemprop=\"description\">";
const std::string kTodayAboutMeText = "Hi! I'm Juniper.";
const std::string kTodayAboutMeEnd = "if you know a good bakery.";
const std::string kTodayAfterAboutMe = "</p>\n</div>\n<div class=\"section\">";

TEST(TodayPreviewPage, IsAStandardsModePageWithTheSitesStructure) {
    const std::string page = buildPreviewPage(PageKind::Today, {});
    // The page begins with a doctype, so it lays out in standards mode.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_EQ(unbalancedTag(page), "");
    EXPECT_EQ(page.find("<!--quillbrook:"), std::string::npos) << "markers stay in the page";
    for (const char* part : {"<div class=\"container\">",
                             "<nav>",
                             "<div class=\"top\">",
                             "<ul class=\"links\">",
                             "<main>",
                             "<div class=\"row profile\">",
                             "<div class=\"col w-40 left\">",
                             "<span><h1>Juniper</h1></span>",
                             "<div class=\"general-about\">",
                             "<div class=\"profile-pic\">",
                             "<div class=\"details\">",
                             "<div class=\"mood\">",
                             "<div class=\"contact\">",
                             "<h4>Contacting Juniper</h4>",
                             "<div class=\"f-row\">",
                             "<div class=\"f-col\">",
                             "<div class=\"url-info\">",
                             "<div class=\"table-section\">",
                             "<table class=\"details-table\"",
                             "<div class=\"col right\">",
                             "<div class=\"profile-info\">",
                             "<h3>Juniper is your Friend.</h3>",
                             "<div class=\"blog-preview\">",
                             "<div class=\"blurbs\">",
                             "<h4>Juniper's Blurbs</h4>",
                             "<h4>About me:</h4>",
                             "<h4>Who I'd like to meet:</h4>",
                             "<div class=\"friends\">",
                             "<a class=\"more\"",
                             "<span class=\"count\">",
                             "<div class=\"friends-grid\">",
                             "<div class=\"person\">",
                             "<div class=\"friends\" id=\"comments\">",
                             "<table class=\"comments-table\"",
                             "<footer>"}) {
        EXPECT_NE(page.find(part), std::string::npos) << part;
    }
    for (const char* field : {"General", "Music", "Movies", "Television", "Books", "Heroes"})
        EXPECT_NE(page.find(std::string("<td><p>") + field + "</p></td>"), std::string::npos);
    // The page's own colours are stated, so what the user's code sets can be told from them.
    EXPECT_TRUE(std::regex_search(
        page,
        std::regex(R"(\nbody \{[^}]*background-color: #[0-9a-f]{6};[^}]*color: #[0-9a-f]{6};)")));
    EXPECT_TRUE(std::regex_search(
        page,
        std::regex(R"(\nmain \{[^}]*background-color: #[0-9a-f]{6};[^}]*color: #[0-9a-f]{6};)")));
    EXPECT_EQ(page.find("<img"), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);
}

TEST(TodayPreviewPage, EveryPieceGoesIntoAboutMeTheFriendListLast) {
    const PreviewPieces& pieces = kEveryPiece;
    const std::string page = buildPreviewPage(PageKind::Today, pieces);
    // Unlike the classic page, every piece except the friend list goes into About me, with blog
    // step 1 first.
    EXPECT_NE(page.find(kTodayAboutMe +
                        "[blog 1][blog 2][page style][tables][scroll][cursor][border][music]"
                        "[picture][falling][contact][url]" +
                        kTodayAboutMeText),
              std::string::npos);
    EXPECT_NE(page.find(kTodayAboutMeEnd + "[friends]" + kTodayAfterAboutMe), std::string::npos);
    for (const auto& [piece, code] : pieces) EXPECT_EQ(count(page, code), 1u) << code;

    // Code that holds a marker goes in as it stands.
    const std::string sneaky = "<!--quillbrook:today:about-me-->";
    const std::string withMarker =
        buildPreviewPage(PageKind::Today, {{PreviewPiece::FriendList, sneaky}});
    EXPECT_NE(withMarker.find(kTodayAboutMe + kTodayAboutMeText), std::string::npos);
    EXPECT_NE(withMarker.find(kTodayAboutMeEnd + sneaky + kTodayAfterAboutMe), std::string::npos);
}

TEST(TodayPreviewPage, TheOldCallStillBuildsThe2006PageAndNotesShowOnBoth) {
    const PreviewPieces pieces = {{PreviewPiece::PageStyle, "[page style]"}};
    // The call without a kind builds the classic page, and a note shows on both kinds, ahead of
    // the container.
    EXPECT_EQ(buildPreviewPage(pieces, "n"), buildPreviewPage(PageKind::Classic, pieces, "n"));
    EXPECT_EQ(profilePageHtml(PageKind::Classic), profilePageHtml());
    EXPECT_EQ(profilePageHtml(PageKind::Today), todayProfilePageHtml());
    const std::string page = buildPreviewPage(PageKind::Today, {}, "Saved in <cache>");
    const std::size_t note = page.find("<body>\n<div style=");
    ASSERT_NE(note, std::string::npos);
    EXPECT_LT(page.find(">Saved in &lt;cache&gt;</div>\n"), page.find("<div class=\"container\">"));
    EXPECT_EQ(unbalancedTag(page), "");
}

}  // namespace
}  // namespace quillbrook
