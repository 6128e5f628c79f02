// Live rebuilds through real widgets (offscreen): from the input event to the new output text
// painted, in CPU time of the GUI thread. Each is compared with a 16 ms frame; the goal is 2 ms, an
// eighth of it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <ctime>

#include "addons/scroll_bar_code.h"
#include "addons/scroll_bars_window.h"
#include "common/colour_options.h"
#include "common/swatch_colours.h"
#include "falling_text/falling_text_code.h"
#include "falling_text/falling_text_window.h"
#include "friends/friend_editor_window.h"
#include "friends/friend_list_code.h"
#include "goals.h"
#include "ui/colour_swatch_palette.h"

namespace quillbrook::bench {
namespace {

constexpr double kFrameMs = 16;
constexpr double kGoalShareOfFrame = 2.0 / kFrameMs;

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs one input, then lets the window repaint, and times both in CPU time of this (the GUI)
// thread: the work the program does, whatever else the machine is busy with.
template <class Input>
double timed(Input input) {
    const double t0 = threadSeconds();
    input();
    QApplication::processEvents();
    return threadSeconds() - t0;
}

void showAndSettle(QWidget& window) {
    window.show();
    QApplication::processEvents();
}

// After every timed input (and outside the timing) the window must show the code its builder
// makes for the fields as they stand: a window that stopped rebuilding for one field would do
// less work and meet its goal too easily.
class CodeCheck {
  public:
    void after(const QString& shown, const std::string& built) {
        bytes_ = static_cast<double>(shown.size());
        if (shown.toStdString() != built) ++wrong_;
    }
    void report(benchmark::State& state) const {
        state.counters["code_bytes"] = bytes_;
        state.counters["wrong_code"] = wrong_ > 0 ? 1 : 0;
        if (wrong_ > 0) state.SetLabel("the window did not show the code for its fields");
    }

  private:
    double bytes_ = 0;
    int wrong_ = 0;
};

void saveFriend(benchmark::State& state) {
    HeldFriends held;
    const std::string address(200, 'a');
    for (int i = 0; i < kFriendSlotCount; ++i) {
        held.friendSlots[i] = {"Friend " + std::to_string(i), "http://x/" + address,
                               "http://y/" + address};
    }
    Form10 window(held);
    window.Combo1->setEditText("5");
    window.Combo2->setEditText("5");
    showAndSettle(window);
    FriendGrid expected;
    expected.friendSlots = held.friendSlots;
    expected.rows = expected.friendsPerRow = "5";
    CodeCheck check;
    int slot = 0, k = 0;
    for (auto _ : state) {
        QTest::mouseClick(window.Command1[slot], Qt::LeftButton);  // opens the edit panel
        // A new name each time, so every save changes the code.
        const std::string name = "Friend " + std::to_string(slot) + " " + std::to_string(k++);
        window.Text1->setText(QString::fromStdString(name));
        expected.friendSlots[slot].name = name;
        QApplication::processEvents();
        state.SetIterationTime(timed([&] { QTest::mouseClick(window.Command2, Qt::LeftButton); }));
        check.after(window.Text4->toPlainText(), generateFriendListCode(expected));
        slot = (slot + 1) % kFriendSlotCount;
    }
    check.report(state);
}

void fallingTextKeystroke(benchmark::State& state) {
    int colourIndex = 0;
    Form11 window(colourIndex);
    std::string typed;
    while (typed.size() < 2048) typed += "Falling words ";
    typed.resize(2048);
    window.Text1->setPlainText(QString::fromStdString(typed));
    showAndSettle(window);
    window.Text1->moveCursor(QTextCursor::End);
    CodeCheck check;
    int k = 0;
    for (auto _ : state) {
        // Type and take back in turn, so the text stays about 2 KB long.
        const Qt::Key key = k++ % 2 == 0 ? Qt::Key_X : Qt::Key_Backspace;
        state.SetIterationTime(timed([&] { QTest::keyClick(window.Text1, key); }));
        const std::string now = window.Text1->toPlainText().toStdString();
        check.after(
            window.Text2->toPlainText(),
            buildFallingTextCode(now, FallingTextMode::Normal, "1", kColourOptions[0]).code);
    }
    check.report(state);
}

void scrollBarSwatch(benchmark::State& state) {
    Form9 window;
    showAndSettle(window);
    ScrollBarFields expected;
    std::string* rows[] = {&expected.Text1, &expected.Text2, &expected.Text3, &expected.Text4};
    CodeCheck check;
    int k = 0;
    for (auto _ : state) {
        // Alternate swatches so every click changes the text.
        QPushButton* swatch = window.palettes[k % 4]->button(k % 12);
        *rows[k % 4] = kSwatchColours[k % 12].text;
        state.SetIterationTime(timed([&] { QTest::mouseClick(swatch, Qt::LeftButton); }));
        check.after(window.Text5->toPlainText(), generateScrollBarCode(expected));
        ++k;
    }
    check.report(state);
}

const bool registered = [] {
    using Bench = void (*)(benchmark::State&);
    const std::pair<const char*, Bench> live[] = {
        {"live/falling-text-keystroke", fallingTextKeystroke},
        {"live/save-friend", saveFriend},
        {"live/scroll-bar-swatch", scrollBarSwatch}};
    for (const auto& [name, function] : live) {
        benchmark::RegisterBenchmark(name, function)
            ->UseManualTime()
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
        addBudgetGoal(std::string(name) + " vs 16 ms frame", name, kFrameMs, kGoalShareOfFrame);
        // The counter is 0 when the window showed the right code and 1 when not (a goal of 0
        // would make the line a note, so the goal is a half).
        addCounterGoal(std::string(name) + " shows the built code", name, "wrong_code", 0.5);
    }
    return true;
}();

}  // namespace
}  // namespace quillbrook::bench
