#pragma once

#include <string>

namespace quillbrook {

// The fields of the "Scroll Bars" window, named as its controls.
struct ScrollBarFields {
    std::string Text1{};  // Track Color
    std::string Text2{};  // Outline Color
    std::string Text3{};  // Face Color
    std::string Text4{};  // Arrow Color
};

// The style block that colours the page's scroll bars.
std::string generateScrollBarCode(const ScrollBarFields& f);

}  // namespace quillbrook
