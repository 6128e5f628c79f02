/*
 * Checks generateBorderCode against a table of exact style blocks. The cases show that the
 * thickness and colour both go in as given. "px" is appended to whatever thickness text there is,
 * even an empty one or one that carries its own unit, such as " 2em" giving " 2empx".
 */
#include "addons/border_code.h"

#include <gtest/gtest.h>

#include <string>

namespace quillbrook {
namespace {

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

// The lambda names each instance after its case, so a failure reports as
// Cases/BorderCode.../NoThickness.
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
