#include "SceneBenchTheme.hpp"
#include "StageBench.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/scenes/SportsStage.hpp"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <ctime>
#include <functional>

namespace {

using namespace kobble;
using namespace kobble::stage;

// Ten pets idle on the floor of one monitor with the world and the sports stage, all of them
// fans of the scoring side unless told otherwise.
struct SportsFloor {
    bench::IdleRow row;
    StageScenes noShows;
    SportsStage sports{SportsStage::Parts{row.stage, row.world, row.hooks, row.clock, row.random, row.art.art(), noShows},
                       scene::ViewContext{scene::bench::theme()}, {}};

    SportsFloor() {
        row.hooks.install(sports);
        row.start(true);
    }
    ~SportsFloor() { row.hooks.clear(); }

    SportsMoment goal(SportsMoment::Style style, bool everyoneCheers) const {
        SportsMoment moment{.kind = SportsMoment::Kind::goal, .style = style, .scoreline = "HOM 2-1 AWY",
                            .sport = "soccer", .points = 1, .scoreWord = "GOAL!"};
        for (std::size_t i = 0; i < row.pets.size(); ++i)
            (everyoneCheers || i % 2 == 0 ? moment.happy : moment.sad).insert(row.pets[i].id);
        moment.team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFD23F", .routine = TeamRoutine::robot};
        return moment;
    }
    PartyMoment party() const {
        PartyMoment moment{.piece = content::PartyPiece{.id = "bench.party", .name = "Bench Party", .seconds = 12,
                                                        .formation = "pyramid", .beat = "drums", .bpm = 120},
                           .team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFD23F"},
                           .word = "WIN!", .scoreline = "HOM 2-1 AWY"};
        moment.piece.leader = content::PartyPiece::Leader{.prop = "speaker", .wear = "crown"};
        moment.piece.followers = content::PartyPiece::Followers{.move = "bounce", .prop = "flag"};
        moment.piece.effects = std::vector<content::PartyPiece::Effect>{{0.2, "confetti"}, {0.5, "foam"}, {0.7, "fireworks"}};
        moment.piece.sign = content::PartyPiece::Sign{.text = "{tla} {score}"};
        moment.piece.taunt = true;
        for (std::size_t i = 0; i < row.pets.size(); ++i) (i < 8 ? moment.happy : moment.sad).insert(row.pets[i].id);
        return moment;
    }
    // One frame: the clock and the drawn actions move on together.
    void frame(double dt) {
        row.clock.advance(dt);
        if (const auto shown = row.stage.scene(1)) {
            shown->zida().advanceActions(dt);
            shown->effects().advanceActions(dt);
            shown->overlay().advanceActions(dt);
        }
    }
};

// From a scene's start to the display's first frame with it drawn.
void toFirstFrame(benchmark::State& state, const std::function<void(SportsFloor&)>& play) {
    SportsFloor floor;
    scene::SceneRenderer renderer(1);
    const auto shown = floor.row.stage.scene(1);
    QImage image = renderer.blankImage(*shown);
    double ms = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        play(floor);
        floor.frame(1.0 / 60);
        renderer.drawAll(*shown, image);
        ms += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        state.PauseTiming();
        floor.sports.endSportsMoment();
        state.ResumeTiming();
    }
    state.counters["first frame ms"] = runs > 0 ? ms / runs : 0; // the whole display drawn, at one pixel a point
    state.SetLabel("target <= 200 ms");
}

// Ten pets in a scene at 60 frames a second for `seconds`: the processor time the scene's steps
// and actions take against the time it plays (drawing is the renderer's, measured with the scene
// benchmarks), and the calls it leaves waiting once it has ended (none).
void tenPets(benchmark::State& state, double seconds, const std::function<void(SportsFloor&)>& play) {
    double share = 0;
    double leftWaiting = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SportsFloor floor;
        const std::size_t waitingBefore = floor.row.clock.pendingCalls();
        state.ResumeTiming();
        play(floor);
        const std::clock_t start = std::clock();
        for (double t = 0; t < seconds; t += 1.0 / 60) floor.frame(1.0 / 60);
        share = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds;
        floor.row.clock.advance(10);
        leftWaiting = static_cast<double>(floor.row.clock.pendingCalls()) - static_cast<double>(waitingBefore);
    }
    state.counters["core share"] = share;
    state.counters["idle timers"] = leftWaiting;
    state.SetLabel("target <= 0.15 of a core, 0 idle timers");
}

void SportsMomentToFirstFrame(benchmark::State& state) {
    toFirstFrame(state, [](SportsFloor& floor) {
        benchmark::DoNotOptimize(floor.sports.playSportsMoment(floor.goal(SportsMoment::Style::reenact, false)));
    });
}
BENCHMARK(SportsMomentToFirstFrame)->Unit(benchmark::kMillisecond);

// Ten pets celebrating with their team's routine.
void SportsCelebrationTenPets(benchmark::State& state) {
    tenPets(state, 6, [](SportsFloor& floor) { floor.sports.playSportsMoment(floor.goal(SportsMoment::Style::celebrate, true)); });
}
BENCHMARK(SportsCelebrationTenPets)->Unit(benchmark::kMillisecond)->Iterations(3);

void PartyToFirstFrame(benchmark::State& state) {
    toFirstFrame(state, [](SportsFloor& floor) { benchmark::DoNotOptimize(floor.sports.playParty(floor.party())); });
}
BENCHMARK(PartyToFirstFrame)->Unit(benchmark::kMillisecond);

// A ten-pet party, eight fans and two rivals, to its end.
void PartyTenPets(benchmark::State& state) {
    tenPets(state, 13, [](SportsFloor& floor) { floor.sports.playParty(floor.party()); });
}
BENCHMARK(PartyTenPets)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
