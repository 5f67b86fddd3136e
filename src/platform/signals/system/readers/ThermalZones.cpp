#include "platform/signals/system/readers/ThermalZones.hpp"

#include "platform/signals/system/readers/ProcFiles.hpp"

#include <algorithm>
#include <string>
#include <system_error>

namespace kobble::platform {

namespace {

// A kernel has a handful of zones; a tree with more is not one we trust to walk whole.
constexpr int maxZones = 64;
constexpr int maxTrips = 32;

// Millidegrees as the kernel writes them; none outside what a sensor can honestly report.
std::optional<double> celsiusIn(const std::filesystem::path& file) {
    const auto text = readSmallFile(file, 64);
    if (!text) return std::nullopt;
    const auto milli = leadingNumber(*text);
    if (!milli || *milli < -50'000 || *milli > 250'000) return std::nullopt;
    return *milli / 1000;
}

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

int zoneLevel(const std::filesystem::path& zone, double celsius) {
    std::optional<double> passive, hot, critical;
    for (int i = 0; i < maxTrips; ++i) {
        const std::string stem = "trip_point_" + std::to_string(i);
        const auto type = readSmallFile(zone / (stem + "_type"), 64);
        if (!type) break;
        const auto at = celsiusIn(zone / (stem + "_temp"));
        if (!at || *at <= 0) continue; // 0 or less marks a trip that is switched off
        const std::string kind = trimmed(*type);
        std::optional<double>* slot = kind == "passive"    ? &passive
                                      : kind == "hot"      ? &hot
                                      : kind == "critical" ? &critical
                                                           : nullptr;
        if (!slot) continue;
        *slot = *slot ? std::min(**slot, *at) : *at;
    }
    if (!passive && !hot && !critical) {
        passive = 80;
        hot = 90;
        critical = 100;
    }
    if (critical && celsius >= *critical) return 3;
    if (hot && celsius >= *hot) return 2;
    if (passive && celsius >= *passive) return 1;
    return 0;
}

} // namespace

std::optional<int> ThermalZones::level() const {
    std::optional<int> level;
    std::error_code error;
    int zones = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root_, error)) {
        if (!entry.path().filename().string().starts_with("thermal_zone")) continue;
        if (++zones > maxZones) break;
        const auto celsius = celsiusIn(entry.path() / "temp");
        if (!celsius) continue;
        level = std::max(level.value_or(0), zoneLevel(entry.path(), *celsius));
    }
    return level;
}

} // namespace kobble::platform
