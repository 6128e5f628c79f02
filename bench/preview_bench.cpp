// The live preview through the real main window and the real helper process: from a keystroke
// in "Background Color" until the helper reports the new page shown, in wall time (the work
// is spread over two processes and the engine's own).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "goals.h"

namespace quillbrook::bench {
namespace {

constexpr int kEngineWaitMs = 60000;

std::unique_ptr<Form1> previewWindow() {
    PreviewSystem system = PreviewSystem::standard();
    system.helperPath = QUILLBROOK_PREVIEW_HELPER_PATH;
    auto form1 = std::make_unique<Form1>(system);
    form1->show();
    QApplication::processEvents();
    return form1;
}

// Waits for the helper to show update seq; false after a minute without it.
bool waitForPage(QSignalSpy& shown, int seq) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        for (const auto& args : shown) {
            if (args[0].toInt() >= seq) return true;
        }
        if (clock.elapsed() > kEngineWaitMs) return false;
        shown.wait(1);
    }
}

void keystrokeToPage(benchmark::State& state) {
    auto form1 = previewWindow();
    QSignalSpy shown(form1->preview, &PreviewProcess::pageShown);
    form1->preview->show();
    if (!waitForPage(shown, 1)) return state.SkipWithError("the helper showed no page");
    form1->BGC->setFocus();
    int seq = 1;
    int k = 0;
    for (auto _ : state) {
        // Type and take back in turn, so the colour stays short.
        const Qt::Key key = k++ % 2 == 0 ? Qt::Key_F : Qt::Key_Backspace;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(form1->BGC, key);
        if (!waitForPage(shown, ++seq)) return state.SkipWithError("no update from the helper");
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    }
}

void firstShow(benchmark::State& state) {
    for (auto _ : state) {
        auto form1 = previewWindow();
        QSignalSpy shown(form1->preview, &PreviewProcess::pageShown);
        QElapsedTimer clock;
        clock.start();
        form1->Preview->trigger();
        if (!waitForPage(shown, 1)) return state.SkipWithError("the helper showed no page");
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("preview/keystroke-to-page", keystrokeToPage)
        ->UseManualTime()
        ->Iterations(40)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    addBudgetGoal("preview/keystroke-to-page vs 50 ms", "preview/keystroke-to-page", 50, 1.0);
    benchmark::RegisterBenchmark("preview/first-show", firstShow)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    addBudgetNote("preview/first-show vs 1.5 s", "preview/first-show", 1500);
    return true;
}();

}  // namespace
}  // namespace quillbrook::bench
