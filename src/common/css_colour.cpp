/*
 * Turns colour text into Rgb components, and adds the '#' that a bare six-digit hex colour needs.
 * readCssColour trims CSS white space and hands any text after '#' to readHex. Otherwise it looks
 * up the lower-cased text in the sorted name table, then falls back to bare hex digits.
 */
#include "common/css_colour.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace quillbrook {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Rgb> readHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return hexDigit(c) >= 0; })) {
        return std::nullopt;
    }
    const bool shortForm = digits.size() == 3;
    // A short-form digit stands for itself repeated, so "f" gives 15 * 17 = 255, as "ff" would.
    auto component = [&](int i) {
        if (shortForm) return hexDigit(digits[i]) * 17;
        return hexDigit(digits[2 * i]) * 16 + hexDigit(digits[2 * i + 1]);
    };
    return Rgb{component(0), component(1), component(2)};
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

}  // namespace

std::optional<Rgb> readCssColour(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '#') return readHex(text.substr(1));
    // A name is tried before bare hex digits; no name is three or six hex digits long.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::span<const NamedColour> names = cssColourNames();
    // lower_bound finds the first name not before the key, which holds only while cssColourNames
    // stays in alphabetical order; the check below then demands an exact match.
    const auto named = std::lower_bound(names.begin(), names.end(), lower,
                                        [](const NamedColour& entry, const std::string& key) {
                                            return key.compare(entry.name) > 0;
                                        });
    if (named != names.end() && lower == named->name) return named->colour;
    return readHex(text);
}

std::string cssColour(std::string_view typed) {
    // For example "ff0000" becomes "#ff0000", while "#ff0000" (seven characters) and "red" pass
    // unchanged.
    const bool sixHexDigits =
        typed.size() == 6 && typed.find_first_not_of("0123456789abcdefABCDEF") == typed.npos;
    std::string out;
    if (sixHexDigits) out += '#';
    out += typed;
    return out;
}

}  // namespace quillbrook
