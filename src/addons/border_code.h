#pragma once

#include <string>

namespace quillbrook {

// The page border code: a solid border of `thickness` pixels in the named colour. Both texts
// go in as they stand.
std::string generateBorderCode(const std::string& thickness, const std::string& colour);

}  // namespace quillbrook
