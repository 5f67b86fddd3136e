// The scores glue's costs: a followed team's goal from its alert to the display's first frame of
// its scene (target <= 200 ms), the minute's match-day look over a full snapshot (<= 1 ms), and
// the fixtures and colours of 50 leagues held in memory (<= 2 MB).

#include "SportsBench.hpp"
#include "app/fixtures/ScoresRig.hpp"
#include "app/glue/cast/CastPresence.hpp"
#include "app/scores/ScoreScenes.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/stage/StageScene.hpp"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <malloc.h>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using Status = signals::ScoreGame::Status;

// The household's pets out are the ones on the stage; nobody is called in.
struct FloorCast final : app::CastPresence {
    const brain::Household& household;
    explicit FloorCast(const brain::Household& household) : household(household) {}
    std::vector<brain::Pet> onStageZida() const override { return household.outZida(); }
    stage::StagePet stagePet(const brain::Pet& pet) const override { return {.id = pet.id, .name = pet.name}; }
    void callEveryoneIn(double) override {}
    void endCallIn() override {}
};

// The household's pets are the ten on the floor, all cheering for the followed side.
struct ScoreFloor {
    stage::bench::SportsFloor floor; // first: it outlives the hooks it is installed in
    app::test::ScoresRig rig;
    FloorCast cast{rig.household};
    app::ScoreScenes scenes{rig.doors(), rig.scores, cast, app::UniformDraw([] { return 0.0; })}; // a reenactment

    ScoreFloor() {
        rig.stageHooks.install(floor.sports);
        rig.follow({{.id = "h1", .tla = "HAR", .name = "Harbour", .league = "PL", .colors = "Red / White"}});
        for (const stage::StagePet& pet : floor.row.pets) {
            brain::Pet member =
                brain::Pet::make(pet.id, pet.name, brain::Kind::cat, "ginger", std::nullopt, {}, {}, {}, 5, 1, 0,
                                 brain::PetStatus{brain::petstatus::Out{}}, false, false, rig.now());
            member.sportsSide = "yours";
            rig.household.zida.push_back(member);
        }
    }
    helpers::HelperAlert goal() const {
        const core::Date now = rig.now();
        auto alert = helpers::HelperAlert::make("scores", "goal", helpers::Urgency::normal, {.title = "GOAL"}, now, now);
        alert.params = {{"kind", "goal"},    {"scoreline", "HAR 2–1 HIL"}, {"yours", "home"},    {"side", "home"},
                        {"home", "Harbour"}, {"away", "Hill"},             {"homeID", "h1"},     {"awayID", "a1"},
                        {"homeTLA", "HAR"},  {"awayTLA", "HIL"},           {"homeScore", "2"},   {"awayScore", "1"},
                        {"league", "PL"},    {"player", "Ada"},            {"minute", "67'"}};
        return alert;
    }
};

void ScoreAlertToFirstFrame(benchmark::State& state) {
    ScoreFloor score;
    scene::SceneRenderer renderer(1);
    const auto shown = score.floor.row.stage.scene(1);
    QImage image = renderer.blankImage(*shown);
    double ms = 0;
    int runs = 0;
    int game = 0;
    for (auto _ : state) {
        auto alert = score.goal();
        alert.params["game"] = "g" + std::to_string(++game); // a fresh game: no party, a moment
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(score.scenes.playScoreScene(alert));
        score.floor.frame(1.0 / 60);
        renderer.drawAll(*shown, image);
        ms += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        state.PauseTiming();
        score.floor.sports.endSportsMoment();
        state.ResumeTiming();
    }
    state.counters["first frame ms"] = runs > 0 ? ms / runs : 0;
    state.SetLabel("target <= 200 ms");
}
BENCHMARK(ScoreAlertToFirstFrame)->Unit(benchmark::kMillisecond);

// Ten followed teams and a snapshot of 60 games, each dressed for already: the minute's pass.
void MatchDayTick(benchmark::State& state) {
    app::test::ScoresRig rig;
    std::vector<helpers::FollowedTeam> teams;
    for (int i = 0; i < 10; ++i) teams.push_back({.id = "t" + std::to_string(i), .tla = "T", .name = "Team " + std::to_string(i), .league = "PL"});
    rig.follow(teams);
    for (int i = 0; i < 60; ++i) {
        auto game = app::test::scoreGame("g" + std::to_string(i), rig.now().secondsSince1970 + 60 * i,
                                         Status::scheduled, "Team " + std::to_string(i % 10),
                                         "Other " + std::to_string(i));
        rig.games.push_back(game);
    }
    for (int i = 0; i < 60; ++i) {
        rig.scores.matchDayTick();
        while (!rig.service.waiting.empty()) rig.service.answer(app::ScoresReply{500, ""});
    }
    double us = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        rig.scores.matchDayTick();
        us += double(clock.nsecsElapsed()) / 1e3;
        ++runs;
    }
    state.counters["tick ms"] = runs > 0 ? us / runs / 1e3 : 0;
    state.SetLabel("target <= 1 ms");
}
BENCHMARK(MatchDayTick)->Unit(benchmark::kMicrosecond);

std::string fixturesOf(int league, int games) {
    std::string body = R"({"games":[)";
    for (int i = 0; i < games; ++i)
        body += std::string(i ? "," : "") + R"({"id":"L)" + std::to_string(league) + "-" + std::to_string(i) +
                R"(","league":"L)" + std::to_string(league) +
                R"(","start":1800000000,"status":"scheduled","home":{"id":"home-team-id","name":"Harbour City Football Club","short":"Harbour","tla":"HAR"},"away":{"id":"away-team-id","name":"Hill Rovers Football Club","short":"Rovers","tla":"HIL"},"score":{"home":0,"away":0}})";
    return body + "]}";
}

std::string teamsOf(int teams) {
    std::string body = R"({"teams":[)";
    for (int i = 0; i < teams; ++i)
        body += std::string(i ? "," : "") + R"({"id":"team-)" + std::to_string(i) + R"(","colors":"Claret / Sky Blue"})";
    return body + "]}";
}

// 50 leagues' next rounds (20 games each, a fortnight's) and their 20 teams' colours.
void FiftyLeaguesCached(benchmark::State& state) {
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<app::test::ScoresRig>();
        const std::size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        for (int league = 0; league < 50; ++league) {
            rig->scores.loadScoreFixtures("L" + std::to_string(league));
            rig->service.answer(app::ScoresReply{200, fixturesOf(league, 20)});
            rig->scores.teamColors("L" + std::to_string(league), [](const auto&) {});
            rig->service.answer(app::ScoresReply{200, teamsOf(20)});
        }
        state.PauseTiming();
        bytes = double(mallinfo2().uordblks - before);
        state.ResumeTiming();
    }
    state.counters["cache MB"] = bytes / (1024 * 1024);
    state.SetLabel("target <= 2 MB");
}
BENCHMARK(FiftyLeaguesCached)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
