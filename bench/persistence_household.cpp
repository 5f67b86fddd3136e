#include "persistence/database/AppDatabase.hpp"
#include "persistence/fixtures/CrashRun.hpp"
#include "persistence/fixtures/Households.hpp"
#include "persistence/fixtures/TestDatabase.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace kobble::persistence {
namespace KOBBLE_BENCH_UNIT {

using Clock = std::chrono::steady_clock;

// Two years in: ten pets, 2,000 memories and a year of daily activity and interactions.
const brain::Household& twoYearHousehold() {
    static const brain::Household household = [] {
        brain::Household h = testing::sampleHousehold();
        const brain::Memory memory = h.memories.front();
        const brain::InteractionRecord record = h.log.front();
        for (int day = 1; day <= 365; ++day) {
            h.activity.push_back(brain::DayActivity{.day = day, .weekday = day % 7 + 1, .activeMinutes = 90.5 + day});
            for (int i = 0; i < 3; ++i) h.log.push_back(brain::InteractionRecord{day, record.kind, record.pet, "window"});
        }
        while (h.memories.size() < 2000) {
            brain::Memory m = memory;
            m.id = core::Uuid::random();
            m.owner = h.zida[h.memories.size() % h.zida.size()].id;
            m.day = static_cast<int>(h.memories.size() / 3);
            m.at = core::Date{static_cast<double>(1700000000000LL + 1000LL * static_cast<long long>(h.memories.size())) / 1000.0};
            h.memories.push_back(m);
        }
        h.day = 730;
        return h;
    }();
    return household;
}

template <class T>
void check(const Result<T>& result, benchmark::State& state) {
    if (!result) state.SkipWithError(result.error().describe().c_str());
}

void saveWithNoChange(benchmark::State& state) {
    testing::TempFolder folder;
    auto db = testing::openFile(folder.file());
    check(db->household().save(twoYearHousehold(), brain::Rep::fair), state);
    for (auto _ : state)
        check(db->household().save(twoYearHousehold(), brain::Rep::fair), state);
}
BENCHMARK(saveWithNoChange)->Unit(benchmark::kMillisecond);

void saveOfOneChange(benchmark::State& state) {
    testing::TempFolder folder;
    auto db = testing::openFile(folder.file());
    brain::Household h = twoYearHousehold();
    check(db->household().save(h, brain::Rep::fair), state);
    std::vector<double> times;
    for (auto _ : state) {
        h.zida[times.size() % h.zida.size()].energy = static_cast<double>(times.size() % 100);
        const auto start = Clock::now();
        check(db->household().save(h, brain::Rep::fair), state);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    state.counters["p95_ms"] = times[times.size() * 95 / 100];
}
BENCHMARK(saveOfOneChange)->Unit(benchmark::kMillisecond);

void firstFullSave(benchmark::State& state) {
    testing::TempFolder folder;
    auto db = testing::openFile(folder.file());
    for (auto _ : state) {
        state.PauseTiming();
        check(db->eraseEverything(), state);
        state.ResumeTiming();
        check(db->household().save(twoYearHousehold(), brain::Rep::fair), state);
    }
}
BENCHMARK(firstFullSave)->Unit(benchmark::kMillisecond);

void coldOpenCheckAndLoad(benchmark::State& state) {
    testing::TempFolder folder;
    check(testing::openFile(folder.file())->household().save(twoYearHousehold(), brain::Rep::fair), state);
    for (auto _ : state) {
        auto db = testing::openFile(folder.file());
        auto loaded = db->loadCheckedHousehold();
        check(loaded, state);
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(coldOpenCheckAndLoad)->Unit(benchmark::kMillisecond);

// The quick check of every page that opening runs, alone, on the same file.
void pageCheckAtOpen(benchmark::State& state) {
    testing::TempFolder folder;
    check(testing::openFile(folder.file())->household().save(twoYearHousehold(), brain::Rep::fair), state);
    auto db = testing::openFile(folder.file());
    for (auto _ : state) check(db->checkPages(), state);
    state.counters["file_kib"] = static_cast<double>(std::filesystem::file_size(folder.file()) +
                                                     std::filesystem::file_size(folder.file().string() + "-wal")) / 1024;
}
BENCHMARK(pageCheckAtOpen)->Unit(benchmark::kMillisecond);

// A child saving 1,000 changes is killed at one point; the file must hold every returned save.
void crashDuringThousandSaves(benchmark::State& state) {
    for (auto _ : state) {
        testing::TempFolder folder;
        const auto outcome = testing::crashRun(folder.file(), 1000, 737);
        if (!outcome.failure.empty()) state.SkipWithError(("the file did not load: " + outcome.failure).c_str());
        else if (outcome.loadedStep < outcome.lastReported)
            state.SkipWithError(("lost a save: the file holds no step from the last returned one, " +
                                 std::to_string(outcome.lastReported))
                                    .c_str());
        state.counters["saves_held"] = outcome.loadedStep;
    }
}
BENCHMARK(crashDuringThousandSaves)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kobble::persistence
