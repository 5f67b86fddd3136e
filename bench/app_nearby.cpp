// LAN Mode's glue: a note that came while a call kept the pets away reaches the desktop by courier
// at most 1 s after the call ends (simulated clock; the glue's own work then <= 5 ms), and the
// peers the service publishes, twelve at once, taken in and read back by the views (<= 2 ms), and
// what the glue holds with LAN Mode on, twelve peers met, thirty notes in and a courier out (<= 5 MB
// of heap above LAN Mode off; the service's own sessions are bench/nearby_service.cpp's).

#include "app/nearby/NearbyRig.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <string>
#include <vector>

namespace KOBBLE_BENCH_UNIT {

using namespace kobble;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The simulated seconds from the end of the block to the courier's coming, and the real time the
// glue spent on them; the clock moves in tenths of a second, as the event loop would let it.
void CourierAfterABlock(benchmark::State& state) {
    std::vector<double> waited;
    std::vector<double> worked;
    for (auto _ : state) {
        app::test::NearbyRig rig;
        const app::NearbyPeer bo = app::test::peer("Bo");
        rig.switchOn({bo});
        rig.doors.busy = true;
        rig.advance(0.4); // the block ends between two of the glue's seconds
        rig.lan->listener.received(bo, app::test::wave());
        rig.advance(30);
        rig.doors.busy = false;
        const core::Date ended = rig.now();
        const auto start = Clock::now();
        while (!rig.nearby->nearbyCourier() && rig.now().since(ended) < 10)
            rig.advance(0.1);
        worked.push_back(msSince(start));
        waited.push_back(rig.now().since(ended));
    }
    const double wait = *std::ranges::max_element(waited);
    state.counters["courier_after_s"] = wait;
    state.counters["work_ms"] = median(worked);
    state.SetLabel("target <= 1 s, <= 5 ms of work");
    std::printf("a courier after the block: %.1f s later at worst (target 1 s), %.3f ms of work (target 5 "
                "ms, median)\n",
                wait, median(worked));
}
BENCHMARK(CourierAfterABlock)->Unit(benchmark::kMillisecond)->Iterations(20);

void PublishTwelvePeers(benchmark::State& state) {
    app::test::NearbyRig rig;
    rig.switchOn();
    std::vector<app::NearbyPeer> peers;
    for (int i = 0; i < 12; ++i)
        peers.push_back(app::test::peer("Peer " + std::to_string(i), i % 2 == 0));
    std::vector<double> took;
    for (auto _ : state) {
        const auto start = Clock::now();
        rig.lan->listener.peersChanged(peers);
        benchmark::DoNotOptimize(rig.nearby->nearbyPeers());
        took.push_back(msSince(start));
    }
    if (rig.nearby->nearbyPeers().size() != peers.size()) state.SkipWithError("peers missing");
    state.counters["publish_ms"] = median(took);
    state.SetLabel("target <= 2 ms");
    std::printf("12 peers published and read: %.4f ms (target 2 ms, median)\n", median(took));
}
BENCHMARK(PublishTwelvePeers)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The bytes the heap holds now, read from the allocator: this binary has no counting operator new.
double heapBytes() {
    return double(mallinfo2().uordblks);
}

void LanModeHeld(benchmark::State& state) {
    double held = 0;
    for (auto _ : state) {
        app::test::NearbyRig rig;
        std::vector<app::NearbyPeer> peers;
        for (int i = 0; i < 12; ++i)
            peers.push_back(app::test::peer("Peer " + std::to_string(i), i % 2 == 0));
        // The longest note there is, so the thirty kept are as large as they get.
        const std::string text(140, 'n');
        const double off = heapBytes();
        rig.switchOn(peers);
        for (int i = 0; i < 30; ++i)
            rig.lan->listener.received(peers[std::size_t(i) % peers.size()], app::test::noteMessage(text));
        rig.advance(app::LiveNearby::courierArrives);
        held = heapBytes() - off;
        if (rig.nearby->nearbyNotes().size() != 30 || !rig.nearby->nearbyCourier())
            state.SkipWithError("the notes or the courier are missing");
    }
    const double megabytes = held / (1024.0 * 1024.0);
    state.counters["held_MB"] = megabytes;
    state.SetLabel("target <= 5 MB");
    std::printf("LAN Mode on, 12 peers, 30 notes, a courier out: %.3f MB of heap above off (target 5 MB)\n",
                megabytes);
}
BENCHMARK(LanModeHeld)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
