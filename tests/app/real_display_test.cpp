// Starts the real desktop program on a real X server (Xvfb) and drives it as a user would:
// this is what catches a missing platform plugin, font or runtime library, which the offscreen
// tests never load. The X tools used are x11-utils (xwininfo, xprop) to look and xdotool to
// type: it sends its keys through the XTEST extension, so the program receives them exactly
// as it would receive a keyboard's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const char* const kCaption = "Quillbrook V 1.4.2.1";

std::optional<std::string> findOnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/" + tool;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// The current environment with some variables replaced or removed (empty value).
std::vector<std::string> environmentWith(
    const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& [name, value] : changes) {
            if (entry.rfind(name + "=", 0) == 0) replaced = true;
        }
        if (!replaced) env.push_back(entry);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) env.push_back(name + "=" + value);
    }
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// A child process, stopped (SIGTERM, then SIGKILL) if the test leaves it running.
class Child {
  public:
    Child(std::vector<std::string> args, std::vector<std::string> env, int stdoutFd = -1,
          int stderrFd = -1) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (stderrFd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, stderrFd, 2);
        } else if (stdoutFd >= 0) {
            // A tool's own complaints ("No window with name ...") are expected while polling.
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        }
        if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
        auto argv = pointers(args);
        auto envp = pointers(env);
        if (posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (running()) {
            kill(pid_, SIGTERM);
            if (!waitFor(5s)) {
                kill(pid_, SIGKILL);
                waitFor(5s);
            }
        }
    }

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    bool running() const { return pid_ > 0 && !status_; }

    // Waits until the process ends; false if it still runs after the timeout.
    bool waitFor(Clock::duration timeout) {
        const auto deadline = Clock::now() + timeout;
        while (running()) {
            int status = 0;
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                status_ = status;
                break;
            }
            if (Clock::now() > deadline) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }
    int exitCode() const { return status_ && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1; }

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct ToolResult {
    int status = -1;
    std::string out;
};

// Runs a short-lived X tool and collects its standard output.
ToolResult runTool(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    ToolResult result;
    {
        Child tool(args, env, fds[1]);
        close(fds[1]);
        char buffer[4096];
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, n);
        close(fds[0]);
        if (tool.waitFor(10s)) result.status = tool.exitCode();
    }
    return result;
}

// Polls until check() holds or the time is up.
template <class Check>
bool eventually(Check check, Clock::duration timeout = 30s) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        if (check()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return check();
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The word that follows label in a tool's report, or "".
std::string wordAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return "";
    const std::size_t start = at + label.size();
    return text.substr(start, text.find_first_of(" \n", start) - start);
}

// A settings file the program reads without a message.
bool writeReadableSettings(const std::filesystem::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    std::string bytes;
    for (int i = 0; i < 13; ++i) bytes += "\"x\"\r\n";
    for (int i = 0; i < 12; ++i) bytes += "0\r\n";
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

struct Geometry {
    std::string id;
    int width = 0, height = 0;
};

class RealDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto xvfb = findOnPath("Xvfb");
        if (!xvfb) GTEST_SKIP() << "Xvfb is not installed; scripts/test installs it";
        for (const char* tool : {"xwininfo", "xprop", "xdotool"}) {
            const auto found = findOnPath(tool);
            ASSERT_TRUE(found) << tool << " is missing (installed by scripts/lib/setup.sh)";
            tools_[tool] = *found;
        }

        // Xvfb picks a free display itself and writes its number once it accepts clients.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        server_.emplace(
            std::vector<std::string>{*xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     "1280x1024x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"},
            environmentWith({}));
        close(fds[1]);
        ASSERT_TRUE(server_->started());
        std::string number;
        pollfd pfd{fds[0], POLLIN, 0};
        while (poll(&pfd, 1, 15000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start within 15 s";

        runtimeDir_ = std::filesystem::temp_directory_path() /
                      ("quillbrook-display-" + std::to_string(getpid()));
        std::filesystem::create_directories(runtimeDir_);
        std::filesystem::permissions(runtimeDir_, std::filesystem::perms::owner_all);
        env_ = environmentWith({{"DISPLAY", ":" + number},
                                {"QT_QPA_PLATFORM", "xcb"},
                                {"XDG_RUNTIME_DIR", runtimeDir_.string()},
                                {"XDG_CONFIG_HOME", (runtimeDir_ / "config").string()},
                                {"WAYLAND_DISPLAY", ""},
                                {"QT_SCALE_FACTOR", ""}});
    }

    void TearDown() override {
        app_.reset();
        server_.reset();
        if (!runtimeDir_.empty()) std::filesystem::remove_all(runtimeDir_);
    }

    ToolResult tool(const char* name, std::vector<std::string> args) {
        args.insert(args.begin(), tools_[name]);
        return runTool(args, env_);
    }

    // The window with this caption, if one is shown.
    std::optional<Geometry> window(const std::string& caption) {
        const ToolResult info = tool("xwininfo", {"-name", caption});
        if (info.status != 0) return std::nullopt;
        if (!contains(info.out, "Map State: IsViewable")) return std::nullopt;
        Geometry g;
        g.id = wordAfter(info.out, "Window id: ");
        g.width = std::atoi(wordAfter(info.out, "Width: ").c_str());
        g.height = std::atoi(wordAfter(info.out, "Height: ").c_str());
        if (g.id.empty()) return std::nullopt;
        return g;
    }

    // Opens the File menu of the main window from the keyboard and picks the item that many
    // steps up from the first one (the menu wraps round from its top to its bottom).
    void pickFromFileMenu(const Geometry& main, int stepsUp) {
        const int before = visibleWindows();
        ASSERT_EQ(tool("xdotool", {"windowfocus", "--sync", main.id}).status, 0);
        ASSERT_EQ(tool("xdotool", {"key", "alt+f"}).status, 0);
        // The drop-down is a window of its own; move in it only once it is up.
        ASSERT_TRUE(eventually([&] { return visibleWindows() > before; }, 10s))
            << "the File menu did not open";
        std::vector<std::string> keys = {"key", "--delay", "100"};
        for (int i = 0; i < stepsUp; ++i) keys.push_back("Up");
        keys.push_back("Return");
        ASSERT_EQ(tool("xdotool", keys).status, 0);
    }

    int visibleWindows() {
        const std::string ids =
            tool("xdotool", {"search", "--onlyvisible", "--classname", "quillbrook"}).out;
        return static_cast<int>(std::count(ids.begin(), ids.end(), '\n'));
    }

    std::map<std::string, std::string> tools_;
    std::optional<Child> server_, app_;
    std::vector<std::string> env_;
    std::filesystem::path runtimeDir_;
};

TEST_F(RealDisplay, MainWindowShowsOpensTheCodeWindowFromItsMenuAndExits) {
    app_.emplace(std::vector<std::string>{QUILLBROOK_PATH}, env_);
    ASSERT_TRUE(app_->started());

    std::optional<Geometry> main;
    ASSERT_TRUE(eventually([&] {
        main = window(kCaption);
        return main.has_value() || !app_->running();
    }));
    ASSERT_TRUE(main) << "the main window never appeared (exit code " << app_->exitCode() << ")";

    // 434 x 526 client area, and a row for the readability note, under a one-line menu bar,
    // and not resizable.
    EXPECT_EQ(main->width, 434);
    const int menuBar = main->height - 526 - 23;
    EXPECT_GE(menuBar, 12) << "height " << main->height;
    EXPECT_LE(menuBar, 40) << "height " << main->height;
    const std::string hints = tool("xprop", {"-id", main->id, "WM_NORMAL_HINTS"}).out;
    const std::string fixed = "434 by " + std::to_string(main->height);
    EXPECT_TRUE(contains(hints, "minimum size: " + fixed)) << hints;
    EXPECT_TRUE(contains(hints, "maximum size: " + fixed)) << hints;

    // File: New, Save, Load, Get Code, Exit; two steps up from "New" is "Get Code".
    pickFromFileMenu(*main, 2);
    std::optional<Geometry> code;
    ASSERT_TRUE(eventually([&] { return (code = window("Code...")).has_value(); }))
        << "the code window did not open";
    EXPECT_EQ(code->width, 351);
    EXPECT_EQ(code->height, 280);

    // One step up from "New" is "Exit", which ends the run.
    pickFromFileMenu(*main, 1);
    ASSERT_TRUE(app_->waitFor(30s)) << "Exit did not end the program";
    EXPECT_EQ(app_->exitCode(), 0);
}

TEST_F(RealDisplay, AFileNamedOnTheCommandLineIsOpenedAtStartUp) {
    // A file that cannot be read: the program opens with the message that File > Load gives,
    // titled "Load", over its main window.
    const std::string missing = (runtimeDir_ / "missing.mys").string();
    app_.emplace(std::vector<std::string>{QUILLBROOK_PATH, missing}, env_);
    ASSERT_TRUE(app_->started());
    ASSERT_TRUE(eventually([&] { return window("Load").has_value() || !app_->running(); }))
        << "no message about the missing file";
    EXPECT_TRUE(window(kCaption).has_value());
    app_.reset();

    // A readable one: no message, just the main window.
    const std::filesystem::path good = runtimeDir_ / "style.mys";
    ASSERT_TRUE(writeReadableSettings(good));
    app_.emplace(std::vector<std::string>{QUILLBROOK_PATH, good.string()}, env_);
    ASSERT_TRUE(eventually([&] { return window(kCaption).has_value() || !app_->running(); }));
    ASSERT_TRUE(app_->running());
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(window("Load").has_value());
}

TEST_F(RealDisplay, OfTwoFilesTheFirstIsOpenedAndStandardErrorSaysSo) {
    const std::filesystem::path good = runtimeDir_ / "style.mys";
    ASSERT_TRUE(writeReadableSettings(good));
    // The second does not exist: were it opened, its message would show.
    const std::string other = (runtimeDir_ / "other.mys").string();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    app_.emplace(std::vector<std::string>{QUILLBROOK_PATH, good.string(), other}, env_, -1, fds[1]);
    close(fds[1]);
    ASSERT_TRUE(app_->started());
    const std::string expected = "quillbrook: only one file is opened: \"" + good.string() +
                                 "\", not the others given\nUsage: " + QUILLBROOK_PATH +
                                 " [options] [FILE]\n";
    std::string err;
    pollfd pfd{fds[0], POLLIN, 0};
    while (!contains(err, expected) && poll(&pfd, 1, 30000) > 0) {
        char buffer[512];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        err.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    EXPECT_TRUE(contains(err, expected)) << err;
    ASSERT_TRUE(eventually([&] { return window(kCaption).has_value() || !app_->running(); }));
    ASSERT_TRUE(app_->running());
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(window("Load").has_value());
}

#ifdef QUILLBROOK_PREVIEW_HELPER_PATH

TEST_F(RealDisplay, ThePreviewOpensBesideTheMainWindowLeavingItTheKeyboard) {
    app_.emplace(std::vector<std::string>{QUILLBROOK_PATH}, env_);
    std::optional<Geometry> main;
    ASSERT_TRUE(eventually([&] { return (main = window(kCaption)).has_value(); }));
    ASSERT_EQ(tool("xdotool", {"windowmove", "--sync", main->id, "0", "0"}).status, 0);
    ASSERT_EQ(tool("xdotool", {"windowfocus", "--sync", main->id}).status, 0);
    auto focused = [&] {
        return std::stoul(tool("xdotool", {"getwindowfocus"}).out) ==
               std::stoul(main->id, nullptr, 16);
    };
    ASSERT_TRUE(focused());

    // F5 in the main window: the preview opens to its right, and typing stays where it was.
    ASSERT_EQ(tool("xdotool", {"key", "F5"}).status, 0);
    std::optional<Geometry> preview;
    ASSERT_TRUE(eventually([&] { return (preview = window("Profile Preview")).has_value(); }, 90s))
        << "the preview did not open";
    const ToolResult info = tool("xwininfo", {"-id", preview->id});
    EXPECT_EQ(wordAfter(info.out, "Absolute upper-left X:  "), std::to_string(main->width + 8));
    EXPECT_EQ(wordAfter(info.out, "Absolute upper-left Y:  "), "0");
    const int width = preview->width;
    // Each key changes the page; the preview updates and the keyboard stays.
    for (const char* key : {"F", "0", "F5"}) {
        ASSERT_EQ(tool("xdotool", {"key", "--delay", "200", key}).status, 0);
        std::this_thread::sleep_for(1s);
        EXPECT_TRUE(focused()) << "after " << key;
    }

    // Escape closes the preview; F5 brings it back where it was; Ctrl+W closes it too.
    ASSERT_EQ(tool("xdotool", {"windowmove", "--sync", preview->id, "500", "40"}).status, 0);
    ASSERT_EQ(tool("xdotool", {"windowfocus", "--sync", preview->id}).status, 0);
    ASSERT_EQ(tool("xdotool", {"key", "Escape"}).status, 0);
    ASSERT_TRUE(eventually([&] { return !window("Profile Preview").has_value(); }))
        << "Escape did not close the preview";
    // The helper ends with its window; the next F5 starts a new one.
    const std::string children = "/proc/" + std::to_string(app_->pid()) + "/task/" +
                                 std::to_string(app_->pid()) + "/children";
    ASSERT_TRUE(eventually([&] {
        std::ifstream list(children);
        std::string pid;
        return !(list >> pid);
    })) << "the helper did not end with its window";
    ASSERT_EQ(tool("xdotool", {"windowfocus", "--sync", main->id}).status, 0);
    ASSERT_EQ(tool("xdotool", {"key", "F5"}).status, 0);
    ASSERT_TRUE(eventually([&] { return (preview = window("Profile Preview")).has_value(); }, 90s));
    const ToolResult again = tool("xwininfo", {"-id", preview->id});
    EXPECT_EQ(wordAfter(again.out, "Absolute upper-left X:  "), "500");
    EXPECT_EQ(wordAfter(again.out, "Absolute upper-left Y:  "), "40");
    EXPECT_EQ(preview->width, width);
    EXPECT_TRUE(focused());
    ASSERT_EQ(tool("xdotool", {"windowfocus", "--sync", preview->id}).status, 0);
    ASSERT_EQ(tool("xdotool", {"key", "ctrl+w"}).status, 0);
    ASSERT_TRUE(eventually([&] { return !window("Profile Preview").has_value(); }))
        << "Ctrl+W did not close the preview";
}

#endif

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    const auto env =
        environmentWith({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
    const ToolResult help = runTool({QUILLBROOK_PATH, "--help"}, env);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(contains(help.out, "[options] [FILE]")) << help.out;
    EXPECT_TRUE(contains(help.out, "A settings file (.mys) to open.")) << help.out;
    const ToolResult version = runTool({QUILLBROOK_PATH, "--version"}, env);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Quillbrook 1.4.2.1\n");
}

}  // namespace
