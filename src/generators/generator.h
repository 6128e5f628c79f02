#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/contrast.h"
#include "common/field_table.h"
#include "common/page_kind.h"
#include "preview/preview_page.h"
#include "style/page_style.h"

// The generators: every kind of code the program writes, each with its fields, its builder and
// where its code goes on a profile page. The command line, the reader, the profile page command
// and the main window all work from this one list.
namespace quillbrook {

// One field a generator takes, as --help lists it.
struct FieldEntry {
    std::string name;         // the control name; in "slotN.name", N stands for the slot
    std::string caption;      // as the window shows it
    std::string captionName;  // the caption in lower case with hyphens; unique in a generator
    FieldKind kind = FieldKind::Text;
    std::string start;  // the start value the window gives the control
    Choices choices{};
    std::string row;         // the caption of the field's row, where captions repeat
    bool loadsFile = false;  // settings=, list=, theme=: a file read before the other fields
    // Why a value does not suit the field beyond its kind (theme=: no theme of that name), or
    // nothing.
    std::function<std::optional<std::string>(const std::string& value)> check{};
    int slotCount = 0;  // nonzero: one such field for each slot N from 0

    // A slot field's name for one slot ("slot3.name"); other fields keep their name.
    std::string nameInSlot(int slot) const;
};

// The fields given, each under its control name ("slot3.name" for a slot).
class FieldValues {
  public:
    explicit FieldValues(std::map<std::string, std::string> given) : given_(std::move(given)) {}
    bool given(const std::string& name) const { return given_.count(name) != 0; }
    const std::string& text(const std::string& name) const { return given_.at(name); }

  private:
    std::map<std::string, std::string> given_;
};

// The outcome of building or saving: code on success, or a one-line reason.
struct Outcome {
    bool ok = true;
    std::string text;
    static Outcome success(std::string code) { return {true, std::move(code)}; }
    static Outcome failure(std::string reason) { return {false, std::move(reason)}; }
};

// The outcome of a readability check: the colour pairs below their measure, or a one-line
// reason.
struct CheckOutcome {
    bool ok = true;
    std::string reason;
    std::vector<ColourOnColour> poor;
};

// What code stands on: the main window's settings and the kind of profile page.
struct PageBehind {
    PageStyleSettings style;
    PageKind kind = PageKind::Classic;
};

// Fields to change, by control name, and their new values.
using FieldChanges = std::vector<std::pair<std::string, std::string>>;

struct Generator {
    std::string name;     // as the command line names it
    std::string summary;  // one line for --help
    std::vector<FieldEntry> fields;
    // Builds the code for a kind of page.
    std::function<Outcome(const FieldValues&, PageKind)> build;
    // The code is the same on every kind of page (it names no page when read back).
    bool samePerPage = true;
    // Set for the generators whose fields can also be saved to a file (save-settings,
    // save-friends): writes the file at path and returns an empty text, or the reason.
    std::string saveCommand;
    std::function<Outcome(const FieldValues&, const std::string& path)> save;
    // Where its code goes on each kind of profile page.
    PerPageKind<PreviewPiece> places;

    // For the reader. The builder writes a field again in another form (the tables' opacity
    // as a fraction): the repeat is read as derived text.
    bool derivedRepeats = false;
    // A reading the window would rather show, given every field read (big letters for falling
    // text wrapped in <big> tags); it is kept only if it builds the same code.
    std::function<std::optional<FieldChanges>(const FieldValues&)> preferredReading;

    // Set for the generators whose colours make pairs to measure: the pairs below their
    // measure on the page behind the code (page-style measures its own fields instead of the
    // page's settings).
    std::function<CheckOutcome(const FieldValues&, const PageBehind&)> check;
};

// The one list of generators, in the order --help lists them.
const std::vector<Generator>& generators();

// The generator of that name, or null.
const Generator* generatorNamed(std::string_view name);

// A caption as a field name: lower case, spaces as hyphens ("Link Style" -> "link-style").
std::string captionName(const std::string& caption);

}  // namespace quillbrook
