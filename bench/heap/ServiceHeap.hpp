#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace kobble::bench {

// A local-network service's heap figures: what the run kept and its peak, and the service's own
// share once the far ends' sessions (measured apart) are taken out; `target` names its bound.
inline void reportServiceHeap(benchmark::State& state, std::size_t kept, std::size_t peak, std::size_t farEnds,
                              const std::string& target) {
    state.counters["keptKiB"] = static_cast<double>(kept) / 1024.0;
    state.counters["peakKiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["serviceKiB"] = static_cast<double>(kept - std::min(kept, farEnds)) / 1024.0;
    state.SetLabel(target);
}

} // namespace kobble::bench
