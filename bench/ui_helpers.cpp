#include "FirstFrame.hpp"
#include "ui/fixtures/HelperWorld.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/helpers/HelperViews.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <functional>

namespace {

using kobble::ui::test::HelperWorld;
using kobble::ui::test::PanelOnScreen;

// The helper windows over the shipped catalogue, with Qt Quick loaded by the panel's fixture.
struct HelperScreens {
    HelperWorld world;
    PanelOnScreen screen;
    HelperScreens() {
        kobble::ui::HelperViews::registerWith(screen.router, world.model, [](const std::string&) {
            return kobble::app::HelperPetLook{{.kind = kobble::core::Kind::frog, .fur = "#5FAF5F"}, {}};
        });
    }
};

HelperScreens& screens() {
    // Kept for the whole process: destroyed among the exit handlers, its windows would go after Qt's
    // own globals and crash the benchmark as it ends.
    static auto* kept = new HelperScreens;
    return *kept;
}

// Milliseconds from asking for the window to its first frame on the screen; the window then goes.
double askToFirstFrame(const std::function<void()>& ask, const std::string& id) {
    HelperScreens& s = screens();
    QElapsedTimer clock;
    clock.start();
    ask();
    const double ms = kobble::bench::untilNextFrame(s.screen.router.window(id), clock);
    s.screen.router.close(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

// The first showing of each window pays for its components. The aim is 150 ms each.
void BM_HelperOptionsFirstFrame(benchmark::State& state) {
    static const double first = askToFirstFrame([] { screens().screen.router.showHelperOptions("news"); }, "helper-news");
    for (auto _ : state) benchmark::DoNotOptimize(first);
    state.counters["first_frame_ms"] = first;
    if (first < 0) state.SkipWithError("the options window never drew a frame");
}
BENCHMARK(BM_HelperOptionsFirstFrame)->Iterations(1);

void BM_HelperCatalogueFirstFrame(benchmark::State& state) {
    static const double first = askToFirstFrame([] { screens().screen.router.showHelperCatalog(); }, "catalog");
    for (auto _ : state) benchmark::DoNotOptimize(first);
    state.counters["first_frame_ms"] = first;
    if (first < 0) state.SkipWithError("the catalogue window never drew a frame");
}
BENCHMARK(BM_HelperCatalogueFirstFrame)->Iterations(1);

} // namespace
