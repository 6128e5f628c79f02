/*
 * Creates uniquely named temporary folders and removes them with their contents, and reads or
 * writes whole files as raw bytes for tests.
 */
#include "temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quillbrook::testing {

namespace fs = std::filesystem;

std::string makeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "quillbrook-test-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so the pattern string becomes the new folder's path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

TempDir::TempDir() : path_(makeTempDir()) {}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have made a folder read-only; make every folder writable again first.
    fs::permissions(path_, fs::perms::owner_all, ignored);
    // The iterator enters a folder only after listing it, so making each folder fully accessible
    // when it is listed lets the walk reach every level below it.
    for (auto it = fs::recursive_directory_iterator(path_, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        if (it->is_directory(ignored)) fs::permissions(it->path(), fs::perms::owner_all, ignored);
    }
    fs::remove_all(path_, ignored);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace quillbrook::testing
