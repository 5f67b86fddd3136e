#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kobble::platform {

// What a folder holds, counted over its regular files at any depth (space they take on disk).
struct FolderSize {
    std::int64_t bytes = 0;
    int files = 0;
    std::optional<std::string> largestName; // none when no file takes any space
    std::int64_t largestBytes = 0;

    bool operator==(const FolderSize&) const = default;

    // Hidden entries and symbolic links are skipped, and nothing below `maxDepth` folders is
    // walked. None when the folder itself cannot be opened.
    static std::optional<FolderSize> measure(const std::filesystem::path& folder, int maxDepth = 32);
};

} // namespace kobble::platform
