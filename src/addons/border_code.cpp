/*
 * Builds the page border rule by splicing the thickness and colour texts, unchanged, into a single
 * CSS style block.
 */
#include "addons/border_code.h"

namespace quillbrook {

std::string generateBorderCode(const std::string& thickness, const std::string& colour) {
    return "<style type=\"text/css\">body {border: " + thickness + "px solid " + colour +
           ";}</style>";
}

}  // namespace quillbrook
