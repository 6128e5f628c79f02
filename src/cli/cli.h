#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/field_table.h"

namespace quillbrook::cli {

// One field a generator takes, as --help lists it.
struct FieldEntry {
    std::string name;         // the control name; in "slotN.name", N stands for the slot
    std::string caption;      // as the window shows it
    std::string captionName;  // the caption in lower case with hyphens; unique in a generator
    FieldKind kind = FieldKind::Text;
    std::string start;  // the start value the window gives the control
    Choices choices{};
    std::string row;         // the caption of the field's row, where captions repeat
    bool loadsFile = false;  // settings=, list=: a file read before the other fields
    int slots = 0;           // nonzero: one such field for each slot N from 0
};

// The fields given on the command line, each under its control name ("slot3.name" for a slot).
class FieldValues {
  public:
    explicit FieldValues(std::map<std::string, std::string> given) : given_(std::move(given)) {}
    bool given(const std::string& name) const { return given_.count(name) != 0; }
    const std::string& text(const std::string& name) const { return given_.at(name); }

  private:
    std::map<std::string, std::string> given_;
};

// The outcome of building or saving: code on success, or a one-line reason (exit 1).
struct Outcome {
    bool ok = true;
    std::string text;
    static Outcome success(std::string code) { return {true, std::move(code)}; }
    static Outcome failure(std::string reason) { return {false, std::move(reason)}; }
};

struct Generator {
    std::string name;
    std::string summary;  // one line for --help
    std::vector<FieldEntry> fields;
    std::function<Outcome(const FieldValues&)> build;
    // Set for the generators whose fields can also be saved to a file (save-settings,
    // save-friends): writes the file at path and returns an empty text, or the reason.
    std::string saveCommand;
    std::function<Outcome(const FieldValues&, const std::string& path)> save;
};

// The one table of generators, in the order --help lists them.
const std::vector<Generator>& generators();

// A caption as a field name: lower case, spaces as hyphens ("Link Style" -> "link-style").
std::string captionName(const std::string& caption);

// Writes the one-line failure message ("quillbrook-code: ...", line breaks and control bytes
// escaped) and returns status.
int fail(std::ostream& err, int status, const std::string& message);

// Runs the command line (arguments without the program name); returns the exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "profile-page GENERATOR [NAME=VALUE]...": the preview page with that generator's code
// pasted in (arguments after "profile-page").
int runProfilePage(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quillbrook::cli
