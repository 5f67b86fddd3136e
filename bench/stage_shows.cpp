#include "SceneBenchTheme.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/fixtures/FakeDesktop.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/shows/ShowStage.hpp"
#include "stage/world/StageWorld.hpp"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace kobble;
using namespace kobble::stage;

// Ten pets on the floor of one monitor with the world and the shows: six play a full contest,
// four watch.
struct ShowFloor {
    test::FakeDesktop desktop;
    test::ManualStageClock clock;
    test::FakeArt art;
    StageHooks hooks;
    SystemWorldRandom random;
    StageController stage{StageDesktop{desktop, desktop, desktop, clock}, art.art(), hooks, 1};
    StageWorld world{stage, hooks, clock, random, core::Calendar::current()};
    ShowStage shows{stage, world, hooks, clock, scene::ViewContext{scene::bench::theme()}};
    brain::ShowPlan plan;

    ShowFloor() {
        desktop.screenList = {test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))};
        hooks.install(world);
        hooks.install(shows);
        stage.start();
        std::vector<StagePet> pets;
        for (int n = 1; n <= 10; ++n) pets.push_back(test::samplePet(n));
        stage.setZida(pets);
        for (std::size_t i = 0; i < pets.size(); ++i) {
            PetActor& actor = *stage.actor(pets[i].id);
            actor.position = {150.0 + 170 * static_cast<double>(i), 0};
            actor.surfaceID = "floor-1";
            actor.nextBehavior = clock.now().adding(1e9);
            stage.attach(actor);
        }
        plan.show = content::ShowDefinition{.id = "contest.bake", .name = "Bake Off", .category = "food",
                                            .piece = "contest", .variant = "bake", .minCast = 2};
        plan.full = true;
        plan.seed = 9;
        plan.roles = {{"judge", pets[0].id}, {"host", pets[1].id}};
        for (std::size_t i = 2; i < 6; ++i) plan.contestants.push_back(pets[i].id);
        for (std::size_t i = 6; i < 10; ++i) plan.audience.push_back(pets[i].id);
        plan.winners = {pets[3].id};
    }
    ~ShowFloor() { hooks.clear(); }
};

// Starting a show lays out its whole timeline, puts the panel up and sends the audience to seats.
void ShowLayOutTenPets(benchmark::State& state) {
    ShowFloor floor;
    for (auto _ : state) {
        benchmark::DoNotOptimize(floor.shows.playShow(floor.plan, false, 1));
        floor.shows.stopShow();
    }
    state.SetLabel("timeline, panel and seats, target <= 10 ms");
}
BENCHMARK(ShowLayOutTenPets)->Unit(benchmark::kMicrosecond);

// A whole show at 60 frames a second: the processor time it takes against the time it plays, and
// the calls it leaves waiting once it has ended (none: a show keeps no timer of its own).
void ShowPlayedTenPets(benchmark::State& state) {
    double share = 0;
    double leftWaiting = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ShowFloor floor;
        const std::size_t waitingBefore = floor.clock.pendingCalls();
        state.ResumeTiming();
        floor.shows.playShow(floor.plan, false, 1);
        const double seconds = floor.shows.run()->length + 1;
        const std::clock_t start = std::clock();
        for (double t = 0; t < seconds; t += 1.0 / 60) floor.clock.advance(1.0 / 60);
        share = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds;
        floor.clock.advance(10);
        leftWaiting = static_cast<double>(floor.clock.pendingCalls()) - static_cast<double>(waitingBefore);
    }
    state.counters["core share"] = share;
    state.counters["left waiting"] = leftWaiting;
    state.SetLabel("target <= 0.15 of a core, 0 left waiting");
}
BENCHMARK(ShowPlayedTenPets)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
