/*
 * Checks the Windows-1252 conversion both ways: every one of the 256 bytes decodes to UTF-8 and
 * encodes back to itself, and encoding refuses characters it cannot hold, reporting the byte
 * offset and the character in the failure record when one is given.
 */
#include "common/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace quillbrook {
namespace {

TEST(Windows1252, RoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = decodeWindows1252(all);
    EXPECT_EQ(encodeWindows1252(utf8), all);
    EXPECT_EQ(decodeWindows1252("\x80\x86\x99\xA9"),
              "\xE2\x82\xAC\xE2\x80\xA0\xE2\x84\xA2\xC2\xA9");
}

TEST(Windows1252, RefusesWhatItCannotHold) {
    Windows1252Failure failure{};
    EXPECT_FALSE(encodeWindows1252("ab\xE2\x99\xA0", &failure).has_value());  // spade suit
    EXPECT_EQ(failure.offset, 2u);
    EXPECT_EQ(failure.character, "\xE2\x99\xA0");
    EXPECT_FALSE(encodeWindows1252("bad \xC3", &failure).has_value());  // cut-off sequence
    EXPECT_EQ(failure.character, "");
    EXPECT_FALSE(encodeWindows1252("\xC0\x80").has_value());  // overlong
}

}  // namespace
}  // namespace quillbrook
