#include "brain/fixtures/BrainFixture.hpp"
#include "brain/travel/Travel.hpp"
#include "ui/atlas/AtlasViews.hpp"
#include "ui/fixtures/FakeFriendsApps.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace KOBBLE_BENCH_UNIT {

using kobble::ui::test::PanelOnScreen;

// The atlas page's first frame, from the click on its tile to the frame on the screen: the map
// (its painting still on the way) above the home and the ten places, two of them with pets on
// vacation. The panel is open already and has drawn
// once. The target is 150 ms.
void BM_AtlasFirstFrame(benchmark::State& state) {
    kobble::brain::testing::BrainFixture f;
    for (int i = 0; i < 6; ++i) f.add("Pet " + std::to_string(i));
    for (int i = 0; i < 2; ++i)
        kobble::brain::travel::beginVacation(f.brain, f.brain.household.zida[i].id,
                                             kobble::content::atlas::Place::all()[i * 4],
                                             kobble::brain::VacationLength::twoHours);
    kobble::ui::test::FakeFriendsApps around(&f.brain);
    kobble::ui::AtlasModel model(around.door, around);
    // The painted map heads the page; it outlives the screen, whose bindings read it.
    std::unique_ptr<kobble::ui::AtlasMapContext> map;
    PanelOnScreen screen;
    map = std::make_unique<kobble::ui::AtlasMapContext>(
        kobble::render::FontLibrary::load(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "fonts"),
        [] { return false; });
    kobble::ui::AtlasViews::registerWith(screen.router, model);
    map->registerWith(screen.router);
    screen.open();
    double first = -1;
    double last = -1;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        bool drawn = false;
        const auto connection = QObject::connect(screen.window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
        screen.router.openApp(kobble::ui::PanelApp::atlas);
        screen.window->update();
        while (!drawn && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QObject::disconnect(connection);
        last = drawn ? double(clock.nsecsElapsed()) / 1e6 : -1;
        if (first < 0) first = last;
        state.PauseTiming();
        screen.router.goHome();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["first_showing_ms"] = first;
    state.counters["later_showing_ms"] = last;
    state.counters["target_ms"] = 150;
    if (first < 0) state.SkipWithError("the atlas never drew a frame");
}
BENCHMARK(BM_AtlasFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
