/*
 * Holds two test-scoped overrides of process state, each saving the earlier state in its
 * constructor and putting it back in its destructor. One lowers the file size limit with its
 * signal ignored; the other lowers root's file capabilities on the calling thread. Both throw from
 * the constructor when the system refuses the change.
 */
#include "file_failures.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>

namespace quillbrook::testing {

std::string systemText(int errorNumber) { return std::strerror(errorNumber); }

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("getrlimit failed");
    oldSoft_ = limit.rlim_cur;
    // The signal is ignored before the limit is lowered, so a write past the limit fails with
    // EFBIG instead of ending the process.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    // Re-reading keeps the hard limit as it stands; only the soft limit is put back.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = oldSoft_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler_);
}

namespace {

// The raw calls act on the calling thread only, which is what a test wants.
bool capabilities(bool set, __user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return (set ? syscall(SYS_capset, &header, data) : syscall(SYS_capget, &header, data)) == 0;
}

}  // namespace

PermissionsEnforced::PermissionsEnforced() {
    __user_cap_data_struct data[2]{};
    if (!capabilities(false, data)) throw std::runtime_error("capget failed");
    saved_[0] = data[0].effective;
    saved_[1] = data[1].effective;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // Each capability is one bit in a pair of 32-bit words: capability 33, say, is bit 1 of
        // data[1].
        data[cap / 32].effective &= ~(1u << (cap % 32));
    }
    if (!capabilities(true, data)) throw std::runtime_error("capset failed");
}

PermissionsEnforced::~PermissionsEnforced() {
    __user_cap_data_struct data[2]{};
    // Only the effective sets were lowered, so the permitted sets still allow raising them again
    // here.
    if (!capabilities(false, data)) return;
    data[0].effective = saved_[0];
    data[1].effective = saved_[1];
    capabilities(true, data);
}

}  // namespace quillbrook::testing
