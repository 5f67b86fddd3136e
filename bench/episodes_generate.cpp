#include "content/bundle/ContentBundle.hpp"
#include "episodes/fixtures/StoryFixture.hpp"
#include "episodes/generator/BeatCasting.hpp"

#include <benchmark/benchmark.h>

namespace kobble::episodes::testing {
namespace KOBBLE_BENCH_UNIT {

// The target: under 30 ms for a 9-hour absence told from the full bundled beat catalog with ten
// pets. Each round starts over from the same household.
void generateFromTheBundledCatalog(benchmark::State& state) {
    StoryFixture f;
    f.useBundledContent();
    f.addTenPets();
    f.advance(9 * 3600);
    const brain::Household start = f.brain.household;
    const core::Date now = f.clock->now();
    std::size_t beats = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.brain.household = start;
        state.ResumeTiming();
        const auto episode = EpisodeGenerator::generate(f.brain, now.adding(-9 * 3600), now, std::nullopt, std::nullopt);
        beats = episode ? episode->beats.size() : 0;
        benchmark::DoNotOptimize(episode);
    }
    state.counters["templates"] = static_cast<double>(f.brain.content->beats.beats.size());
    state.counters["beats"] = static_cast<double>(beats);
}
BENCHMARK(generateFromTheBundledCatalog)->Unit(benchmark::kMillisecond);

// The target: under 1 ms per template for the worst cast search: four roles over ten pets where
// every complete cast fails its last test, so all 5,040 orders are tried and none is kept.
void castingThatAlwaysFails(benchmark::State& state) {
    StoryFixture f;
    f.addTenPets();
    content::BeatTemplate hopeless = beat("hopeless", {"a", "b", "c", "d"});
    hopeless.roles["d"] = content::RoleRequirement{.affinityMin = content::RoleAffinity{"a", 101}};
    std::size_t casts = 0;
    for (auto _ : state) {
        casts = BeatCasting(f.brain).casts(hopeless).size();
        benchmark::DoNotOptimize(casts);
    }
    state.counters["casts"] = static_cast<double>(casts);
}
BENCHMARK(castingThatAlwaysFails)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kobble::episodes::testing
