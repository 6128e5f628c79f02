#pragma once

#include <string>

namespace quillbrook::testing {

// A fresh, empty folder for one test's files, removed with everything in it (whatever its
// permissions were left at) when the test ends.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// A fresh, empty folder that the caller removes; TempDir removes its own.
std::string makeTempDir();

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

}  // namespace quillbrook::testing
