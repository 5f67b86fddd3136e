#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kobble::platform {

// Space on the volume that holds `folder`: what an unprivileged user may still write, and the
// whole size. None when the volume cannot be asked.
struct DiskSpace {
    std::int64_t freeBytes = 0;
    std::int64_t totalBytes = 0;

    bool operator==(const DiskSpace&) const = default;

    static std::optional<DiskSpace> of(const std::filesystem::path& folder);
};

} // namespace kobble::platform
