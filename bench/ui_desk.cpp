// The delivery desk: its first frame with six steps (target <= 150 ms), a keystroke in a
// template's blank, which refills every line and redraws the desk (target <= 5 ms), and what the
// desk leaves resident once it has been opened and closed (target <= 25 MB).

#include "FirstFrame.hpp"
#include "ResidentMemory.hpp"
#include "app/deliveries/DeliveryDeskWindow.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "ui/deliveries/DeliveryDeskViews.hpp"
#include "ui/fixtures/DeliveryDeskWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

// The desk over the shipped catalog, a household of one pet, and its own template grown to six
// steps that all follow the blank.
struct DeskOnScreen {
    ui::test::DeliveryDeskWorld d;
    ui::DeliveryDeskModel desk{d.reads};
    ui::test::PanelOnScreen screen;
    // The process before the desk first opened: no window shown yet.
    double residentBefore = 0;

    DeskOnScreen() {
        d.household.zida = {ui::test::pet(1, "Biscuit", brain::PetStatus::Out{})};
        for (auto& own : d.catalog.templates) {
            if (own.id != ui::DeskState::defaultTemplate) continue;
            while (own.beats.size() < 6)
                own.beats.push_back({.move = "nod", .say = "see you {when}!"});
        }
        ui::DeliveryDeskViews::registerWith(screen.router, desk,
                                            [](std::string_view) { return std::nullopt; });
    }
};

DeskOnScreen& screens() {
    // Kept for the whole process: destroyed among the exit handlers, its windows would go after Qt's
    // own globals and crash the benchmark as it ends.
    static auto* kept = new DeskOnScreen;
    return *kept;
}

void BM_DeskFirstFrameSixSteps(benchmark::State& state) {
    static const double first = [] {
        DeskOnScreen& s = screens();
        s.residentBefore = bench::residentMegabytes();
        QElapsedTimer clock;
        clock.start();
        s.screen.router.door().open(app::windows::DeliveryDesk{});
        return bench::untilNextFrame(s.screen.router.window(ui::DeliveryDeskModel::window), clock);
    }();
    for (auto _ : state)
        benchmark::DoNotOptimize(first);
    state.counters["first_frame_ms"] = first;
    state.counters["steps"] = static_cast<double>(screens().desk.desk().draft().beats.size());
    state.counters["target_ms"] = 150;
    if (first < 0) state.SkipWithError("the desk never drew a frame");
}
BENCHMARK(BM_DeskFirstFrameSixSteps)->Iterations(1);

// One typed letter in the blank, timed whole: the six lines filled again, the desk's view rebuilt
// and its next frame drawn.
void BM_DeskKeystrokeInABlank(benchmark::State& state) {
    DeskOnScreen& s = screens();
    QQuickWindow* window = s.screen.router.window(ui::DeliveryDeskModel::window);
    int typed = 0;
    double refilling = 0;
    for (auto _ : state) {
        QElapsedTimer refill;
        refill.start();
        s.desk.setBlank("when", (++typed % 2) ? "at seven" : "at six");
        refilling += double(refill.nsecsElapsed()) / 1e6;
        if (window) {
            QElapsedTimer clock;
            clock.start();
            window->requestUpdate();
            benchmark::DoNotOptimize(bench::untilNextFrame(window, clock));
        }
    }
    // The lines filled and the view's bindings run again, without the wait for the frame: a window
    // with no display's clock to follow draws its next frame no sooner than 5 ms after asking.
    state.counters["refill_ms"] = refilling / double(state.iterations());
    state.counters["target_ms"] = 5;
}
BENCHMARK(BM_DeskKeystrokeInABlank)->Unit(benchmark::kMillisecond)->Iterations(50);

// What stays resident once the desk opened above has closed, against the process before it first
// opened. No window had loaded Qt Quick before it, so the engine's own share is counted here too,
// which the program has paid already once its panel has opened: the figure is an upper bound.
void BM_DeskResidentAfterClosing(benchmark::State& state) {
    DeskOnScreen& s = screens();
    s.screen.router.close(ui::DeliveryDeskModel::window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double above = bench::residentMegabytes() - s.residentBefore;
    for (auto _ : state)
        benchmark::DoNotOptimize(above);
    state.counters["resident_above_MB"] = above;
    state.counters["target_MB"] = 25;
}
BENCHMARK(BM_DeskResidentAfterClosing)->Iterations(1);

} // namespace
