#pragma once

#include <string>

#include "common/field_table.h"
#include "falling_text/falling_text_code.h"

namespace quillbrook {

// The inputs of the falling text window, named as its controls.
struct FallingTextFields {
    std::string Text1{};      // the text to fall
    bool Check1 = false;      // "Big"
    std::string Text3 = "1";  // how many <big> wrappers
    int colourIndex = 0;      // the colour option, 0 White to 4 Red
};

FieldTable<FallingTextFields> fallingTextFields();

// The code of the window's inputs: big letters when Big is ticked, in the chosen colour.
FallingTextCode buildFallingTextCode(const FallingTextFields& fields);

}  // namespace quillbrook
