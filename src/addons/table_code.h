#pragma once

#include <string>

namespace quillbrook {

// The fields of the "Tables" window, named as its controls.
struct TableFields {
    std::string BGC{};                 // Background Color
    std::string Text1{};               // Opacity (percent)
    std::string Text3{};               // Background Image URL
    std::string Combo2 = "Top Left";   // Background Image Position
    std::string Combo3 = "no-repeat";  // Image Tiled
    std::string Text2{};               // Border Color
    std::string Combo1{};              // Border Style (starts with no text at all)
    std::string Text5{};               // Border Thickness (px)
};

// The style block that restyles the profile's nested tables.
std::string generateTableCode(const TableFields& f);
// The same fields on today's page, whose boxes are divs with classes of their own.
std::string generateTodayTableCode(const TableFields& f);

}  // namespace quillbrook
