#include "app/fixtures/ModelFixture.hpp"
#include "app/scores/HouseholdSport.hpp"
#include "render/fixtures/Canvas.hpp"
#include "ui/doors/ModelWindowHousehold.hpp"
#include "ui/fixtures/StillStage.hpp"
#include "ui/home/cards/HomeCardsModel.hpp"
#include "ui/panel/ModelPanel.hpp"
#include "ui/router/WindowRouter.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

// A model of ten pets whose desktop reports 200 calendar events today and twenty live things
// (parcels, flights, games) for the home page to rank.
struct BusyHome {
    app::test::ModelFixture fixture;
    ui::test::StillStage offstage;
    std::unique_ptr<ui::WindowRouter> router;
    std::unique_ptr<app::HouseholdSport> sport;
    std::unique_ptr<ui::ModelPanel> panel;
    std::unique_ptr<ui::ModelWindowHousehold> household;
    std::unique_ptr<ui::HomeCardsModel> cards;

    BusyHome() {
        render::test::ensureGuiApplication();
        fixture.store(10);
        const core::Date now = fixture.clock->now();
        auto& snapshot = fixture.hub->now;
        for (int i = 0; i < 200; ++i) {
            const core::Date start = now.adding(60.0 * (i % 90 + 1));
            snapshot.events.push_back({.id = "e" + std::to_string(i), .title = "Meeting " + std::to_string(i), .start = start,
                                       .end = start.adding(1800)});
        }
        for (int i = 0; i < 10; ++i) {
            snapshot.parcels.push_back({.status = i % 2 ? "transit" : "outForDelivery", .number = "KB" + std::to_string(i),
                                        .carrier = "Post", .eta = now.adding(86400).secondsSince1970});
        }
        for (int i = 0; i < 6; ++i) {
            signals::FlightStatus flight;
            flight.status = i % 2 ? "boarding" : "enroute";
            flight.number = "KB" + std::to_string(100 + i);
            flight.date = "today";
            flight.departure = {.iata = "LHR", .city = "London", .scheduled = now.adding(3600).secondsSince1970, .gate = "B4"};
            flight.arrival = {.iata = "CDG", .city = "Paris", .scheduled = now.adding(7200).secondsSince1970};
            snapshot.flights.push_back(flight);
        }
        for (int i = 0; i < 4; ++i) {
            signals::ScoreGame game;
            game.id = "g" + std::to_string(i);
            game.league = "PL";
            game.start = now.adding(-1800).secondsSince1970;
            game.status = signals::ScoreGame::Status::live;
            game.minute = 30;
            game.home.shortName = "LIO";
            game.away.shortName = "BEA";
            snapshot.games.push_back(game);
        }
        app::AppModel& model = fixture.make();
        model.start();
        fixture.settle();
        router = std::make_unique<ui::WindowRouter>(*model.services().windows);
        sport = std::make_unique<app::HouseholdSport>(model, model.services().scores);
        panel = std::make_unique<ui::ModelPanel>(model, model.services(), sport->scores, std::nullopt, offstage);
        household = std::make_unique<ui::ModelWindowHousehold>(model);
        cards = std::make_unique<ui::HomeCardsModel>(*household, *panel, model.services().life, *router);
    }
};

// One refresh of the home page's cards as the page reads them: the model's reads, every card's
// rules and every card as QML sees it.
void BM_HomeCardsRefresh(benchmark::State& state) {
    static BusyHome home;
    for (auto _ : state) {
        home.cards->refresh();
        QVariantMap all{{"live", home.cards->liveNow()},       {"next", home.cards->upNext()},
                        {"attention", home.cards->attention()}, {"holding", home.cards->holding()},
                        {"quick", home.cards->quick()},         {"starter", home.cards->starter()},
                        {"out", home.cards->outNow()}};
        benchmark::DoNotOptimize(all);
    }
    state.counters["pets"] = static_cast<double>(home.cards->current().outNow.out.size());
    state.counters["liveShown"] = static_cast<double>(home.cards->current().live.shown.size());
    state.counters["liveMore"] = home.cards->current().live.more;
}
BENCHMARK(BM_HomeCardsRefresh)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
