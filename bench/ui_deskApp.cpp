#include "AppOpening.hpp"
#include "ui/deliveries/DeskAppViews.hpp"
#include "ui/fixtures/KeptDeliveries.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"

#include <benchmark/benchmark.h>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

const core::Date benchTime = core::Date::fromSeconds(1'800'000'000);

// Thirty kept deliveries, half of them not played yet: the page reads and checks every one of
// them, and draws the first eight.
struct DeskWorld : ui::test::DeskAppWorld {
    ui::test::PanelOnScreen screen;

    DeskWorld() : DeskAppWorld(benchTime) {
        for (int n = 0; n < 30; ++n)
            keep(std::uint8_t(n + 1)).played = n % 2 == 0;
        deliveries.inbox.met.insert("h-Sam1");
        ui::DeskAppViews::registerWith(screen.router, desk, ui::inboxPetsOf(services.deliveries, content));
    }
};

// From Home to the Desk page's first frame: the target is 150 ms.
void BM_DeskAppFirstFrame(benchmark::State& state) {
    // Kept for the whole process, as the panel's benchmark keeps its panel.
    static auto* world = new DeskWorld;
    if (!world->screen.window) world->screen.open();
    bench::measureAppOpening(state, world->screen, ui::PanelApp::desk);
}
BENCHMARK(BM_DeskAppFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
