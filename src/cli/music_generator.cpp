/*
 * Builds the music generator: Text1 is a text field and Check1 to Check3 are 0/1 check boxes,
 * their start values taken from a default MusicFields, and the filled record goes to
 * generateMusicCode.
 */
#include "cli/generators.h"
#include "cli/record_generator.h"
#include "widgets/snippet_code.h"

namespace quillbrook::cli {

Generator musicGenerator() {
    return recordGenerator<MusicFields>("music", "the music player code of the Add Music window",
                                        {{"Text1", &MusicFields::Text1},
                                         {"Check1", &MusicFields::Check1},
                                         {"Check2", &MusicFields::Check2},
                                         {"Check3", &MusicFields::Check3}},
                                        generateMusicCode);
}

}  // namespace quillbrook::cli
