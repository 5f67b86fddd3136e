#include "Smoke.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/fixtures/Households.hpp"
#include "persistence/fixtures/TestDatabase.hpp"
#include "persistence/sealed/Sealed.hpp"

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace kobble::persistence {
namespace KOBBLE_BENCH_UNIT {

constexpr const char* kPassword = "a long password";
constexpr std::size_t kDatabaseBytes = 20u << 20;

// The size of a large household database; its contents don't change the cost of sealing.
const std::vector<std::uint8_t>& twentyMegabytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> out(kDatabaseBytes);
        std::mt19937 random(1);
        for (auto& b : out) b = static_cast<std::uint8_t>(random());
        return out;
    }();
    return bytes;
}

void BM_SealTwentyMegabytes(benchmark::State& state) {
    for (auto _ : state) {
        auto sealed = Sealed::seal(twentyMegabytes(), kPassword, Sealed::rounds);
        if (!sealed) throw std::runtime_error("seal failed");
        benchmark::DoNotOptimize(sealed->data());
    }
    state.counters["MB"] = static_cast<double>(kDatabaseBytes) / (1 << 20);
}
BENCHMARK(BM_SealTwentyMegabytes)->Unit(benchmark::kMillisecond)->Iterations(kobble::bench::sized(3, 1));

void BM_OpenTwentyMegabytes(benchmark::State& state) {
    const auto sealed = Sealed::seal(twentyMegabytes(), kPassword, Sealed::rounds).value();
    for (auto _ : state) {
        auto plain = Sealed::open(sealed, kPassword);
        if (!plain) throw std::runtime_error("open failed");
        benchmark::DoNotOptimize(plain->data());
    }
}
BENCHMARK(BM_OpenTwentyMegabytes)->Unit(benchmark::kMillisecond)->Iterations(kobble::bench::sized(3, 1));

// The sample household with a long alert log and a hundred thousand reminders beside it.
const std::string& largeExport() {
    static const std::string text = [] {
        auto db = testing::openMemory();
        if (!db->household().save(testing::sampleHousehold(), brain::Rep::fair))
            throw std::runtime_error("save");
        for (int i = 0; i < kobble::bench::sized(20000, 200); ++i) {
            if (!db->helpers().addHistory("weather", core::Date{1700000000.0 + i * 60}, "Rain at four",
                                          "Take the umbrella, the sky looks heavy over the hills today.")) {
                throw std::runtime_error("history");
            }
        }
        for (int i = 0; i < kobble::bench::sized(100000, 1000); ++i) {
            if (!db->reminders().save({core::Uuid::random(), "water the fern " + std::to_string(i),
                                       core::Date{1700000000.0 + i}, core::Date{1700000000.0}, false,
                                       std::nullopt})) {
                throw std::runtime_error("reminder");
            }
        }
        return db->exchange().exportJSON().value();
    }();
    return text;
}

void BM_ValidateLargeExport(benchmark::State& state) {
    const std::string& text = largeExport();
    for (auto _ : state) {
        if (!HouseholdExchange::validateExport(text)) throw std::runtime_error("export refused");
    }
    state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
}
BENCHMARK(BM_ValidateLargeExport)->Unit(benchmark::kMillisecond)->Iterations(kobble::bench::sized(3, 1));

} // namespace
} // namespace kobble::persistence
