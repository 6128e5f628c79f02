#pragma once

#include <optional>
#include <string_view>

namespace quillbrook {

// Reads texts of the form: optional spaces, optional sign, digits, optional spaces.
// Anything else (the empty text included) is not a number. Values beyond the range of
// long saturate, so a long row of digits can never overflow.
std::optional<long> parseWholeNumber(std::string_view text);

}  // namespace quillbrook
