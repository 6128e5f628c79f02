#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace quillbrook {

// Copies piece to `to` and returns the end of the copy, for builders that fill text sized in
// advance. Up to 64 bytes go in word moves without a call: for the short field texts between
// a builder's fixed runs, calling memcpy costs more than the copying.
inline char* copyPiece(char* to, std::string_view piece) {
    const char* from = piece.data();
    const std::size_t n = piece.size();
    const auto move8 = [from, to](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, from + at, sizeof word);
        std::memcpy(to + at, &word, sizeof word);
    };
    // The first and the last `words` words, which overlap where n is not a multiple of 8.
    const auto moveEnds = [n, move8](std::size_t words) {
        for (std::size_t i = 0; i < words; ++i) {
            move8(8 * i);
            move8(n - 8 * (i + 1));
        }
    };
    if (n > 64) {
        std::memcpy(to, from, n);
    } else if (n >= 32) {
        moveEnds(4);
    } else if (n >= 16) {
        moveEnds(2);
    } else if (n >= 8) {
        moveEnds(1);
    } else {
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
    return to + n;
}

}  // namespace quillbrook
