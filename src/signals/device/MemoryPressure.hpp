#pragma once

#include <optional>

namespace kobble::signals {

// The system's memory pressure.
enum class MemoryPressure { normal = 0, warning = 1, critical = 2 };

// The pressure with exactly this number; none outside 0 to 2.
constexpr std::optional<MemoryPressure> memoryPressure(int raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<MemoryPressure>(raw);
}

} // namespace kobble::signals
