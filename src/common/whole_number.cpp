/*
 * Parses a decimal long by hand, clamping instead of overflowing.
 */
#include "common/whole_number.h"

#include <limits>

namespace quillbrook {

std::optional<long> parseWholeNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    constexpr long kMax = std::numeric_limits<long>::max();
    long value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        const int digit = text[i] - '0';
        // Clamps once another digit would pass kMax; a negative result then saturates at -kMax,
        // not at the lowest long.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
        ++i;
    }
    if (i == digitsStart) return std::nullopt;
    while (i < n && text[i] == ' ') ++i;
    // Any trailing character other than a space, as in "12x", rejects the whole text.
    if (i != n) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace quillbrook
