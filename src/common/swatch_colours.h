#pragma once

#include <array>

namespace quillbrook {

struct SwatchColour {
    const char* text;     // what a click writes into the field
    unsigned int square;  // the fill shown, 0xRRGGBB
};

// The twelve swatches of every palette row, left to right.
inline constexpr std::array<SwatchColour, 12> kSwatchColours = {{
    {"000000", 0x000000},
    {"FFFFFF", 0xFFFFFF},
    {"FF0000", 0xFF0000},
    {"FF0066", 0xFF8080},
    {"FF6600", 0xFF8000},
    {"FFFF00", 0xFFFF00},
    {"00FF00", 0x00FF00},
    {"009900", 0x00C000},
    {"00FFFF", 0x00FFFF},
    {"000099", 0x0000C0},
    {"CC00CC", 0xC000C0},
    {"999999", 0x808080},
}};

}  // namespace quillbrook
