/*
 * Walks a folder tree by recursion and adds every regular file to one shared result. Entries that
 * cannot be examined are passed over, so the totals cover what could be read.
 */
#include "platform/signals/files/FolderSize.hpp"

#include <sys/stat.h>
#include <system_error>

namespace kobble::platform {

namespace fs = std::filesystem;

namespace {

void tally(const fs::path& folder, int depthLeft, FolderSize& size) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with('.')) continue;
        struct stat info {};
        // `lstat` does not follow links, so a link is neither a folder nor a regular file here and
        // drops out; a link back to a parent cannot cause a loop.
        if (::lstat(entry.path().c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            // With a depth of 0 only files directly in the folder count; 1 adds those of its
            // subfolders.
            if (depthLeft > 0) tally(entry.path(), depthLeft - 1, size);
            continue;
        }
        if (!S_ISREG(info.st_mode)) continue;
        // A one-byte file that occupies 8 blocks counts as 4096 bytes.
        const std::int64_t bytes = std::int64_t(info.st_blocks) * 512; // st_blocks is in 512-byte units
        size.bytes += bytes;
        size.files += 1;
        // The first of equal sizes stays the largest.
        if (bytes > size.largestBytes) {
            size.largestBytes = bytes;
            size.largestName = name;
        }
    }
}

} // namespace

std::optional<FolderSize> FolderSize::measure(const fs::path& folder, int maxDepth) {
    std::error_code error;
    // The walk treats a folder it cannot open like an empty one, so this first attempt tells the
    // two apart.
    fs::directory_iterator probe(folder, error);
    if (error) return std::nullopt;
    FolderSize size;
    tally(folder, maxDepth, size);
    return size;
}

} // namespace kobble::platform
