#include "platform/signals/system/readers/Uptime.hpp"

#include "platform/signals/system/readers/ProcFiles.hpp"

namespace kobble::platform {

std::optional<double> readUptime(const std::filesystem::path& procUptime) {
    const auto text = readSmallFile(procUptime, 256);
    if (!text) return std::nullopt;
    const auto seconds = leadingNumber(*text);
    if (!seconds || *seconds < 0) return std::nullopt;
    return seconds;
}

} // namespace kobble::platform
