#pragma once

#include "SceneBenchTheme.hpp"
#include "StageBench.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/shows/ShowStage.hpp"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>

namespace kobble::stage::bench {

inline const content::ShowCatalog& catalog() {
    static const content::ShowCatalog shows = [] {
        std::ifstream file(std::filesystem::path(KOBBLE_SOURCE_DIR) / "content" / "shows.json");
        std::stringstream text;
        text << file.rdbuf();
        return content::ShowCatalog::decode(text.str()).value();
    }();
    return shows;
}

// Ten pets on the floor of one monitor with the world and the shows: pet 0 takes the roles given,
// four compete (two teams of two), the rest watch. The picks and rolls reach into every list.
struct GameFloor {
    IdleRow row;
    ShowStage shows{row.parts()};

    GameFloor() {
        row.hooks.install(shows);
        row.start(true);
    }
    ~GameFloor() { row.hooks.clear(); }

    brain::ShowPlan plan(std::string_view id, std::size_t competing, std::span<const char* const> roles) const {
        const std::vector<StagePet>& pets = row.pets;
        brain::ShowPlan plan{.show = *catalog().show(id), .full = true, .seed = 9};
        for (const char* role : roles) plan.roles[role] = pets[0].id;
        for (std::size_t i = 1; i <= competing; ++i) plan.contestants.push_back(pets[i].id);
        plan.teams = {{pets[1].id, pets[2].id}, {pets[3].id, pets[4].id}};
        for (std::size_t i = competing + 1; i < pets.size(); ++i) plan.audience.push_back(pets[i].id);
        plan.winners = {pets[1].id};
        plan.picks = {0, 1, 2, -1, 1, 0, 2, 3, 4, 5};
        for (int r = 0; r < 60; ++r) plan.rolls.push_back(r * 7 % static_cast<int>(competing));
        return plan;
    }
};

// Plays the whole show at 60 frames a second, the scene's actions moved on each frame: the
// processor time it took over the time it played; none when the show did not start.
inline std::optional<double> coreShareOfPlaying(GameFloor& floor, const brain::ShowPlan& plan) {
    if (!floor.shows.playShow(plan, true, 1)) return std::nullopt;
    const double seconds = floor.shows.run()->length + 1;
    const auto scene = floor.row.stage.scene(1);
    const std::clock_t start = std::clock();
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        floor.row.clock.advance(1.0 / 60);
        scene->advance(t);
    }
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds;
}

// A whole full show of ten pets, played as `coreShareOfPlaying` plays it, counted as "core share".
inline void playedTenPets(benchmark::State& state, std::string_view id, std::span<const char* const> roles) {
    double share = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameFloor floor;
        const brain::ShowPlan plan = floor.plan(id, 9, roles);
        state.ResumeTiming();
        const auto played = coreShareOfPlaying(floor, plan);
        if (!played) return state.SkipWithError("the show did not start");
        share = *played;
    }
    state.counters["core share"] = share;
    state.SetLabel("target <= 0.15 of a core");
}

} // namespace kobble::stage::bench
