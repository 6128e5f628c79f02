#pragma once

#include "cli/cli.h"

// One entry of the generator table per window; each lives beside its siblings in src/cli/.
namespace quillbrook::cli {

Generator pageStyleGenerator();
Generator friendsGenerator();
Generator musicGenerator();
Generator pictureGenerator();
Generator tablesGenerator();
Generator scrollBarsGenerator();
Generator fallingTextGenerator();

}  // namespace quillbrook::cli
