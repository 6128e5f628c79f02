/*
 * Checks the two style-code generators. generateCursorCode writes the typed number plus ".cur"
 * into an address under CursorCatalogueBase, used once for BODY and once for links.
 * generateBorderCode puts the thickness before "px solid " and the colour after it. Both take
 * their input verbatim, so empty or odd text shows up as-is, as the parameterized cases record.
 */
#include <gtest/gtest.h>

#include <string>

#include "widgets/border_code.h"
#include "widgets/cursor_code.h"

namespace quillbrook {
namespace {

// Copied into a std::string so + can build the expected addresses.
const std::string kBase = CursorCatalogueBase;

TEST(CursorCatalogueBase, IsSchemeAndHostWithoutTrailingSlash) {
    const std::string scheme = "http://";
    // An rfind starting at position 0 is a starts-with check.
    ASSERT_EQ(kBase.rfind(scheme, 0), 0u) << kBase;
    const std::string host = kBase.substr(scheme.size());
    EXPECT_FALSE(host.empty());
    // With no '/' after the scheme, the base has no path and no trailing slash, so "/Cursors/..."
    // can be appended directly.
    EXPECT_EQ(host.find('/'), std::string::npos) << kBase;
}

TEST(CursorInstruction, NamesTheIndexPageAndKeepsItsSpacing) {
    // The runs of spaces are part of the expected text and must match exactly.
    EXPECT_EQ(cursorInstruction(),
              "Goto " + kBase +
                  "/Cursors/Cursors.html and find the cursor that you want type the number in "
                  "here       then copy the code below and paste it into the About Me section "
                  "on  your myspace Page");
}

struct CursorCase {
    const char* name;
    std::string number;
    std::string cursorFile;  // what follows "/Cursors/" in both addresses
};

class CursorCode : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorCode, WritesTheNumberIntoBothAddresses) {
    const CursorCase& c = GetParam();
    // The same address appears twice in the expected code, once for BODY and once for a.
    const std::string address = kBase + "/Cursors/" + c.cursorFile;
    EXPECT_EQ(generateCursorCode(c.number),
              "<STYLE TYPE=\"text/css\">p {align=justify}BODY{cursor: url(" + address +
                  "), auto;}a {cursor: url(" + address + "), auto;}</STYLE>");
}

INSTANTIATE_TEST_SUITE_P(Numbers, CursorCode,
                         ::testing::Values(CursorCase{"Number", "12", "12.cur"},
                                           // cleared box: the file name is just ".cur"
                                           CursorCase{"Empty", "", ".cur"},
                                           // not a number: goes in as typed
                                           CursorCase{"OddText", " 7a\"", " 7a\".cur"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BorderCase {
    const char* name;
    std::string thickness;
    std::string colour;
    std::string expected;
};

class BorderCode : public ::testing::TestWithParam<BorderCase> {};

TEST_P(BorderCode, PutsThicknessAndColourAroundTheirFragments) {
    const BorderCase& c = GetParam();
    EXPECT_EQ(generateBorderCode(c.thickness, c.colour), c.expected);
}

// The thickness goes before "px" unchecked: an empty one leaves "px" alone, and " 2em" becomes "
// 2empx" after the space that follows "border:".
INSTANTIATE_TEST_SUITE_P(
    Cases, BorderCode,
    ::testing::Values(BorderCase{"ThicknessAndColour", "5", "Red",
                                 "<style type=\"text/css\">body {border: 5px solid Red;}</style>"},
                      BorderCase{"NoThickness", "", "Blue",
                                 "<style type=\"text/css\">body {border: px solid Blue;}</style>"},
                      BorderCase{
                          "OddThickness", " 2em", "Green",
                          "<style type=\"text/css\">body {border:  2empx solid Green;}</style>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillbrook
