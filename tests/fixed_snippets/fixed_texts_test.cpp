#include "fixed_snippets/fixed_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillbrook {
namespace {

struct FixedText {
    const char* name;
    const std::string& (*code)();
    std::size_t length;
    std::vector<std::string> lines;  // without their line ends
};

void PrintTo(const FixedText& t, std::ostream* os) { *os << t.name; }

class FixedTexts : public ::testing::TestWithParam<FixedText> {};

TEST_P(FixedTexts, AreTheirLinesEachEndedByCrLf) {
    const FixedText& t = GetParam();
    std::string expected;
    for (const std::string& line : t.lines) expected += line + "\r\n";
    const std::string& code = t.code();
    EXPECT_EQ(code, expected);
    EXPECT_EQ(code.size(), t.length);
    EXPECT_EQ(code.substr(code.size() - 2), "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    All, FixedTexts,
    ::testing::Values(
        FixedText{"BlogStep1",
                  blogStep1Code,
                  161,
                  {"</td></tr></table></td></tr></table>",
                   "</td><td width=\"40\">&nbsp;</td><td valign=\"top\"><br>",
                   "<div class=\"hidethem\"><table><tr><td><table><tr><td><table><tr><td>"}},
        FixedText{"BlogStep2",
                  blogStep2Code,
                  339,
                  {"</td></tr></table>", "</td></tr></table> ", "</td></tr></table>", "",
                   "</div><table><tr><td>", "<table width=\"435\"><tr><td ",
                   "valign=\"top\" align=\"left\" ", "width=\"435\" bgcolor=\"ffffff\" ",
                   "style=\"word-wrap:break-word\">", "<span ", "class=\"orangetext15\">About ",
                   "me:</span><br>", "<Style type=\"text/css\">.hidethem ", "{display:none; ",
                   "visibility:hidden;}</style>"}},
        FixedText{
            "ContactBox",
            contactBoxCode,
            223,
            {"<style type=\"text/css\">", ".contactTable {", "position:absolute; left:50%;",
             "top:280px; margin-left:-40px;", "z-index:3; width:350px; background-color:white;}",
             ".contactTable {visibility:hidden; border:0px !important;}", "</style> "}},
        FixedText{"UrlTable",
                  urlTableCode,
                  309,
                  {"<Style = \"text/css\">body table tbody table tbody table tbody table table "
                   "div strong{display: none;}",
                   "body table tbody table tbody table tbody table td div {visibility: hidden}",
                   "body table tbody table tbody table tbody table td,",
                   "body table tbody table tbody table tbody td {background: "
                   "transparent;}</style>"}}),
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
