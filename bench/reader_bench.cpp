// Reading a whole About Me section back into fields, against a fixed budget; and reading text
// built to be awkward, against reading a typical section of the same size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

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
constexpr std::size_t kLargeBytes = 1 << 20;
// The most an awkward text may take, in times a typical one of its size takes.
constexpr double kHostileGoal = 3;

// Every kind of piece, with other values in each round.
std::vector<std::string> pieces(int round) {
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
    return {
        generatePageStyleCode(page),
        generateFriendListCode(friends),
        buildFallingTextCode("Falling " + n, FallingTextMode::Big, "2", "Blue").code,
        generateMusicCode({"http://example.com/song" + n + ".mp3", true, round % 2 == 0, false}),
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
}

// Every kind of piece, each time with other values, with the user's own text between, until
// the section holds `bytes`.
std::string aboutMe(std::size_t bytes) {
    std::string text;
    for (int round = 0; text.size() < bytes; ++round) {
        const std::string n = std::to_string(round);
        for (const std::string& piece : pieces(round)) {
            text += "<p>Some words of my own, round " + n + ", with <b>tags</b> too.</p>\n";
            text += piece;
        }
    }
    return text;
}

// Parts of each piece (cut by `part`) one after another until the text holds kLargeBytes.
std::string ofParts(const std::function<std::string(const std::string&)>& part) {
    std::string text;
    for (int round = 0; text.size() < kLargeBytes; ++round) {
        for (const std::string& piece : pieces(round)) text += part(piece);
    }
    text.resize(kLargeBytes);
    return text;
}

// Texts full of places where our code could begin, each 1 MB.
std::vector<std::pair<std::string, std::string>> hostileTexts() {
    const std::string opening = "<Style type=\"text/css\"> ";
    std::string openings;
    while (openings.size() < kLargeBytes) openings += opening;
    openings.resize(kLargeBytes);

    std::string damaged = aboutMe(kLargeBytes);
    std::mt19937 random(20261213);
    for (std::size_t at = 0; at < damaged.size(); at += 1 + random() % 512) {
        damaged[at] = static_cast<char>(' ' + random() % 95);
    }
    return {
        {"openings-repeated", openings},
        {"pieces-cut-short",
         ofParts([](const std::string& p) { return p.substr(0, p.size() - 5); })},
        {"half-pieces", ofParts([](const std::string& p) { return p.substr(0, p.size() / 2); })},
        {"openings-interleaved", ofParts([](const std::string& p) { return p.substr(0, 40); })},
        {"random-damage", damaged},
    };
}

double minimum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void registerReading(const std::string& name, std::string text, int repetitions) {
    benchmark::RegisterBenchmark(
        name.c_str(),
        [text = std::move(text)](benchmark::State& state) {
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
        ->Repetitions(repetitions)
        ->ComputeStatistics("min", minimum)
        ->ReportAggregatesOnly(true);
}

const bool registered = [] {
    std::string section = aboutMe(kAboutMeBytes);
    registerReading("reader/about-me-100k", std::move(section), 5);
    addBudgetGoal("reader/about-me-100k vs 5 ms", "reader/about-me-100k", kBudgetMs, 1);

    const std::string typical = "reader/about-me-1m";
    registerReading(typical, aboutMe(kLargeBytes).substr(0, kLargeBytes), 5);
    for (auto& [what, text] : hostileTexts()) {
        const std::string name = "reader/hostile/" + what;
        registerReading(name, std::move(text), 5);
        addRatioGoal(name + " vs about-me-1m", name, typical, kHostileGoal);
    }
    return true;
}();

}  // namespace
}  // namespace quillbrook::bench
