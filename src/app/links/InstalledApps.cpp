/*
 * Builds the ordered list of data folders from the environment and looks an entry id up in such a
 * list. The id is checked before it becomes part of a path, then the folders are probed in order
 * until one holds the file. Nothing is cached, so a lookup sees the disk as it is then.
 */
#include "app/links/InstalledApps.hpp"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace kobble::app {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// With "/" refused and no leading dot, an id such as "../x" fails and the rest stay a single file
// name.
bool isEntryId(std::string_view id) {
    return !id.empty() && id.size() <= 200 && !id.starts_with('.') && std::ranges::all_of(id, [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '_' || c == '-';
           });
}

} // namespace

std::vector<std::filesystem::path> xdgDataDirs() {
    std::vector<std::filesystem::path> dirs;
    if (const std::string home = environment("XDG_DATA_HOME"); !home.empty()) {
        dirs.emplace_back(home);
    } else if (const std::string user = environment("HOME"); !user.empty()) {
        dirs.push_back(std::filesystem::path(user) / ".local/share");
    }
    std::string shared = environment("XDG_DATA_DIRS");
    if (shared.empty()) shared = "/usr/local/share:/usr/share";
    // For "/a::/b" `start` goes 0, 3, 4, 7: the empty part at 3 is skipped, and 7 is past the size
    // of 6.
    for (std::size_t start = 0; start <= shared.size();) {
        const std::size_t end = std::min(shared.find(':', start), shared.size());
        if (end > start) dirs.emplace_back(shared.substr(start, end - start));
        start = end + 1;
    }
    return dirs;
}

std::optional<std::string> installedDesktopEntry(std::string_view id,
                                                 std::span<const std::filesystem::path> dataDirs) {
    if (!isEntryId(id)) return std::nullopt;
    const std::string file = std::string(id) + ".desktop";
    for (const auto& dir : dataDirs) {
        // With an error code a missing or unreadable folder counts as no match instead of
        // throwing, so the search goes on.
        std::error_code error;
        if (std::filesystem::is_regular_file(dir / "applications" / file, error)) return std::string(id);
    }
    return std::nullopt;
}

} // namespace kobble::app
