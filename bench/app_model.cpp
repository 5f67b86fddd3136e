// The model's engine change round trip and its one-second tick, over a household of 10 pets with
// 2,000 memories.

#include "app/model/AppModel.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/readings/Readings.hpp"
#include "core/executors/MainQueue.hpp"
#include "core/time/Calendar.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;

struct BusyHousehold {
    core::ManualMainQueue main;
    std::unique_ptr<app::AppModel> model;

    BusyHousehold() {
        brain::testing::BrainFixture f;
        std::vector<core::Uuid> ids;
        for (int p = 0; p < 10; ++p) ids.push_back(f.add("Pet" + std::to_string(p)));
        for (const auto& id : ids) {
            for (int m = 0; m < 200; ++m) f.brain.remember(id, brain::MemoryKind::talk, {id}, "A chat.", {}, 0.2 + m % 7 * 0.1);
        }
        auto db = *persistence::AppDatabase::inMemory();
        if (!db->household().save(f.brain.household, brain::readings::rep(f.brain.household))) std::abort();
        app::AppSettings settings;
        settings.onboardingDone = true;
        if (!db->values().setCodable(std::optional<app::AppSettings>(settings), "settings")) std::abort();
        model = std::make_unique<app::AppModel>(app::AppModel::Options{
            .content = brain::testing::testContent(),
            .main = &main,
            .databaseFactory = [db] { return persistence::Result<app::AppModel::Database>(db); },
            .clock = f.clock,
        });
    }

    void settle() {
        do {
            model->drainBackground();
        } while (main.runPending() > 0);
    }
};

void EngineChangeRoundTrip(benchmark::State& state) {
    BusyHousehold house;
    if (house.model->engine()->brain.household.memories.size() < 2000) {
        state.SkipWithError("household too small");
        return;
    }
    std::vector<double> samples;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        house.model->perform([](episodes::HouseholdEngine& engine) {
            engine.brain.context.userIdleSeconds += 1;
            return episodes::EngineEvents{};
        });
        house.settle();
        samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    state.counters["p95_us"] = samples[samples.size() * 95 / 100];
}
BENCHMARK(EngineChangeRoundTrip)->Unit(benchmark::kMicrosecond);

// The main thread's share of a second; the engine work it starts runs on the brain thread, and
// is let finish outside the timing.
void SecondTick(benchmark::State& state) {
    BusyHousehold house;
    for (auto _ : state) {
        house.model->secondTick();
        state.PauseTiming();
        house.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(SecondTick)->Unit(benchmark::kMicrosecond);

} // namespace
