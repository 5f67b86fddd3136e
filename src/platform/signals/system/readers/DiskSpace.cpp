#include "platform/signals/system/readers/DiskSpace.hpp"

#include <limits>
#include <sys/statvfs.h>

namespace kobble::platform {

std::optional<DiskSpace> DiskSpace::of(const std::filesystem::path& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
    const auto bytes = [&](std::uint64_t blocks) {
        std::int64_t total = 0;
        const bool overflow = __builtin_mul_overflow(blocks, std::uint64_t(info.f_frsize), &total);
        return overflow ? std::numeric_limits<std::int64_t>::max() : total;
    };
    // f_bavail leaves out the blocks kept for root, as "available for important use" does.
    return DiskSpace{.freeBytes = bytes(info.f_bavail), .totalBytes = bytes(info.f_blocks)};
}

} // namespace kobble::platform
