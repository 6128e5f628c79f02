// Start-up, from starting the process to the main window's first paint, and resident memory at
// that moment: Quillbrook against a minimal Qt Widgets program built in the same run.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "goals.h"

// The child's environment is this process's environment copied, with two variables added after it.
extern char** environ;

namespace quillbrook::bench {
namespace {

struct Start {
    double seconds = 0;
    double residentKb = 0;
};

// Spawns the program with the pipe's write end number in QUILLBROOK_PROBE_FD and the offscreen
// platform, then times from just before the spawn until a newline or the end of the pipe arrives;
// the line read is the child's resident kilobytes.
Start startOnce(const char* program) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back("QUILLBROOK_PROBE_FD=" + std::to_string(fds[1]));
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};

    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) != 0)
        throw std::runtime_error(std::string("cannot start ") + program);
    // The parent's copy of the write end must be closed; otherwise a child that exits without
    // writing would leave read blocked forever instead of seeing end of file.
    close(fds[1]);
    std::string line;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    const auto t1 = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Throws when the child wrote nothing before its end closed.
    if (line.empty()) throw std::runtime_error(std::string(program) + " reported nothing");
    return {std::chrono::duration<double>(t1 - t0).count(), std::stod(line)};
}

// With an even count this takes the upper middle value: of 40 sorted times, index 20, not the
// average of two.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The two programs start in turns, so both meet the same machine; the counters are the
// medians of each and their ratios.
void startUp(benchmark::State& state) {
    std::vector<double> ours, minimal, oursKb, minimalKb;
    for (auto _ : state) {
        const Start a = startOnce(QUILLBROOK_PROBE);
        const Start b = startOnce(MINIMAL_PROBE);
        // Only Quillbrook's start becomes the manual time; the minimal program's time reaches just
        // the counters.
        state.SetIterationTime(a.seconds);
        ours.push_back(a.seconds);
        minimal.push_back(b.seconds);
        oursKb.push_back(a.residentKb);
        minimalKb.push_back(b.residentKb);
    }
    state.counters["ms"] = median(ours) * 1e3;
    state.counters["minimal_ms"] = median(minimal) * 1e3;
    // For example, 300 ms against 250 ms gives 1.2, within the 1.25 goal set below.
    state.counters["time_ratio"] = median(ours) / median(minimal);
    state.counters["rss_kb"] = median(oursKb);
    state.counters["minimal_rss_kb"] = median(minimalKb);
    state.counters["rss_ratio"] = median(oursKb) / median(minimalKb);
}

const bool registered = [] {
    // One run of 40 fixed iterations with no repetitions, so the goals read the counters of that
    // single run.
    benchmark::RegisterBenchmark("startup", startUp)
        ->UseManualTime()
        ->Iterations(40)
        ->Unit(benchmark::kMillisecond);
    addCounterGoal("start-up vs minimal Qt program", "startup", "time_ratio", 1.25);
    addCounterGoal("resident memory vs minimal Qt program", "startup", "rss_ratio", 1.15);
    return true;
}();

}  // namespace
}  // namespace quillbrook::bench
