#pragma once

#include <string>

namespace quillbrook {

// The fields of the "Add Music" window, named as its controls.
struct MusicFields {
    std::string Text1{};  // Music URL
    bool Check1 = false;  // Auto Play
    bool Check2 = false;  // Loop
    bool Check3 = false;  // Hidden
};

// The fields of the "Add Image" window, named as its controls.
struct PictureFields {
    std::string Text1{};  // Image URL
    std::string Text2{};  // Height
    std::string Text3{};  // Width
    std::string Text4{};  // Link
};

// The embedded player. The address is written even when empty, so the tag is always there.
std::string generateMusicCode(const MusicFields& f);

// The picture, with its optional size and link.
std::string generatePictureCode(const PictureFields& f);

}  // namespace quillbrook
