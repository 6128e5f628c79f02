// Each builder against its floor: copying as many bytes as the builder writes, allocation
// included, since a builder has to allocate its text too.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "goals.h"
#include "style/page_style.h"

namespace quillbrook::bench {
namespace {

constexpr int kRepetitions = 5;

void copyFloor(benchmark::State& state, std::size_t bytes) {
    const std::string source(bytes, 'x');
    for (auto _ : state) {
        std::string copy(source);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Registers "<name>" (the builder) and "<name>/copy" (its floor), and the goal or note
// comparing them.
void addBuilder(const std::string& name, std::function<std::string()> build, double goal = 0) {
    const std::size_t bytes = build().size();
    benchmark::RegisterBenchmark(name.c_str(),
                                 [build, bytes](benchmark::State& state) {
                                     for (auto _ : state) {
                                         std::string out = build();
                                         benchmark::DoNotOptimize(out.data());
                                     }
                                     state.SetBytesProcessed(
                                         static_cast<std::int64_t>(state.iterations() * bytes));
                                 })
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark((name + "/copy").c_str(),
                                 [bytes](benchmark::State& state) { copyFloor(state, bytes); })
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
    if (goal > 0) {
        addRatioGoal(name + " vs copy", name, name + "/copy", goal);
    } else {
        addRatioNote(name + " vs copy", name, name + "/copy");
    }
}

PageStyleSettings filledPageStyle(std::size_t fieldLength) {
    PageStyleSettings s;
    const std::string pad(fieldLength > 6 ? fieldLength - 6 : 0, 'a');
    s.BGC = "FF0066" + pad;
    s.Text1 = "http://example.com/background.jpg" + pad;
    s.Text2 = "FFFFFF" + pad;
    s.Text3 = "0000FF" + pad;
    s.Text4 = "FF0000" + pad;
    s.Combo5 = "Verdana";
    s.Combo8 = "Georgia";
    s.Check1 = s.Check5 = s.Check7 = s.Check9 = 1;
    return s;
}

const bool registered = [] {
    addBuilder("builder/page-style/typical",
               [s = filledPageStyle(6)] { return generatePageStyleCode(s); });
    addBuilder("builder/page-style/large",
               [s = filledPageStyle(2000)] { return generatePageStyleCode(s); });
    return true;
}();

}  // namespace
}  // namespace quillbrook::bench
