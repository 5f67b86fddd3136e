#include "SceneBenchTheme.hpp"
#include "StageBench.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/shows/ShowStage.hpp"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace kobble;
using namespace kobble::stage;

const content::ShowCatalog& catalog() {
    static const content::ShowCatalog shows = [] {
        std::ifstream file(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "shows.json");
        std::stringstream text;
        text << file.rdbuf();
        return content::ShowCatalog::decode(text.str()).value();
    }();
    return shows;
}

// Ten pets on the floor of one monitor with the world and the shows: pet 0 takes every role,
// four compete (two teams of two), the rest watch. The picks and rolls reach into every list.
struct GameFloor {
    bench::IdleRow row;
    ShowStage shows{row.stage, row.world, row.hooks, row.clock, scene::ViewContext{scene::bench::theme()}};

    GameFloor() {
        row.hooks.install(shows);
        row.start(true);
    }
    ~GameFloor() { row.hooks.clear(); }

    brain::ShowPlan plan(std::string_view id, std::size_t competing) const {
        const std::vector<StagePet>& pets = row.pets;
        brain::ShowPlan plan{.show = *catalog().show(id), .full = true, .seed = 9};
        for (const char* role : {"host", "actor", "seeker", "commentator"}) plan.roles[role] = pets[0].id;
        for (std::size_t i = 1; i <= competing; ++i) plan.contestants.push_back(pets[i].id);
        plan.teams = {{pets[1].id, pets[2].id}, {pets[3].id, pets[4].id}};
        for (std::size_t i = competing + 1; i < pets.size(); ++i) plan.audience.push_back(pets[i].id);
        plan.winners = {pets[1].id};
        plan.picks = {0, 1, 2, -1, 1, 0, 2, 3, 4, 5};
        for (int r = 0; r < 60; ++r) plan.rolls.push_back(r * 7 % static_cast<int>(competing));
        return plan;
    }
};

// Starting a game lays out its whole timeline at once: what the piece adds to the show's start.
void GameLayOut(benchmark::State& state, std::string_view id, std::size_t competing) {
    GameFloor floor;
    const brain::ShowPlan plan = floor.plan(id, competing);
    for (auto _ : state) {
        if (!floor.shows.playShow(plan, true, 1)) state.SkipWithError("the show did not start");
        floor.shows.stopShow();
    }
    state.SetLabel("timeline, panel and seats, target <= 10 ms");
}
BENCHMARK_CAPTURE(GameLayOut, survey, "quiz.survey", 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameLayOut, cards, "quiz.cards", 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameLayOut, ladder, "quiz.ladder", 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameLayOut, spelling, "quiz.spelling", 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameLayOut, sounds, "quiz.sounds", 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameLayOut, charades, "charades.desk", 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameLayOut, match, "match.chess", 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameLayOut, chairs, "chairs.desk", 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameLayOut, tug, "tug.rope", 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameLayOut, hideSeek, "hideSeek.desk", 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameLayOut, race, "race.desk", 5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameLayOut, dominoes, "dominoes.chain", 4)->Unit(benchmark::kMicrosecond);

// A whole full race of ten pets at 60 frames a second, the scene's actions moved on each frame:
// the processor time it takes against the time it plays.
void RacePlayedTenPets(benchmark::State& state) {
    double share = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameFloor floor;
        brain::ShowPlan plan = floor.plan("race.desk", 9);
        state.ResumeTiming();
        if (!floor.shows.playShow(plan, true, 1)) return state.SkipWithError("the race did not start");
        const double seconds = floor.shows.run()->length + 1;
        const auto scene = floor.row.stage.scene(1);
        const std::clock_t start = std::clock();
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            floor.row.clock.advance(1.0 / 60);
            scene->advance(t);
        }
        share = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds;
    }
    state.counters["core share"] = share;
    state.SetLabel("target <= 0.15 of a core");
}
BENCHMARK(RacePlayedTenPets)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
