/*
 * Builds the seven generators whose windows fill a plain record: each pairs a name, summary and
 * field table with a builder, and simple turns these into a RecordGenerator handed to
 * makeGenerator. Builders that cannot fail are wrapped by always; falling-text returns an Outcome
 * itself, failing when its size is not a number. cursor and border adapt a record to the code
 * functions' argument lists.
 */
#include "addons/addon_fields.h"
#include "addons/border_code.h"
#include "addons/cursor_code.h"
#include "cli/generators.h"
#include "cli/record_generator.h"
#include "common/colour_options.h"
#include "falling_text/falling_text_code.h"
#include "falling_text/falling_text_fields.h"

namespace quillbrook::cli {
namespace {

template <class Record, class Build>
Generator simple(const char* name, const char* summary, FieldTable<Record> table, Build build) {
    RecordGenerator<Record> g;
    g.name = name;
    g.summary = summary;
    g.table = table;
    g.build = build;
    return makeGenerator(std::move(g));
}

Outcome fallingText(const FallingTextFields& f) {
    const auto mode = f.Check1 ? FallingTextMode::Big : FallingTextMode::Normal;
    FallingTextCode built =
        buildFallingTextCode(f.Text1, mode, f.Text3, kColourOptions.at(f.colourIndex));
    // buildFallingTextCode reports a size text it cannot read by leaving built false.
    if (!built.built) return Outcome::failure("size is not a number");
    return Outcome::success(std::move(built.code));
}

std::string cursor(const CursorFields& f) { return generateCursorCode(f.Text1); }

std::string border(const BorderFields& f) { return generateBorderCode(f.Text1, f.colour); }

}  // namespace

// This order is the order these generators take in the generator table, after page-style and
// friends.
std::vector<Generator> recordGenerators() {
    return {
        simple("music", "the music player code of the Add Music window", musicFields(),
               always(generateMusicCode)),
        simple("picture", "the picture code of the Add Image window", pictureFields(),
               always(generatePictureCode)),
        simple("tables", "the table style code of the Tables window", tableFields(),
               always(generateTableCode)),
        simple("scroll-bars", "the scroll bar colour code of the Scroll Bars window",
               scrollBarFields(), always(generateScrollBarCode)),
        simple("falling-text", "the falling text code (Falling Text)", fallingTextFields(),
               fallingText),
        simple("cursor", "the page and link cursor code of the Cursor window", cursorFields(),
               always(cursor)),
        simple("border", "the page border code of the Border window", borderFields(),
               always(border)),
    };
}

}  // namespace quillbrook::cli
