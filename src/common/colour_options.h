#pragma once

#include <array>

namespace quillbrook {

// The five colour options of the falling text and border windows, in option order. Each
// caption is also the colour word the code is written with.
inline constexpr std::array<const char*, 5> kColourOptions = {"White", "Black", "Blue", "Green",
                                                              "Red"};

}  // namespace quillbrook
