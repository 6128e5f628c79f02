/*
 * Pins each fixed snippet to its exact text and length, with every line ended by CR LF, and checks
 * that the contact-tables message is built from the site address.
 */
#include "fixed_snippets/fixed_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace quillbrook {
namespace {

// One expected snippet: its name for test output, the function under test, its length and exact
// text.
struct FixedText {
    const char* name;
    const std::string& (*code)();
    // A second check on the text in which every line end counts two characters; for TodayBlogStep1
    // the three lines give 25 + 40 + 10 = 75.
    std::size_t length;
    const char* text;  // every line ended by CR LF, as the user copies it
};

// Prints a case by its name in gtest output.
void PrintTo(const FixedText& t, std::ostream* os) { *os << t.name; }

class FixedTexts : public ::testing::TestWithParam<FixedText> {};

TEST_P(FixedTexts, AreTheExactTextsWithCrLfLineEnds) {
    const FixedText& t = GetParam();
    EXPECT_EQ(t.code(), t.text);
    EXPECT_EQ(t.code().size(), t.length);
}

// One case per snippet function; TodayBlogStep2 is pinned to the empty text of length 0.
INSTANTIATE_TEST_SUITE_P(
    All, FixedTexts,
    ::testing::Values(
        FixedText{"BlogStep1", blogStep1Code, 161,
                  "</td></tr></table></td></tr></table>\r\n"
                  "</td><td width=\"40\">&nbsp;</td><td valign=\"top\"><br>\r\n"
                  "<div class=\"hidethem\"><table><tr><td><table><tr><td><table><tr><td>\r\n"},
        FixedText{"BlogStep2", blogStep2Code, 339,
                  "</td></tr></table>\r\n"
                  "</td></tr></table> \r\n"
                  "</td></tr></table>\r\n"
                  "\r\n"
                  "</div><table><tr><td>\r\n"
                  "<table width=\"435\"><tr><td \r\n"
                  "valign=\"top\" align=\"left\" \r\n"
                  "width=\"435\" bgcolor=\"ffffff\" \r\n"
                  "style=\"word-wrap:break-word\">\r\n"
                  "<span \r\n"
                  "class=\"orangetext15\">About \r\n"
                  "me:</span><br>\r\n"
                  "<Style type=\"text/css\">.hidethem \r\n"
                  "{display:none; \r\n"
                  "visibility:hidden;}</style>\r\n"},
        FixedText{"ContactBox", contactBoxCode, 223,
                  "<style type=\"text/css\">\r\n"
                  ".contactTable {\r\n"
                  "position:absolute; left:50%;\r\n"
                  "top:280px; margin-left:-40px;\r\n"
                  "z-index:3; width:350px; background-color:white;}\r\n"
                  ".contactTable {visibility:hidden; border:0px !important;}\r\n"
                  "</style> \r\n"},
        FixedText{
            "UrlTable", urlTableCode, 309,
            "<Style = \"text/css\">body table tbody table tbody table tbody table table div "
            "strong{display: none;}\r\n"
            "body table tbody table tbody table tbody table td div {visibility: hidden}\r\n"
            "body table tbody table tbody table tbody table td,\r\n"
            "body table tbody table tbody table tbody td {background: transparent;}</style>\r\n"},
        FixedText{"TodayBlogStep1", todayBlogStep1Code, 75,
                  "<style type=\"text/css\">\r\n"
                  ".profile .blog-preview {display:none;}\r\n"
                  "</style>\r\n"},
        FixedText{"TodayBlogStep2", todayBlogStep2Code, 0, ""},
        FixedText{"TodayContactBox", todayContactBoxCode, 70,
                  "<style type=\"text/css\">\r\n"
                  ".profile .contact {display:none;}\r\n"
                  "</style>\r\n"},
        FixedText{"TodayUrlTable", todayUrlTableCode, 71,
                  "<style type=\"text/css\">\r\n"
                  ".profile .url-info {display:none;}\r\n"
                  "</style>\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContactTablesMessage, PointsToTheContactTablesPageOfTheSite) {
    const std::string site = kSiteMainAddress;
    EXPECT_EQ(contactTablesMessage(), "Go Here " + site + "/contacttables");
    // The site part is scheme and host only, so the path is not doubled or lost.
    ASSERT_EQ(site.rfind("http://", 0), 0u) << site;
    EXPECT_EQ(site.find('/', 7), std::string::npos) << site;
}

}  // namespace
}  // namespace quillbrook
