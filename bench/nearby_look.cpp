// Looking around: making a run's credential and checking a stranger's (<= 0.5 ms together),
// deriving the week's look key (<= 0.2 ms), the service's 5-second tick with a full list and a
// full page of browse results (<= 1 ms), and the service's heap then (<= 3 MB).

#include "heap/HeapCounter.hpp"
#include "heap/ServiceHeap.hpp"
#include "nearby/look/NearbyLookAdvert.hpp"
#include "nearby/look/NearbyLookIdentity.hpp"
#include "nearby/look/NearbyLookPass.hpp"
#include "nearby/look/fixtures/LookComputer.hpp"
#include "nearby/look/fixtures/LookPasses.hpp"

#include <benchmark/benchmark.h>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
namespace NearbyLookPass = nearby::NearbyLookPass;

const core::Date now = core::Date::fromSeconds(1'767'225'600);

void MakeAndVerifyCredential(benchmark::State& state) {
    const nearby::lookpasses::Service service;
    const auto weekly = core::ed25519::generate();
    const auto session = core::ed25519::generate();
    const std::string pass = service.passFor(weekly.publicKey, 1'767'229'200);
    for (auto _ : state) {
        const auto credential = NearbyLookPass::credential(pass, weekly.privateKey, session.publicKey, now);
        if (!credential) state.SkipWithError("no credential");
        auto checked = NearbyLookPass::verify(*credential, session.publicKey, service.key.publicKey, now);
        if (!checked) state.SkipWithError("not verified");
        benchmark::DoNotOptimize(checked);
    }
    state.SetLabel("target <= 0.5 ms");
}
BENCHMARK(MakeAndVerifyCredential)->Unit(benchmark::kMicrosecond);

void DeriveWeeklyKey(benchmark::State& state) {
    const auto identity = core::ed25519::generate().privateKey;
    for (auto _ : state) {
        auto key = nearby::NearbyLookIdentity::derive(identity, now);
        benchmark::DoNotOptimize(key);
    }
    state.SetLabel("target <= 0.2 ms");
}
BENCHMARK(DeriveWeeklyKey)->Unit(benchmark::kMicrosecond);

namespace running {

using namespace kobble::nearby;

// A running service with `maxListed` strangers listed and `browseResults` adverts in view, none of
// which resolves, so that every tick walks them all and the gate decides on each.
struct FullStreet {
    test::FakeLan lan;
    std::shared_ptr<test::ManualNearbyClock> clock = std::make_shared<test::ManualNearbyClock>(test::sessionStart);
    lookpasses::Service passes;
    test::LookComputer alice{lan, "192.168.1.10", "Alice", clock, passes};
    std::vector<std::unique_ptr<test::LookStranger>> strangers;

    bool fill() {
        core::PCG32 random = core::PCG32::seeded(7, 11);
        for (std::size_t i = 0; i < NearbyLookLimits::browseResults; ++i) {
            std::vector<std::string> txt;
            for (const auto& [key, value] : NearbyLookAdvert::record(NearbyLookAdvert::newID(random)))
                txt.push_back(key + "=" + value);
            lan.extra.push_back({"far" + std::to_string(i), std::move(txt), test::FakeLan::ethIndex, NearbyIpProtocol::v4});
        }
        if (!alice.service->start()) return false;
        lan.pump();
        for (int i = 0; i < int(NearbyLookLimits::maxListed); ++i) {
            strangers.push_back(test::dialIn(alice, "192.168.1." + std::to_string(100 + i), passes, "S"));
            lan.pump();
        }
        return alice.service->people().size() == NearbyLookLimits::maxListed;
    }
};

void TickWithFullList(benchmark::State& state) {
    FullStreet street;
    if (!street.fill()) state.SkipWithError("not all listed");
    for (auto _ : state) {
        street.clock->advance(NearbyLookService::tickInterval);
        street.lan.pump();
    }
    if (street.alice.service->people().size() != NearbyLookLimits::maxListed) state.SkipWithError("people lost");
    state.SetLabel("target <= 1 ms");
}
// A run lasts 120 ticks.
BENCHMARK(TickWithFullList)->Iterations(100)->Unit(benchmark::kMicrosecond);

// The heap of that street after a minute of ticks, less the strangers' own ends (measured as
// half of as many bare look-around pairs opened in memory).
void ServiceHeapWithFullList(benchmark::State& state) {
    using bench::heapInUse;
    using bench::heapPeak;
    std::size_t kept = 0;
    std::size_t peak = 0;
    std::size_t farEnds = 0;
    for (auto _ : state) {
        const std::size_t idle = heapInUse.load();
        heapPeak = idle;
        {
            FullStreet street;
            if (!street.fill()) state.SkipWithError("not all listed");
            for (int i = 0; i < 12; ++i) {
                street.clock->advance(NearbyLookService::tickInterval);
                street.lan.pump();
            }
            kept = heapInUse.load() - idle;
        }
        peak = std::max(peak, heapPeak.load() - idle);

        const std::size_t before = heapInUse.load();
        {
            auto clock = std::make_shared<test::ManualNearbyClock>(test::sessionStart);
            const auto vouching = test::vouchingForAnyone();
            std::vector<std::shared_ptr<test::MemoryWire>> wires;
            std::vector<std::shared_ptr<NearbySession>> pairs;
            for (std::size_t i = 0; i < NearbyLookLimits::maxListed; ++i) {
                auto [near, far] = test::MemoryWire::connect(wires.emplace_back(std::make_shared<test::MemoryWire>()));
                pairs.push_back(NearbySession::make(std::move(near), core::ed25519::generate(),
                                                    NearbySession::Role::initiator(NearbyContext::look()),
                                                    vouching, test::lookProfile("cat", "A"), clock));
                pairs.push_back(NearbySession::make(std::move(far), core::ed25519::generate(),
                                                    NearbySession::Role::responder(), vouching,
                                                    test::lookProfile("dog", "B"), clock));
                pairs.back()->start();
                pairs[pairs.size() - 2]->start();
                wires.back()->pump();
            }
            farEnds = (heapInUse.load() - before) / 2;
            benchmark::DoNotOptimize(pairs);
        }
    }
    bench::reportServiceHeap(state, kept, peak, farEnds, "target <= 3 MB (3072 KiB) for the service");
}
BENCHMARK(ServiceHeapWithFullList)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace running

} // namespace
