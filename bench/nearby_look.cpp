// Looking around: making a run's credential and checking a stranger's (<= 0.5 ms together), and
// deriving the week's look key (<= 0.2 ms).

#include "nearby/look/NearbyLookIdentity.hpp"
#include "nearby/look/NearbyLookPass.hpp"
#include "nearby/look/fixtures/LookPasses.hpp"

#include <benchmark/benchmark.h>

namespace {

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

} // namespace
