#pragma once

#include <string>
#include <vector>

namespace quillbrook::testing {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the real quillbrook-code binary with these arguments (no shell in between) and
// collects its exit status and both output streams.
CliResult runCli(const std::vector<std::string>& args);

// A fresh, empty folder for one test's files.
std::string makeTempDir();

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

}  // namespace quillbrook::testing
