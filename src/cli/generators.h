#pragma once

#include <vector>

#include "cli/cli.h"

// The entries of the generator table, one function per source file in src/cli/.
namespace quillbrook::cli {

Generator pageStyleGenerator();
Generator friendsGenerator();
// music, picture, tables, scroll-bars, falling-text, cursor, border
std::vector<Generator> recordGenerators();
// blog-step1, blog-step2, contact-box, url-table
std::vector<Generator> fixedSnippetGenerators();

}  // namespace quillbrook::cli
