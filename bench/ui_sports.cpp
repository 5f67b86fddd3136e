#include "AppOpening.hpp"
#include "ResidentMemory.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/SportsWorld.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>


namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using signals::ScoreGame;

// The full load the app holds: ten followed teams in ten leagues, forty fixtures a league, three
// games on now with their events, and a thousand leagues to pick from.
struct FullSports {
    ui::test::SportsWorld world;
    ui::test::PanelOnScreen screen;

    FullSports() {
        const double now = world.rig.now().secondsSince1970;
        std::vector<helpers::FollowedTeam> teams;
        std::vector<helpers::ScoreLeague> leagues;
        for (int l = 0; l < 1000; ++l)
            leagues.push_back({.code = "L" + std::to_string(l), .name = "League " + std::to_string(l), .sport = "soccer",
                               .featured = l < 8, .region = l % 3 ? "Rest of Europe" : "Americas",
                               .country = "Country " + std::to_string(l % 40)});
        world.rig.store(leagues);
        world.rig.scores.refreshScoreCatalog();
        world.rig.service.answer(app::ScoresReply{200, R"({"leagues":[]})"});
        world.rig.service.answer(app::ScoresReply{200, R"({"games":[]})"});
        for (int l = 0; l < 10; ++l) {
            const std::string code = "L" + std::to_string(l);
            teams.push_back({.id = "Home" + std::to_string(l) + "-id", .tla = "H" + std::to_string(l),
                             .name = "Home" + std::to_string(l), .league = code});
        }
        world.rig.follow(teams);
        world.sports.loadComing();
        for (int l = 0; l < 10; ++l) {
            std::vector<ScoreGame> games;
            for (int g = 0; g < 40; ++g) {
                ScoreGame game = app::test::scoreGame("g" + std::to_string(l) + "-" + std::to_string(g), now + g * 7200,
                                                      ScoreGame::Status::scheduled, g % 2 ? "Home" + std::to_string(l) : "Other",
                                                      "Away" + std::to_string(g));
                game.league = "L" + std::to_string(l);
                games.push_back(game);
            }
            world.answerGames(games);
        }
        for (int i = 0; i < 3; ++i) {
            ScoreGame live = app::test::scoreGame("live" + std::to_string(i), now - 1800, ScoreGame::Status::live,
                                                  "Home" + std::to_string(i), "Rival");
            live.minute = 30;
            live.events = std::vector<signals::ScoreEvent>{{.type = "goal", .side = "home", .player = "A", .minute = 10},
                                                           {.type = "yellow", .side = "away", .player = "B", .minute = 20}};
            world.rig.games.push_back(live);
        }
        ui::SportsViews::registerWith(screen.router, world.sports);
        screen.open();
    }
};

FullSports& full() {
    // Kept for the whole process, as the panel's benchmark keeps its panel.
    static auto* sports = new FullSports;
    return *sports;
}

// From Home to the sports page's first frame, its fixtures held already: the target is 100 ms.
void BM_SportsCachedOpen(benchmark::State& state) {
    FullSports& f = full();
    kobble::bench::measureAppOpening(state, f.screen, ui::PanelApp::sports);
    if (!f.screen.find("matchCard:live0")) state.SkipWithError("the page showed no game on now");
}
BENCHMARK(BM_SportsCachedOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

// One key typed into the league search over a thousand leagues: the target is 16 ms.
void BM_LeagueSearchKey(benchmark::State& state) {
    FullSports& f = full();
    const QString typed = "country 1";
    int key = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        const QVariantMap page = f.world.sports.leagues(typed.left(1 + key % typed.size()), "L0", {"popular"});
        benchmark::DoNotOptimize(page);
        ++key;
    }
    state.counters["per_key_ms"] = double(clock.nsecsElapsed()) / 1e6 / double(state.iterations());
}
BENCHMARK(BM_LeagueSearchKey)->Unit(benchmark::kMillisecond);

// What the caches behind the page take: fixtures and teams of ten leagues and the folded search
// of a thousand leagues. The target is 2 MB.
void BM_SportsCaches(benchmark::State& state) {
    const double before = bench::residentMegabytes();
    auto sports = std::make_unique<ui::test::SportsWorld>();
    const double now = sports->rig.now().secondsSince1970;
    std::vector<helpers::ScoreLeague> leagues;
    for (int l = 0; l < 1000; ++l)
        leagues.push_back({.code = "L" + std::to_string(l), .name = "League " + std::to_string(l), .sport = "soccer",
                           .region = "Rest of Europe", .country = "Country " + std::to_string(l % 40)});
    sports->rig.store(leagues);
    sports->rig.scores.refreshScoreCatalog();
    sports->rig.service.answer(app::ScoresReply{200, R"({"leagues":[]})"});
    sports->rig.service.answer(app::ScoresReply{200, R"({"games":[]})"});
    for (int l = 0; l < 10; ++l) {
        const QString code = QStringLiteral("L%1").arg(l);
        sports->sports.loadMore(code);
        std::vector<ScoreGame> games;
        for (int g = 0; g < 40; ++g)
            games.push_back(app::test::scoreGame(code.toStdString() + "-" + std::to_string(g), now + g * 7200,
                                                 ScoreGame::Status::scheduled, "Home " + std::to_string(g), "Away"));
        sports->answerGames(games);
        sports->teams.load(code.toStdString(), false);
        std::vector<std::string> teams;
        for (int t = 0; t < 20; ++t) teams.push_back(std::to_string(t) + ":Team " + std::to_string(t));
        sports->answerTeams(teams);
    }
    for (auto _ : state) benchmark::DoNotOptimize(sports->sports.leagues("", "L0", {}));
    state.counters["caches_MB"] = bench::residentMegabytes() - before;
}
BENCHMARK(BM_SportsCaches)->Iterations(1);

} // namespace
