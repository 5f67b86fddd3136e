#include "platform/x11/WindowListReader.hpp"
#include "platform/x11/XcbProperty.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using kobble::platform::XcbConnection;
using kobble::platform::test::XDesktop;

constexpr int windowCount = 40;

// Maps `windowCount` ordinary windows in a grid and waits until the window manager lists them.
void openWindows(XDesktop& desktop) {
    XcbConnection& x = desktop.connection();
    xcb_connection_t* c = x.get();
    for (int i = 0; i < windowCount; ++i) {
        const xcb_window_t w = xcb_generate_id(c);
        const auto left = std::int16_t(40 + (i % 8) * 220), top = std::int16_t(60 + (i / 8) * 190);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, x.root(), left, top, 200, 150, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          x.screen()->root_visual, 0, nullptr);
        xcb_map_window(c, w);
    }
    xcb_flush(c);
    desktop.waitForServer([&] {
        return kobble::platform::collectWords(
                   c, kobble::platform::requestWords(c, x.root(), x.atoms().clientListStacking, 4096))
                   .size() >= windowCount;
    });
}

void BM_ReadWindowList(benchmark::State& state) {
    XDesktop* desktop = XDesktop::shared();
    if (!desktop) {
        state.SkipWithError("Xvfb is not installed");
        return;
    }
    openWindows(*desktop);
    auto connection = XcbConnection::open(desktop->display());
    if (!connection) {
        state.SkipWithError("cannot connect");
        return;
    }
    kobble::platform::WindowListReader reader(**connection, std::nullopt);
    std::vector<double> millis;
    std::size_t windows = 0;
    const std::uint64_t tripsBefore = (*connection)->roundTrips();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto list = reader.read();
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        windows = list.size();
        benchmark::DoNotOptimize(list);
    }
    std::ranges::sort(millis);
    state.counters["windows"] = double(windows);
    state.counters["p50_ms"] = millis[millis.size() / 2];
    state.counters["p95_ms"] = millis[std::min(millis.size() - 1, millis.size() * 95 / 100)];
    state.counters["round_trips_per_read"] = double((*connection)->roundTrips() - tripsBefore) / double(millis.size());
}
BENCHMARK(BM_ReadWindowList)->Unit(benchmark::kMicrosecond)->Iterations(500);

} // namespace
