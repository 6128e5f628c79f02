#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillbrook {

// A colour as sRGB components, 0 to 255 each.
struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct NamedColour {
    const char* name;  // lower case, as the CSS colour keywords are listed
    Rgb colour;
};

// The CSS colour keywords, in alphabetical order.
std::span<const NamedColour> cssColourNames();

// The colour a text stands for where the generated code writes it into a style sheet: six or
// three hex digits, with or without '#', or a CSS colour name in any letter case, with spaces
// around it allowed. Any other text (empty, half typed, "transparent", rgb(...)) is no colour.
std::optional<Rgb> readCssColour(std::string_view text);

// A colour field as CSS in standards mode takes it: exactly six hex digits get the "#" that
// only old quirks pages could do without; anything else (a colour name, a "#" already typed,
// an odd text) goes out as typed.
std::string cssColour(std::string_view typed);

}  // namespace quillbrook
