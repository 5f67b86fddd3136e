#include "SceneBenchTheme.hpp"
#include "StageBench.hpp"
#include "heap/HeapCounter.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "stage/projects/StageProjectsLive.hpp"

#include <QImage>
#include <benchmark/benchmark.h>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using namespace kobble::stage;

// One stage frame at 60 frames a second with 10 pets sitting on the floor of one display: the
// world tick, the scene's actions and the repaint of what changed. With projects, that many
// finished ones stand among the pets and move as they came alive (the most lively kinds).
void StageFrame10Pets(benchmark::State& state) {
    (void)scene::bench::theme(); // the effects' labels need fonts
    stage::bench::IdleRow row;
    StageController& stage = row.stage;
    test::ManualStageClock& clock = row.clock;
    StageProjectsLive projects(row.parts());
    row.hooks.install(projects);
    row.start(true);
    const char* kinds[] = {"ferrisWheel", "robot", "rocket"}; // the turning wheel costs the most
    int started = 0;
    for (int i = 0; i < state.range(0); ++i)
        started += projects.startProject(row.actor(static_cast<std::size_t>(3 * i)), kinds[i], 0.01);
    clock.advance(1);
    for (const auto& [id, actor] : stage.actors()) actor->nextBehavior = clock.now().adding(1e9);
    auto scene = stage.scene(1);
    scene::SceneRenderer renderer(1);
    QImage image = renderer.blankImage(*scene);
    renderer.drawAll(*scene, image);
    double time = 0;
    const auto frame = [&]() -> const std::vector<QRect>& {
        clock.advance(1.0 / 60);
        row.world.tick();
        time += 1.0 / 60;
        scene->advance(time);
        return renderer.drawChanges(*scene, image);
    };
    // The puffs and sparkles of the last step fade within three seconds; what is timed is the
    // cost of projects standing among the pets.
    for (int i = 0; i < 180; ++i) (void)frame();
    const std::size_t allocations = kobble::bench::heapAllocations;
    for (auto _ : state) benchmark::DoNotOptimize(frame());
    state.counters["allocations_per_frame"] =
        double(kobble::bench::heapAllocations - allocations) / double(state.iterations());
    row.hooks.clear();
    state.counters["projects"] = static_cast<double>(projects.runs().size());
    state.counters["started"] = started;
}
// The stage lets at most two projects stand at once: a third start is refused, and the counters show it.
BENCHMARK(StageFrame10Pets)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
