#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "generators/generator.h"

// The command line: arguments, help and messages; the generators themselves are the core's.
namespace quillbrook::cli {

// The NAME=VALUE arguments of a run of g, or nothing and why not (exit 2).
std::optional<FieldValues> readFieldValues(const Generator& g, const std::vector<std::string>& args,
                                           std::string& why);

// Writes the one-line failure message ("quillbrook-code: ...", line breaks and control bytes
// escaped) and returns status.
int fail(std::ostream& err, int status, const std::string& message);

// Runs the command line (arguments without the program name); returns the exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "profile-page GENERATOR [NAME=VALUE]...": the preview page with that generator's code
// pasted in (arguments after "profile-page").
int runProfilePage(const std::vector<std::string>& args, PageKind page, std::ostream& out,
                   std::ostream& err);

// The kind of page --page names ("2006", "today"), or nothing.
std::optional<PageKind> pageNamed(const std::string& name);

// "check [--json] GENERATOR [NAME=VALUE]...": the colour pairs of the generator's fields
// that read poorly (arguments after "check").
int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "themes": the themes, one a line: the name, a tab, the file (arguments after "themes").
int runThemes(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quillbrook::cli
