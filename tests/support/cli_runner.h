#pragma once

#include <string>
#include <vector>

#include "temp_dir.h"

namespace quillbrook::testing {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the real quillbrook-code binary with these arguments (no shell in between) and
// collects its exit status and both output streams.
// Standard input is stdinPath (nothing to read, by default).
CliResult runCli(const std::vector<std::string>& args, const std::string& stdinPath = "/dev/null");

// Where the quillbrook-code binary under test is.
std::string cliPath();

}  // namespace quillbrook::testing
