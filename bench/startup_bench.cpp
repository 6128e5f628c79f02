// Start-up, from starting the process to the main window's first paint, and resident memory at
// that moment: Quillbrook against a minimal Qt Widgets program built in the same run.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "goals.h"

extern char** environ;

namespace quillbrook::bench {
namespace {

struct Start {
    double seconds = 0;
    double residentKb = 0;
};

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
    close(fds[1]);
    std::string line;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    const auto t1 = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (line.empty()) throw std::runtime_error(std::string(program) + " reported nothing");
    return {std::chrono::duration<double>(t1 - t0).count(), std::stod(line)};
}

void startUp(benchmark::State& state, const char* program) {
    double resident = 0;
    for (auto _ : state) {
        const Start s = startOnce(program);
        state.SetIterationTime(s.seconds);
        resident += s.residentKb;
    }
    state.counters["rss_kb"] = resident / static_cast<double>(state.iterations());
}

const bool registered = [] {
    // Interleaved repetitions share the machine's moods between the two programs.
    for (const auto& [name, program] :
         {std::pair{"startup/quillbrook", QUILLBROOK_PROBE}, {"startup/minimal-qt", MINIMAL_PROBE}}) {
        benchmark::RegisterBenchmark(name, [program = program](benchmark::State& s) {
            startUp(s, program);
        })
            ->UseManualTime()
            ->Iterations(8)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }
    addRatioGoal("start-up vs minimal Qt program", "startup/quillbrook", "startup/minimal-qt",
                 1.25);
    addCounterGoal("resident memory vs minimal Qt program", "startup/quillbrook",
                   "startup/minimal-qt", "rss_kb", 1.15);
    return true;
}();

}  // namespace
}  // namespace quillbrook::bench
