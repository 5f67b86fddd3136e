#include "FirstFrame.hpp"

#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "ui/fixtures/FakeVisitors.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/visitors/VisitorsViews.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

// The visitors window over a household of three pets out, a stray at the door and the everyday
// week of check-ins, on the offscreen screen.
struct VisitorsOnScreen {
    ui::test::FakeVisitors visitors;
    ui::VisitorsModel model{visitors.household, visitors};
    ui::test::PanelOnScreen screen;

    VisitorsOnScreen() {
        for (const char* name : {"Miso", "Pip", "Bo"}) visitors.f.add(name);
        visitors.shown.strays.strays = {{.id = "stray.fig", .name = "Fig", .kind = "dog", .fur = "#C8873A", .pronoun = "she"}};
        visitors.f.brain.household.stray = brain::StrayVisit{.strayID = "stray.fig", .arrivesAt = visitors.f.brain.now(), .arrived = true};
        visitors.events = episodes::EventCalendar{content::EventCatalog{.everyday = content::EventCatalog::defaultEveryday()},
                                                   episodes::EventCalendar::householdAnchor};
        visitors.at = visitors.f.brain.now();
        visitors.ourIcons = true;
        ui::VisitorsViews::registerWith(screen.router, model, visitors);
    }
};

VisitorsOnScreen& screens() {
    // Kept for the whole process: destroyed among the exit handlers, its windows would go after Qt's
    // own globals and crash the benchmark as it ends.
    static auto* kept = new VisitorsOnScreen;
    return *kept;
}

// Milliseconds from asking for the window to its first frame on the screen, the first opening
// paying for its components and its painted scenes. The aim is 300 ms.
void BM_VisitorsFirstFrame(benchmark::State& state) {
    static const double first = [] {
        VisitorsOnScreen& s = screens();
        QElapsedTimer clock;
        clock.start();
        s.screen.router.door().open(app::windows::Screen{"visitors"});
        const double ms = bench::untilNextFrame(s.screen.router.window("visitors"), clock);
        s.screen.router.close("visitors");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ms;
    }();
    for (auto _ : state) benchmark::DoNotOptimize(first);
    state.counters["first_frame_ms"] = first;
    state.counters["target_ms"] = 300;
    if (first < 0) state.SkipWithError("the visitors window never drew a frame");
}
BENCHMARK(BM_VisitorsFirstFrame)->Iterations(1);

} // namespace
