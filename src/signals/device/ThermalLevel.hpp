#pragma once

#include <optional>

namespace kobble::signals {

// The system's thermal state, ordered: nominal < fair < serious < critical.
enum class ThermalLevel { nominal = 0, fair = 1, serious = 2, critical = 3 };

// The level with exactly this number; none outside 0 to 3.
constexpr std::optional<ThermalLevel> thermalLevel(int raw) {
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<ThermalLevel>(raw);
}

} // namespace kobble::signals
