/*
 * Checks parseWholeNumber: an optional sign and decimal digits, with leading zeros and surrounding
 * spaces allowed, read as a long, and too-large values give the long maximum; tabs, inner spaces,
 * fractions, exponents, stray letters and non-ASCII text are refused.
 */
#include "common/whole_number.h"

#include <gtest/gtest.h>

namespace quillbrook {
namespace {

TEST(WholeNumber, ReadsSignedDigitsWithSurroundingSpaces) {
    const std::pair<const char*, long> cases[] = {
        {"2", 2},
        {" 2 ", 2},
        {"-3", -3},
        {"+4", 4},
        {"007", 7},
        {"  -0  ", 0},
        {"99999999999999999999999", std::numeric_limits<long>::max()},
    };
    for (const auto& [text, value] : cases) {
        ASSERT_TRUE(parseWholeNumber(text).has_value()) << text;
        EXPECT_EQ(*parseWholeNumber(text), value) << text;
    }
}

TEST(WholeNumber, RejectsEverythingElse) {
    for (const char* text :
         {"", " ", "-", "+", "1.5", "1e3", "2x", "x2", "- 2", "1 2", "\t2", "١"}) {
        EXPECT_FALSE(parseWholeNumber(text).has_value()) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace quillbrook
