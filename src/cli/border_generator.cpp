/*
 * Defines the command line's border generator: a text field and a colour field starting at
 * "White", whose build passes both texts to generateBorderCode and always reports success.
 */
#include "cli/generators.h"
#include "widgets/border_code.h"

namespace quillbrook::cli {

Generator borderGenerator() {
    Generator g;
    g.name = "border";
    g.summary = "the page border code of the Border window";
    // The window opens with "White" chosen.
    g.fields = {{"Text1", FieldKind::Text, ""}, {"colour", FieldKind::Colour, "White"}};
    g.build = [](const FieldValues& values) {
        return Outcome::success(generateBorderCode(values.text("Text1"), values.text("colour")));
    };
    return g;
}

}  // namespace quillbrook::cli
