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
Generator cursorGenerator();
Generator borderGenerator();
Generator blogStep1Generator();
Generator blogStep2Generator();
Generator contactBoxGenerator();
Generator urlTableGenerator();

}  // namespace quillbrook::cli
