// The visits glue on the main thread: the five-second visits check with the live link's step, with
// five pets away and two guests on the desktop (target <= 0.2 ms), and the trips and guests sync
// over 200 visits each way (target <= 20 ms of the main thread's CPU).

#include "app/fixtures/FriendsRig.hpp"
#include "app/friends/FriendTrips.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/travel/Travel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using app::test::FriendsRig;

constexpr int awayPets = 5;
constexpr std::size_t listedVisits = 200;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double(now.tv_sec) + double(now.tv_nsec) * 1e-9) * 1e3;
}

friends::Visit visitOf(std::string id, std::string pet, bool incoming) {
    const core::Date start = FriendsRig::start;
    return {.id = id,
            .from = incoming ? "h-" + id : "me",
            .fromName = "Home " + id,
            .to = incoming ? "me" : "f1",
            .toName = "Ana",
            .pet = {.name = std::move(pet), .kind = "dog"},
            .start = start,
            .end = start.adding(7200)};
}

// Five pets away on visits "t0".."t4", five at home, and the model's friends glue with the trips in.
struct VisitsModel : FriendsRig {
    std::vector<friends::Visit> outgoing;
    std::vector<friends::Visit> incoming;

    VisitsModel()
        : FriendsRig({.household = [](brain::testing::BrainFixture& f) {
              for (int i = 0; i < 5; ++i)
                  f.add("Home" + std::to_string(i));
              for (int i = 0; i < awayPets; ++i) {
                  const core::Uuid pet = f.add("Away" + std::to_string(i));
                  (void)brain::travel::beginTrip(f.brain, pet, "t" + std::to_string(i), "f1", "Ana",
                                                 FriendsRig::start.adding(7200), std::nullopt);
              }
          }}) {
        followTrips();
        for (std::size_t i = 0; i < listedVisits; ++i) {
            outgoing.push_back(visitOf("t" + std::to_string(i), "Away" + std::to_string(i), false));
            incoming.push_back(visitOf("g" + std::to_string(i), "Guest" + std::to_string(i), true));
        }
    }
    void syncAll() {
        bool ended = false;
        trips->sync(outgoing, incoming, [&ended] { ended = true; });
        settle();
        if (!ended) throw std::runtime_error("the sync never ended");
    }
};

double median(std::vector<double> took) {
    std::ranges::sort(took);
    return took[took.size() / 2];
}

void VisitsTickWithTheLiveLink(benchmark::State& state) {
    VisitsModel household;
    household.syncWith({.incoming = {household.incoming[0], household.incoming[1]},
                        .outgoing = {household.outgoing.begin(), household.outgoing.begin() + awayPets}});
    if (brain::travel::guests(household.model->engine()->brain).size() != 2)
        state.SkipWithError("guests missing");
    const signals::SignalSnapshot snapshot{};
    std::vector<double> took;
    for (auto _ : state) {
        const double start = threadCpuMs();
        household.friends->visitsTick();
        household.friends->liveLinkTick(snapshot);
        took.push_back(threadCpuMs() - start);
    }
    const double ms = median(took);
    state.counters["tick_ms"] = ms;
    state.SetLabel("target <= 0.2 ms");
    std::printf("visits check + live link step, %d trips and 2 guests: %.4f ms (target 0.2 ms, median)\n",
                awayPets, ms);
}
BENCHMARK(VisitsTickWithTheLiveLink)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void SyncTwoHundredVisits(benchmark::State& state) {
    VisitsModel household;
    household.syncAll(); // the guests arrive once
    std::vector<double> took;
    for (auto _ : state) {
        const double start = threadCpuMs();
        household.syncAll();
        took.push_back(threadCpuMs() - start);
    }
    const double ms = median(took);
    state.counters["sync_ms"] = ms;
    state.SetLabel("target <= 20 ms");
    std::printf("trips and guests synced over %zu visits each way: %.2f ms of the main thread (target 20 ms, "
                "median)\n",
                listedVisits, ms);
}
BENCHMARK(SyncTwoHundredVisits)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
