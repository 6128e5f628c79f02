#include "cli/generators.h"
#include "widgets/snippet_code.h"

namespace quillbrook::cli {

Generator pictureGenerator() {
    Generator g;
    g.name = "picture";
    g.summary = "the picture code of the Add Image window";
    g.fields = {{"Text1", FieldKind::Text, ""},
                {"Text2", FieldKind::Text, ""},
                {"Text3", FieldKind::Text, ""},
                {"Text4", FieldKind::Text, ""}};
    g.build = [](const FieldValues& values) {
        PictureFields f;
        f.Text1 = values.text("Text1");
        f.Text2 = values.text("Text2");
        f.Text3 = values.text("Text3");
        f.Text4 = values.text("Text4");
        return Outcome::success(generatePictureCode(f));
    };
    return g;
}

}  // namespace quillbrook::cli
