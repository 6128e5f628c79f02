#include "cli/generators.h"
#include "widgets/scroll_bar_code.h"

namespace quillbrook::cli {

Generator scrollBarsGenerator() {
    Generator g;
    g.name = "scroll-bars";
    g.summary = "the scroll bar colour code of the Scroll Bars window";
    g.fields = {{"Text1", FieldKind::Text, ""},
                {"Text2", FieldKind::Text, ""},
                {"Text3", FieldKind::Text, ""},
                {"Text4", FieldKind::Text, ""}};
    g.build = [](const FieldValues& values) {
        ScrollBarFields f;
        f.Text1 = values.text("Text1");
        f.Text2 = values.text("Text2");
        f.Text3 = values.text("Text3");
        f.Text4 = values.text("Text4");
        return Outcome::success(generateScrollBarCode(f));
    };
    return g;
}

}  // namespace quillbrook::cli
