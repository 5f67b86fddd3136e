#pragma once

#include <cstdlib>
#include <string_view>

namespace kobble::bench {

// The smoke run (KOBBLE_BENCH_SMOKE=1; scripts/bench-smoke runs every benchmark so once in CI): a
// benchmark whose setup or run is long takes the smoke run's size instead, enough to show that it
// still runs to its end. Its figures then mean nothing.
inline bool smokeRun() {
    static const bool smoke = [] {
        const char* value = std::getenv("KOBBLE_BENCH_SMOKE");
        return value != nullptr && std::string_view(value) != "" && std::string_view(value) != "0";
    }();
    return smoke;
}

// `full`, or `smoke` in the smoke run.
template <class T>
T sized(T full, T smoke) {
    return smokeRun() ? smoke : full;
}

} // namespace kobble::bench
