#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/household/Memory.hpp"
#include "episodes/record/Episode.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/StoryDesk.hpp"
#include "ui/story/StoryViews.hpp"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

// The recap of a six-beat episode of three pets on the offscreen screen, its clock moved by hand:
// one benchmark iteration is one frame of the playback, at the 15 frames a second it is drawn.
struct RecapOnScreen {
    ui::test::StoryDesk desk;
    std::vector<core::Uuid> pets{desk.miso, desk.pip, desk.f.add("Bo")};
    core::Date& now = desk.now;
    ui::RecapModel& recap = desk.recap;
    ui::test::PanelOnScreen screen;

    RecapOnScreen() {
        ui::StoryViews::registerWith(screen.router, {desk.story, desk.recap, desk.talk}, [](std::string_view) {
            return std::optional<render::PetLook>(render::PetLook{.kind = core::Kind::cat, .fur = "#9A8F86"});
        });
        episodes::Episode episode;
        episode.id = core::Uuid::random();
        episode.number = 3;
        episode.titleTemplate = "A Long Afternoon";
        const char* tags[] = {"BEEF", "NAP", "CRUSH", "PARTY", "HEIST", "CLIFFHANGER"};
        for (int i = 0; i < 6; ++i)
            episode.beats.push_back({.id = core::Uuid::random(), .tag = tags[i], .templateText = "{a} and {b} had a moment.",
                                     .params = {{"a", brain::Memory::petParam(pets[i % 3])},
                                                {"b", brain::Memory::petParam(pets[(i + 1) % 3])}},
                                     .at = now, .actors = {pets[i % 3], pets[(i + 1) % 3]}});
        screen.router.door().open(kobble::app::windows::Recap{episode});
        screen.window = screen.router.window("recap");
        screen.settle();
    }
    ~RecapOnScreen() {
        screen.window = nullptr;
        screen.router.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

constexpr int framesPlayed = 20 * 15;

// One whole 20-second playback, frame by frame at 15 a second: the clock moved on, the lit cards
// and segments worked out, the bindings brought up to date and the window drawn in software. The
// share of one core it takes is that time over the 20 seconds it lasts.
void BM_RecapPlayback(benchmark::State& state) {
    RecapOnScreen on;
    double busy = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        for (int frame = 0; frame < framesPlayed; ++frame) {
            on.now = on.now.adding(1.0 / 15);
            on.recap.tick();
            benchmark::DoNotOptimize(on.screen.settle());
        }
        busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.PauseTiming();
        on.now = on.now.adding(-20); // the same 20 seconds again
        on.recap.tick();
        state.ResumeTiming();
    }
    state.counters["core_share_percent"] = busy / static_cast<double>(state.iterations()) / 20 * 100;
    state.counters["target_percent"] = 10;
}
BENCHMARK(BM_RecapPlayback)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
