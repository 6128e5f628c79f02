/*
 * Converts between single-byte Windows-1252 and UTF-8 through one table. Decoding keeps bytes
 * below 0x80 as they are, maps 0x80 to 0x9F through kHighControls and maps 0xA0 to 0xFF to the
 * code point of equal value. Encoding runs each UTF-8 sequence through decodeUtf8 and reverses
 * that mapping, searching the table. isUtf8 walks the same decoder, so both agree on what counts
 * as malformed.
 */
#include "common/windows1252.h"

#include <array>
#include <cstdint>

namespace quillbrook {
namespace {

// Code points of bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Writes at most three bytes, as every value passed in, from the table or a byte up to 0xFF, is
// below 0x10000; for example 0xE9 gives 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is malformed.
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    std::size_t len;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed rather than reading past it.
    if (i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length, the smallest value each length may carry; C0 80, say, decodes to 0 in two
    // bytes and is refused as overlong.
    constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

bool isUtf8(std::string_view text) {
    char32_t cp = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = decodeUtf8(text, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string decodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80) {
            out += c;
        } else if (b < 0xA0) {
            // b - 0x80 indexes the 32 entries, 0 to 31.
            appendUtf8(out, kHighControls[b - 0x80]);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::optional<std::string> encodeWindows1252(std::string_view utf8, Windows1252Failure* failure) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(utf8, i, cp);
        int byte = -1;
        if (len != 0) {
            if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
                byte = static_cast<int>(cp);
            } else {
                // Searched linearly, as the 32 entries are not sorted by value.
                for (std::size_t k = 0; k < kHighControls.size(); ++k) {
                    if (kHighControls[k] == cp) byte = static_cast<int>(0x80 + k);
                }
            }
        }
        if (byte < 0) {
            if (failure != nullptr) {
                failure->offset = i;
                // An empty character marks malformed input, which unstorableReason reports as not
                // valid text.
                failure->character = len != 0 ? std::string(utf8.substr(i, len)) : std::string();
            }
            return std::nullopt;
        }
        out += static_cast<char>(byte);
        i += len;
    }
    return out;
}

}  // namespace quillbrook
