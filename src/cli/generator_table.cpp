#include "cli/generators.h"

namespace quillbrook::cli {

const std::vector<Generator>& generators() {
    static const std::vector<Generator> table = {
        pageStyleGenerator(), friendsGenerator(),    musicGenerator(),       pictureGenerator(),
        tablesGenerator(),    scrollBarsGenerator(), fallingTextGenerator(), cursorGenerator(),
        borderGenerator(),    blogStep1Generator(),  blogStep2Generator(),   contactBoxGenerator(),
        urlTableGenerator(),
    };
    return table;
}

}  // namespace quillbrook::cli
