#include "app/fixtures/FakeDoors.hpp"
#include "app/glue/cast/CastPresence.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/shows/ShowNights.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/story/ShowCatalog.hpp"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

// A household of twelve pets with a full show log of 40 records, the shipped shows and thirty more
// learning shows, at noon: each tick works out the next show night over the week ahead.
struct BusyEvening {
    // The show night helper on.
    struct Showtime final : app::Helpers {
        bool isOn(std::string_view helper) const override { return helper == "showtime"; }
    };
    // Every pet out already; the cast is never called.
    struct Cast final : app::CastPresence {
        std::vector<brain::Pet> onStageZida() const override { return {}; }
        stage::StagePet stagePet(const brain::Pet& pet) const override { return {.id = pet.id, .name = pet.name}; }
        void callEveryoneIn(double) override {}
        void endCallIn() override {}
    };

    app::test::FakeDoors doors;
    Cast cast;
    app::Service<app::Helpers> helpers{std::make_shared<Showtime>()};
    app::ShowNights nights{doors.doors(), helpers, cast, core::PCG32::seeded(1, 2)};

    BusyEvening() {
        auto& f = doors.f;
        for (int i = 0; i < 12; ++i) f.add("Pet " + std::to_string(i));
        std::ifstream file(std::string(KOBBLE_SOURCE_DIR) + "/content/shows.json");
        std::stringstream text;
        text << file.rdbuf();
        auto catalog = content::ShowCatalog::decode(text.str()).value();
        for (int i = 0; i < 30; ++i)
            catalog.shows.push_back({.id = "learn.extra" + std::to_string(i), .category = "learn", .piece = "quiz", .minCast = 2});
        f.editContent([&catalog](content::ContentBundle& content) { content.shows = std::move(catalog); });
        auto& log = f.brain.household.shows.emplace();
        for (int i = 0; i < 40; ++i) log.records.push_back({.show = "learn.extra" + std::to_string(i % 30)});
        doors.settings.lastShowtimeDay = "2024-01-07";
    }
};

void BM_ShowtimeTick(benchmark::State& state) {
    BusyEvening evening;
    for (auto _ : state) {
        evening.nights.showtimeTick();
        benchmark::DoNotOptimize(evening.nights.nextShow());
    }
    state.counters["target_ms"] = 1;
}
BENCHMARK(BM_ShowtimeTick)->Unit(benchmark::kMicrosecond);

} // namespace
