#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillbrook {

// The saved files store one byte per character in Windows-1252; everything inside the
// program is UTF-8. The five bytes the code page leaves undefined (81 8D 8F 90 9D) map to the
// C1 control characters of the same value, so every byte string decodes and encodes back.

std::string decodeWindows1252(std::string_view bytes);

// Whether bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isUtf8(std::string_view bytes);

struct Windows1252Failure {
    std::size_t offset;     // byte offset in the UTF-8 input of the first character that fails
    std::string character;  // that character, as UTF-8 (empty when the input is not UTF-8)
};

// Encodes UTF-8 text; fails on the first character the code page cannot hold, or on input
// that is not valid UTF-8.
std::optional<std::string> encodeWindows1252(std::string_view utf8,
                                             Windows1252Failure* failure = nullptr);

}  // namespace quillbrook
