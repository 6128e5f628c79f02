/*
 * Builds the falling-text generator from four fields: the check box picks big or normal mode and
 * the colour index picks one of the colour option words, before the text, mode, size text and
 * colour reach buildFallingTextCode.
 */
#include "cli/generators.h"
#include "common/colour_options.h"
#include "falling_text/falling_text_code.h"

namespace quillbrook::cli {

Generator fallingTextGenerator() {
    Generator g;
    g.name = "falling-text";
    g.summary = "the falling text code (Falling Text)";
    g.fields = {
        {"Text1", FieldKind::Text, ""},
        {"Check1", FieldKind::Check01, "0"},
        {"Text3", FieldKind::Text, "1"},
        {"colorIndex", FieldKind::ColorIndex, "0"},
    };
    g.build = [](const FieldValues& values) {
        const auto mode =
            values.number("Check1") == 1 ? FallingTextMode::Big : FallingTextMode::Normal;
        // at() throws std::out_of_range for an index past 4, the last of the five options.
        const char* colour = kColourOptions.at(values.number("colorIndex"));
        FallingTextCode built =
            buildFallingTextCode(values.text("Text1"), mode, values.text("Text3"), colour);
        if (!built.built) return Outcome::failure("size is not a number");
        return Outcome::success(std::move(built.code));
    };
    return g;
}

}  // namespace quillbrook::cli
