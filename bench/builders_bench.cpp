// Each builder against its floor: copying as many bytes as the builder writes, allocation
// included, since a builder has to allocate its text too.
//
// Where the heap puts a builder's input and output changes its time by up to a factor of two
// (cache sets, 4 KB aliasing between source and destination), and a process keeps the same
// placement for all its repetitions. So both sides run many short repetitions, each on fresh
// allocations behind a pad of a different size, and the figure of each side is its minimum
// CPU time: the time at the best placement found, which hardly depends on where the process
// happened to start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addons/border_code.h"
#include "addons/cursor_code.h"
#include "addons/scroll_bar_code.h"
#include "addons/snippet_code.h"
#include "addons/table_code.h"
#include "falling_text/falling_text_code.h"
#include "friends/friend_list_code.h"
#include "goals.h"
#include "style/page_style.h"

namespace quillbrook::bench {
namespace {

constexpr int kRepetitions = 16;
constexpr double kSecondsEach = 0.05;

// A pad of a different size on every call: steps of 1 KB + 64 bytes move what is allocated
// after it across pages and to a different cache line offset within a page each time.
std::unique_ptr<char[]> nextPad() {
    static int call = 0;
    const std::size_t size = 64 + static_cast<std::size_t>(call++ % kRepetitions) * 1088;
    auto pad = std::make_unique<char[]>(size);
    benchmark::DoNotOptimize(pad.get());
    return pad;
}

double minimum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

benchmark::internal::Benchmark* measuredByMinimum(benchmark::internal::Benchmark* b) {
    return b->Repetitions(kRepetitions)
        ->MinTime(kSecondsEach)
        ->ComputeStatistics("min", minimum)
        ->ReportAggregatesOnly(true);
}

// Registers "<name>" (the builder) and "<name>/copy" (its floor), and the goal or note
// comparing them.
void addBuilder(const std::string& name, std::function<std::string()> build, double goal = 0) {
    const std::size_t bytes = build().size();
    measuredByMinimum(
        benchmark::RegisterBenchmark(name.c_str(), [build, bytes](benchmark::State& state) {
            const auto pad = nextPad();
            const std::function<std::string()> fresh = build;  // copies the captured input
            for (auto _ : state) {
                std::string out = fresh();
                benchmark::DoNotOptimize(out.data());
            }
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
        }));
    measuredByMinimum(
        benchmark::RegisterBenchmark((name + "/copy").c_str(), [bytes](benchmark::State& state) {
            const auto pad = nextPad();
            const std::string source(bytes, 'x');
            for (auto _ : state) {
                std::string copy(source);
                benchmark::DoNotOptimize(copy.data());
                benchmark::ClobberMemory();
            }
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
        }));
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

FriendGrid friends(const char* rows, const char* perRow, std::size_t addressLength) {
    FriendGrid g;
    g.rows = rows;
    g.friendsPerRow = perRow;
    g.viewAllLink = "http://www.example.com/friends";
    const std::string pad(addressLength, 'a');
    for (int i = 0; i < kFriendSlotCount; ++i) {
        g.friendSlots[i] = {"Friend " + std::to_string(i), "http://x/" + pad,
                            "http://y/" + pad + ".jpg"};
    }
    return g;
}

// The falling text builder on a text of this length (made once, outside the timing).
std::function<std::string()> fallingText(std::size_t length, FallingTextMode mode) {
    std::string text;
    while (text.size() < length) text += "Falling words ";
    text.resize(length);
    return [text, mode] { return buildFallingTextCode(text, mode, "3", "Red").code; };
}

const bool registered = [] {
    constexpr double kGoal = 3;
    addBuilder("builder/falling-text/typical", fallingText(20, FallingTextMode::Normal), kGoal);
    addBuilder("builder/falling-text/large", fallingText(2048, FallingTextMode::Normal), kGoal);
    addBuilder("builder/falling-text/large-big", fallingText(2048, FallingTextMode::Big), kGoal);
    addBuilder(
        "builder/friend-list/typical",
        [g = friends("2", "4", 30)] { return generateFriendListCode(g); }, kGoal);
    addBuilder(
        "builder/friend-list/large",
        [g = friends("5", "5", 200)] { return generateFriendListCode(g); }, kGoal);
    addBuilder("builder/tables/typical", [] {
        TableFields t;
        t.BGC = "000000";
        t.Text1 = "50";
        t.Text3 = "http://example.com/back.gif";
        t.Text2 = "FFFFFF";
        t.Combo1 = "dashed";
        t.Text5 = "2";
        return generateTableCode(t);
    });
    addBuilder("builder/scroll-bars/typical", [] {
        return generateScrollBarCode({"000000", "FF0066", "333333", "FFFFFF"});
    });
    addBuilder("builder/music/typical", [] {
        return generateMusicCode({"http://example.com/song.mp3", true, true, false});
    });
    addBuilder("builder/picture/typical", [] {
        return generatePictureCode(
            {"http://example.com/me.jpg", "200", "150", "http://example.com/"});
    });
    addBuilder("builder/cursor/typical", [] { return generateCursorCode("1234"); });
    addBuilder("builder/border/typical", [] { return generateBorderCode("5", "Red"); });
    addBuilder("builder/page-style/typical",
               [s = filledPageStyle(6)] { return generatePageStyleCode(s); });
    addBuilder("builder/page-style/large",
               [s = filledPageStyle(2000)] { return generatePageStyleCode(s); });
    return true;
}();

}  // namespace
}  // namespace quillbrook::bench
