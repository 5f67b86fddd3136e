#include "SceneBenchTheme.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/fixtures/FakeDesktop.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/projects/StageProjectsLive.hpp"
#include "stage/world/StageWorld.hpp"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

using namespace kobble;
using namespace kobble::stage;

// One stage frame at 60 frames a second with 10 pets sitting on the floor of one display: the
// world tick, the scene's actions and the repaint of what changed. With projects, that many
// finished ones stand among the pets and move as they came alive (the most lively kinds).
void StageFrame10Pets(benchmark::State& state) {
    (void)scene::bench::theme(); // the effects' labels need fonts
    test::FakeDesktop desktop;
    desktop.screenList = {test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))};
    test::ManualStageClock clock;
    test::FakeArt art;
    StageHooks hooks;
    SystemWorldRandom random;
    StageController stage(StageDesktop{desktop, desktop, desktop, clock}, art.art(), hooks, 1);
    StageWorld world(stage, hooks, clock, random, core::Calendar::current());
    StageProjectsLive projects(stage, world, hooks, clock, random);
    hooks.install(world);
    hooks.install(projects);
    stage.start();
    std::vector<StagePet> pets;
    for (int n = 1; n <= 10; ++n) pets.push_back(test::samplePet(n));
    stage.setZida(pets);
    for (std::size_t i = 0; i < pets.size(); ++i) {
        PetActor& actor = *stage.actor(pets[i].id);
        actor.position = {150.0 + 170 * static_cast<double>(i), 0};
        actor.surfaceID = "floor-1";
        actor.mode = mode::Idle{};
        actor.nextBehavior = clock.now().adding(1e9);
        stage.attach(actor);
    }
    const char* kinds[] = {"ferrisWheel", "robot", "rocket"}; // the turning wheel costs the most
    int started = 0;
    for (int i = 0; i < state.range(0); ++i)
        started += projects.startProject(*stage.actor(pets[static_cast<std::size_t>(3 * i)].id), kinds[i], 0.01);
    clock.advance(1);
    for (const auto& [id, actor] : stage.actors()) actor->nextBehavior = clock.now().adding(1e9);
    auto scene = stage.scene(1);
    scene::SceneRenderer renderer(1);
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);
    double time = 0;
    const auto frame = [&] {
        clock.advance(1.0 / 60);
        world.tick();
        time += 1.0 / 60;
        scene->advance(time);
        return renderer.drawChanges(*scene, image);
    };
    // The puffs and sparkles of the last step fade within three seconds; what is timed is the
    // cost of projects standing among the pets.
    for (int i = 0; i < 180; ++i) (void)frame();
    for (auto _ : state) benchmark::DoNotOptimize(frame());
    hooks.clear();
    state.counters["projects"] = static_cast<double>(projects.runs().size());
    state.counters["started"] = started;
}
// The stage lets at most two projects stand at once: a third start is refused, and the counters show it.
BENCHMARK(StageFrame10Pets)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
