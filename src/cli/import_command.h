#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quillbrook::cli {

// quillbrook-code import [--json] [FILE]: reads our code back out of FILE (or standard
// input) and prints, for each piece found, the command that builds it again.
int runImport(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

// A text as a JSON string, quotes included.
std::string jsonString(const std::string& text);

// A word a POSIX shell reads back as exactly text.
std::string shellWord(const std::string& text);

}  // namespace quillbrook::cli
