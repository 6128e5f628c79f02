#include "cli/generators.h"
#include "widgets/snippet_code.h"

namespace quillbrook::cli {

Generator musicGenerator() {
    Generator g;
    g.name = "music";
    g.summary = "the music player code of the Add Music window";
    g.fields = {{"Text1", FieldKind::Text, ""},
                {"Check1", FieldKind::Check01, "0"},
                {"Check2", FieldKind::Check01, "0"},
                {"Check3", FieldKind::Check01, "0"}};
    g.build = [](const FieldValues& values) {
        MusicFields f;
        f.Text1 = values.text("Text1");
        f.Check1 = values.number("Check1") == 1;
        f.Check2 = values.number("Check2") == 1;
        f.Check3 = values.number("Check3") == 1;
        return Outcome::success(generateMusicCode(f));
    };
    return g;
}

}  // namespace quillbrook::cli
