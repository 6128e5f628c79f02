/*
 * Checks when cssColour adds a hash: only to exactly six hex digits in either case with nothing
 * around them; every other text, including three or seven digits, names, spaces, empty text and
 * non-ASCII text, is returned unchanged.
 */
#include "common/css_colour.h"

#include <gtest/gtest.h>

namespace quillbrook {
namespace {

TEST(CssColour, OnlySixHexDigitsGetAHash) {
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"FF0066", "#FF0066"},
        {"ff00aa", "#ff00aa"},
        {"000000", "#000000"},
        {"aBc123", "#aBc123"},
        {"red", "red"},
        {"#FF0066", "#FF0066"},
        {"FFF", "FFF"},
        {"FF00661", "FF00661"},
        {"FF006G", "FF006G"},
        {" FF0066", " FF0066"},
        {"FF0066 ", "FF0066 "},
        {"", ""},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& c : cases) EXPECT_EQ(cssColour(c.typed), c.written) << '"' << c.typed << '"';
}

}  // namespace
}  // namespace quillbrook
