#include "cli/generators.h"

namespace quillbrook::cli {

const std::vector<Generator>& generators() {
    static const std::vector<Generator> table = {
        pageStyleGenerator(),
        friendsGenerator(),
        fallingTextGenerator(),
    };
    return table;
}

}  // namespace quillbrook::cli
