#pragma once

#include <filesystem>
#include <optional>

namespace kobble::platform {

// How hot the machine runs, from the kernel's thermal zones, in the four steps the signals use:
// 0 nominal, 1 fair, 2 serious, 3 critical.
//
// Each zone is judged by its own trip points: at or above its "critical" trip it is critical,
// at or above "hot" serious, at or above "passive" (where the kernel starts to throttle) fair.
// Fan ("active") trips are ignored: a spinning fan is normal. A zone without any of those trips
// is judged by fixed temperatures: 80 °C fair, 90 °C serious, 100 °C critical. The machine's
// level is its hottest zone's.
class ThermalZones {
public:
    explicit ThermalZones(std::filesystem::path root = "/sys/class/thermal") : root_(std::move(root)) {}

    // None when there is no zone with a readable temperature.
    std::optional<int> level() const;

private:
    std::filesystem::path root_;
};

} // namespace kobble::platform
