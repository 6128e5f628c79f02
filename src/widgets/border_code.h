#pragma once

#include <array>
#include <string>

namespace quillbrook {

// The colour options of the border window, in option order; the caption is the colour word.
inline constexpr std::array<const char*, 5> kBorderColours = {"White", "Black", "Blue", "Green",
                                                              "Red"};

// The page border code: a solid border of `thickness` pixels in the named colour. Both texts
// go in as they stand.
std::string generateBorderCode(const std::string& thickness, const std::string& colour);

}  // namespace quillbrook
