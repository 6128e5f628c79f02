#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quillbrook::cli {

// How a field's value is checked before any generator runs (bad values exit with 2).
enum class FieldKind {
    Text,        // anything
    Check012,    // "0", "1" or "2"
    Check01,     // "0" or "1"
    ColorIndex,  // "0" to "4"
    Colour,      // one of the five colour option captions, exact case
    Path,        // a file to load first (settings=, list=)
};

struct FieldSpec {
    std::string name;
    FieldKind kind = FieldKind::Text;
    std::string start;  // the start value the window gives the control
};

// The fields of one run: what was given on the command line over the start values.
class FieldValues {
  public:
    FieldValues(const std::vector<FieldSpec>& fields, std::map<std::string, std::string> given);
    const std::string& text(const std::string& name) const;  // given value, else start value
    int number(const std::string& name) const;  // for checks and indices (already validated)
    bool given(const std::string& name) const;

  private:
    const std::vector<FieldSpec>& fields_;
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
    std::vector<FieldSpec> fields;
    std::function<Outcome(const FieldValues&)> build;
    // Set for the generators whose fields can also be saved to a file (save-settings,
    // save-friends): writes the file at path and returns an empty text, or the reason.
    std::string saveCommand;
    std::function<Outcome(const FieldValues&, const std::string& path)> save;
};

// The one table of generators, in the order --help lists them.
const std::vector<Generator>& generators();

// Runs the command line (arguments without the program name); returns the exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "profile-page GENERATOR [NAME=VALUE]...": the preview page with that generator's code
// pasted in (arguments after "profile-page").
int runProfilePage(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quillbrook::cli
