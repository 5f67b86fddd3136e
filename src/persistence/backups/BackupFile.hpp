#pragma once

#include "core/time/Date.hpp"

#include <cstdint>
#include <filesystem>

namespace kobble::persistence {

// One listed backup.
struct BackupFile {
    std::filesystem::path url;
    // The file's modification time; the distant past when it cannot be read.
    core::Date date;
    // 0 when it cannot be read.
    std::int64_t bytes = 0;
    // Listed from the cloud copy's folder (as the caller said, not found out).
    bool inICloud = false;
    // A sealed backup, by its extension.
    bool encrypted = false;

    bool operator==(const BackupFile&) const = default;
};

} // namespace kobble::persistence
