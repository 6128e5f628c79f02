/*
 * Builds the picture generator: the text fields Text1 to Text4 map onto the PictureFields members
 * of those names, start at a default record's texts, and feed generatePictureCode.
 */
#include "cli/generators.h"
#include "cli/record_generator.h"
#include "widgets/snippet_code.h"

namespace quillbrook::cli {

Generator pictureGenerator() {
    return recordGenerator<PictureFields>("picture", "the picture code of the Add Image window",
                                          {{"Text1", &PictureFields::Text1},
                                           {"Text2", &PictureFields::Text2},
                                           {"Text3", &PictureFields::Text3},
                                           {"Text4", &PictureFields::Text4}},
                                          generatePictureCode);
}

}  // namespace quillbrook::cli
