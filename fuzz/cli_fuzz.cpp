// The command line, in-process: arguments are the input's NUL-separated parts. Files named by
// the arguments are redirected into a private folder: a save writes there, and a file to load
// (settings=, list=) is made from the bytes given as its value, so the readers behind the
// command line are fuzzed too.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "fuzz_input.h"

using namespace quillbrook::fuzz;

namespace {

// Made on first use and removed with everything in it when the run ends.
class PrivateFolder {
  public:
    PrivateFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quillbrook-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const std::filesystem::path& privateFolder() {
    static const PrivateFolder folder;
    return folder.path();
}

bool isSaveCommand(const std::string& arg) {
    for (const auto& g : quillbrook::generators()) {
        if (!g.saveCommand.empty() && g.saveCommand == arg) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args = splitAtNul(data, size);
    if (args.size() == 1 && args[0].empty()) args.clear();
    // import reads standard input or any file named, and lists what it did not read on standard
    // error by design; the reader has property tests of its own.
    if (!args.empty() && args[0] == "import") return 0;
    const std::filesystem::path& folder = privateFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    if (!args.empty() && isSaveCommand(args[0]) && args.size() >= 2) {
        args[1] = (folder / "saved").string();
    }
    int files = 0;
    for (std::string& arg : args) {
        for (const char* prefix : {"settings=", "list="}) {
            if (arg.rfind(prefix, 0) != 0) continue;
            const std::filesystem::path file = folder / ("load" + std::to_string(files++));
            std::ofstream(file, std::ios::binary) << arg.substr(std::string(prefix).size());
            arg = prefix + file.string();
        }
    }

    std::ostringstream out, err;
    const int status = quillbrook::cli::run(args, out, err);
    const std::string o = out.str(), e = err.str();
    require(status == 0 || status == 1 || status == 2, "exit status is 0, 1 or 2");
    if (status != 0) {
        require(o.empty(), "a failure prints nothing on standard output", o);
        require(
            e.rfind("quillbrook-code: ", 0) == 0 && e.size() > 18 && e.find('\n') == e.size() - 1,
            "a failure prints one line on standard error", e);
    } else {
        require(e.empty(), "success prints nothing on standard error", e);
    }
    return 0;
}
