/*
 * Builds the scroll-bars generator: four text fields, Text1 to Text4, map onto the ScrollBarFields
 * members of those names; their start texts come from a default record, and the filled record goes
 * to generateScrollBarCode, so building always succeeds.
 */
#include "cli/generators.h"
#include "cli/record_generator.h"
#include "widgets/scroll_bar_code.h"

namespace quillbrook::cli {

Generator scrollBarsGenerator() {
    return recordGenerator<ScrollBarFields>("scroll-bars",
                                            "the scroll bar colour code of the Scroll Bars window",
                                            {{"Text1", &ScrollBarFields::Text1},
                                             {"Text2", &ScrollBarFields::Text2},
                                             {"Text3", &ScrollBarFields::Text3},
                                             {"Text4", &ScrollBarFields::Text4}},
                                            generateScrollBarCode);
}

}  // namespace quillbrook::cli
