#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kobble::platform {

// The processor's cumulative tick counters since boot, summed over all processors.
struct CpuTicks {
    std::uint64_t user = 0;
    std::uint64_t system = 0;
    std::uint64_t idle = 0;
    std::uint64_t nice = 0;

    bool operator==(const CpuTicks&) const = default;

    // The first "cpu" line of /proc/stat. Interrupt time counts as system time and time waiting
    // for disks as idle, as the load that a user feels. None when the line is missing or short.
    static std::optional<CpuTicks> read(const std::filesystem::path& procStat = "/proc/stat");
};

// Turns successive readings into a load in percent.
class CpuLoad {
public:
    // None for the first reading and when no tick passed; the reading is kept either way.
    // Counters that wrapped still give the right difference (unsigned arithmetic).
    std::optional<double> sample(const CpuTicks& now);
    void reset() { previous_.reset(); }

private:
    std::optional<CpuTicks> previous_;
};

} // namespace kobble::platform
