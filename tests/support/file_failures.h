#pragma once

#include <string>

namespace quillbrook::testing {

// The system's text for an error number, in the language the process runs in: what the
// program shows the user for the same failure.
std::string systemText(int errorNumber);

// While alive, every write past `bytes` bytes into a file fails with EFBIG, as on a full disk
// (and the signal that would end the process for it is ignored).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    unsigned long oldSoft_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

// While alive, file permissions bind this thread even when it runs as root: the capabilities
// that let root read and write anywhere are lowered, and raised again afterwards. For an
// ordinary user nothing changes.
class PermissionsEnforced {
  public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

  private:
    unsigned int saved_[2] = {0, 0};  // the effective sets before
};

}  // namespace quillbrook::testing
