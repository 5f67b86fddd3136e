// A special delivery sent from the desk: the main thread's share of one send (target <= 30 ms),
// from the desk's call to the answer it shows: the friend, route and pet checked, the draft turned
// into its script, validated and written canonically, the kept sender pass checked, the envelope
// built, measured and handed over, and the send recorded. The client's answers are ready at once;
// in the program its signing, sealing and posting run on its own thread.

#include "app/fixtures/DeliverySender.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <vector>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using Clock = std::chrono::steady_clock;

void SendOneDeliveryFromTheDesk(benchmark::State& state) {
    app::test::DeliverySender sender;
    std::vector<double> sends;
    for (auto _ : state) {
        // The allowance is counted per day: each send starts from a fresh day.
        sender.doors.settings.sentDeliveries.clear();
        const auto start = Clock::now();
        const auto answer = sender.send();
        sends.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!answer.sent) state.SkipWithError(answer.detail.value_or(answer.title).c_str());
    }
    std::ranges::sort(sends);
    const double median = sends[sends.size() / 2];
    state.counters["send_ms"] = median;
    state.counters["target_ms"] = 30;
    std::printf("a delivery sent from the desk: %.2f ms on the main thread (target 30 ms, median)\n", median);
}
BENCHMARK(SendOneDeliveryFromTheDesk)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
