#pragma once

#include "FirstFrame.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace kobble::bench {

// Milliseconds from Home to a panel app's first frame, each iteration from Home again, averaged
// into the `open_ms` counter.
inline void measureAppOpening(benchmark::State& state, ui::test::PanelOnScreen& screen, ui::PanelApp app) {
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen.router.goHome();
        screen.settle();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        screen.router.openApp(app);
        total += untilNextFrame(screen.window, clock);
    }
    state.counters["open_ms"] = total / double(state.iterations());
}

} // namespace kobble::bench
