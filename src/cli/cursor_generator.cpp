/*
 * Builds the cursor generator: one text field, Text1, empty at start, whose text goes straight to
 * generateCursorCode; building never fails.
 */
#include "cli/generators.h"
#include "widgets/cursor_code.h"

namespace quillbrook::cli {

Generator cursorGenerator() {
    Generator g;
    g.name = "cursor";
    g.summary = "the page and link cursor code of the Cursor window";
    g.fields = {{"Text1", FieldKind::Text, ""}};
    g.build = [](const FieldValues& values) {
        return Outcome::success(generateCursorCode(values.text("Text1")));
    };
    return g;
}

}  // namespace quillbrook::cli
