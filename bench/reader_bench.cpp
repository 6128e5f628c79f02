// Reading a whole About Me section back into fields, against a fixed budget.
#include <benchmark/benchmark.h>

#include <string>

#include "addons/border_code.h"
#include "addons/cursor_code.h"
#include "addons/scroll_bar_code.h"
#include "addons/snippet_code.h"
#include "addons/table_code.h"
#include "falling_text/falling_text_code.h"
#include "fixed_snippets/fixed_texts.h"
#include "friends/friend_list_code.h"
#include "goals.h"
#include "import/code_reader.h"
#include "style/page_style.h"

namespace quillbrook::bench {
namespace {

constexpr std::size_t kAboutMeBytes = 100 * 1024;
constexpr double kBudgetMs = 5;

// Every kind of piece, each time with other values, with the user's own text between, until
// the section holds kAboutMeBytes.
std::string aboutMe() {
    std::string text;
    for (int round = 0; text.size() < kAboutMeBytes; ++round) {
        const std::string n = std::to_string(round);
        PageStyleSettings page;
        page.BGC = "000000";
        page.Text1 = "http://example.com/bg" + n + ".jpg";
        page.Text2 = "FFFFFF";
        page.Text3 = "FF0066";
        page.Text4 = "00FF00";
        page.Combo5 = "Verdana";
        page.Check1 = page.Check6 = page.Check9 = 1;
        FriendGrid friends;
        friends.rows = std::to_string(1 + round % 5);
        friends.friendsPerRow = std::to_string(1 + (round + 2) % 5);
        for (int i = 0; i < kFriendSlotCount; ++i) {
            friends.friendSlots[i] = {"Friend " + n, "http://x/" + n, "http://x/" + n + ".jpg"};
        }
        TableFields table;
        table.BGC = "000000";
        table.Text1 = "50";
        table.Text2 = "FFFFFF";
        table.Combo1 = "dashed";
        const std::string pieces[] = {
            generatePageStyleCode(page),
            generateFriendListCode(friends),
            buildFallingTextCode("Falling " + n, FallingTextMode::Big, "2", "Blue").code,
            generateMusicCode(
                {"http://example.com/song" + n + ".mp3", true, round % 2 == 0, false}),
            generatePictureCode({"http://example.com/p" + n + ".png", "100", "", "http://x/"}),
            generateTableCode(table),
            generateScrollBarCode({"000000", n, "333333", "FFFFFF"}),
            generateCursorCode(n),
            generateBorderCode(n, "Red"),
            blogStep1Code(),
            blogStep2Code(),
            contactBoxCode(),
            urlTableCode(),
        };
        for (const std::string& piece : pieces) {
            text += "<p>Some words of my own, round " + n + ", with <b>tags</b> too.</p>\n";
            text += piece;
        }
    }
    return text;
}

const bool registered = [] {
    benchmark::RegisterBenchmark(
        "reader/about-me-100k",
        [](benchmark::State& state) {
            const std::string text = aboutMe();
            std::size_t pieces = 0;
            for (auto _ : state) {
                const CodeReading reading = readCode(text);
                pieces = reading.pieces.size();
                benchmark::DoNotOptimize(pieces);
            }
            state.counters["pieces"] = static_cast<double>(pieces);
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
        })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    addBudgetGoal("reader/about-me-100k vs 5 ms", "reader/about-me-100k", kBudgetMs, 1);
    return true;
}();

}  // namespace
}  // namespace quillbrook::bench
