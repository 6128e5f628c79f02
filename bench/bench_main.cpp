// Runs every benchmark (window ones on Qt's offscreen platform), then prints one line per
// goal: "NAME: ratio R (goal G) ok" or "... MISSED". Exits 1 when a goal is missed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "goals.h"
#include "ui/app_style.h"

namespace quillbrook::bench {
namespace {

struct Goal {
    std::string name, measured, floor, counter;
    double budgetNs = 0;  // set for budget goals
    double goal = 0;      // 0 for notes
};

std::vector<Goal>& goals() {
    static std::vector<Goal> all;
    return all;
}

// Keeps one set of figures of each benchmark (its real and CPU times in ns, and its counters):
// the minimum of its repetitions when it reports one, else their median, else its only run.
class Collector : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;
    struct Figures {
        double realNs = 0;
        double cpuNs = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Figures> figures;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const int rank = run.run_type != Run::RT_Aggregate ? 1
                             : run.aggregate_name == "median"  ? 2
                             : run.aggregate_name == "min"     ? 3
                                                               : 0;
            int& best = ranks_[run.run_name.function_name];
            if (rank <= best) continue;
            best = rank;
            Figures& f = figures[run.run_name.function_name];
            // The multiplier is units per second.
            const double toNs = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            f.realNs = run.GetAdjustedRealTime() * toNs;
            f.cpuNs = run.GetAdjustedCPUTime() * toNs;
            f.counters.clear();
            for (const auto& [key, counter] : run.counters) f.counters[key] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

  private:
    std::map<std::string, int> ranks_;
};

}  // namespace

void addRatioGoal(std::string name, std::string measured, std::string floor, double goal) {
    goals().push_back({std::move(name), std::move(measured), std::move(floor), "", 0, goal});
}
void addCounterGoal(std::string name, std::string benchmark, std::string counter, double goal) {
    goals().push_back({std::move(name), std::move(benchmark), "", std::move(counter), 0, goal});
}
void addBudgetGoal(std::string name, std::string measured, double budgetMs, double goal) {
    goals().push_back({std::move(name), std::move(measured), "", "", budgetMs * 1e6, goal});
}
void addRatioNote(std::string name, std::string measured, std::string floor) {
    goals().push_back({std::move(name), std::move(measured), std::move(floor), "", 0, 0});
}
void addBudgetNote(std::string name, std::string measured, double budgetMs) {
    goals().push_back({std::move(name), std::move(measured), "", "", budgetMs * 1e6, 0});
}

}  // namespace quillbrook::bench

int main(int argc, char** argv) {
    using namespace quillbrook::bench;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    quillbrook::ui::useAppStyle();  // the windows measured look as the program shows them
    benchmark::Initialize(&argc, argv);
    Collector collector(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                              : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&collector);

    bool missed = false;
    std::vector<std::string> notes, verdicts;
    for (const Goal& g : goals()) {
        const auto m = collector.figures.find(g.measured);
        const auto f = collector.figures.find(g.floor);
        const bool needsFloor = g.budgetNs == 0 && g.counter.empty();
        if (m == collector.figures.end() || (needsFloor && f == collector.figures.end())) {
            continue;  // filtered out by --benchmark_filter
        }
        double ratio = 0;
        if (g.budgetNs > 0) {
            ratio = m->second.realNs / g.budgetNs;  // its own manual time, or elapsed time
        } else if (!g.counter.empty()) {
            ratio = m->second.counters[g.counter];
        } else {
            // Both sides are single-threaded work: CPU time leaves out waiting for a busy CPU.
            ratio = m->second.cpuNs / f->second.cpuNs;
        }
        char line[256];
        if (g.goal == 0) {
            std::snprintf(line, sizeof line, "%s: ratio %.2f", g.name.c_str(), ratio);
            notes.push_back(line);
            continue;
        }
        const bool ok = ratio <= g.goal;
        missed = missed || !ok;
        std::snprintf(line, sizeof line, "%s: ratio %.2f (goal %g) %s", g.name.c_str(), ratio,
                      g.goal, ok ? "ok" : "MISSED");
        verdicts.push_back(line);
    }
    std::printf("\nRatios without a goal:\n");
    for (const auto& n : notes) std::printf("%s\n", n.c_str());
    std::printf("\nGoals:\n");
    for (const auto& v : verdicts) std::printf("%s\n", v.c_str());
    benchmark::Shutdown();
    return missed ? 1 : 0;
}
