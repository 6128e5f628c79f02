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
    static const std::regex tag(
        R"(<(/?)(html|head|body|table|tr|td|div|span|a|style|title)\b[^>]*>)", std::regex::icase);
    std::vector<std::string> open;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[2];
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
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(PreviewPage, SamplePageIsWellFormedAndHasWhatTheCodeTargets) {
    const std::string page = buildPreviewPage({});
    EXPECT_EQ(unbalancedTag(page), "");
    EXPECT_EQ(page.find("<!--quillbrook:"), std::string::npos) << "markers stay in the page";
    // Quirks mode: the generated colours have no "#", which only quirks mode accepts.
    EXPECT_EQ(page.find("<!DOCTYPE"), std::string::npos);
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
    const PreviewPieces pieces = {
        {PreviewPiece::FriendList, "[friends]"},     {PreviewPiece::BlogStep2, "[blog 2]"},
        {PreviewPiece::PageStyle, "[page style]"},   {PreviewPiece::Tables, "[tables]"},
        {PreviewPiece::ScrollBars, "[scroll]"},      {PreviewPiece::Cursor, "[cursor]"},
        {PreviewPiece::Border, "[border]"},          {PreviewPiece::Music, "[music]"},
        {PreviewPiece::Picture, "[picture]"},        {PreviewPiece::FallingText, "[falling]"},
        {PreviewPiece::HideContactBox, "[contact]"}, {PreviewPiece::HideUrlTable, "[url]"},
        {PreviewPiece::BlogStep1, "[blog 1]"},
    };
    const std::string page = buildPreviewPage(pieces);
    EXPECT_NE(page.find(kInterestsCell + "[blog 1]" + kInterestsText), std::string::npos);
    EXPECT_NE(page.find(kAboutMeHeading +
                        "[blog 2][page style][tables][scroll][cursor][border][music][picture]"
                        "[falling][contact][url]" +
                        kAboutMeText),
              std::string::npos);
    EXPECT_NE(page.find(kAboutMeEnd + "[friends]" + kAfterAboutMe), std::string::npos);
    for (const auto& [piece, code] : pieces) EXPECT_EQ(count(page, code), 1u) << code;
}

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
    const std::string page =
        buildPreviewPage({{PreviewPiece::BlogStep1, sneaky}, {PreviewPiece::FriendList, sneaky}});
    EXPECT_NE(page.find(kInterestsCell + sneaky + kInterestsText), std::string::npos);
    EXPECT_NE(page.find(kAboutMeHeading + kAboutMeText), std::string::npos);
    EXPECT_NE(page.find(kAboutMeEnd + sneaky + kAfterAboutMe), std::string::npos);
}

TEST(PreviewPage, NoteShowsAtTheTopEscaped) {
    const std::string page = buildPreviewPage({}, "Saved in <cache> & not updated");
    const std::size_t body = page.find("<body>\n<div ");
    ASSERT_NE(body, std::string::npos);
    const std::size_t note = page.find(">Saved in &lt;cache&gt; &amp; not updated</div>\n");
    EXPECT_NE(note, std::string::npos);
    EXPECT_LT(body, note);
    EXPECT_LT(note, page.find("<table"));
    EXPECT_EQ(unbalancedTag(page), "");
}

}  // namespace
}  // namespace quillbrook
