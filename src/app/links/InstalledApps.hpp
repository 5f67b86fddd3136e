#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// The folders that hold desktop entries' "applications" folders: $XDG_DATA_HOME (or
// ~/.local/share), then $XDG_DATA_DIRS (or /usr/local/share and /usr/share).
std::vector<std::filesystem::path> xdgDataDirs();

// `id` when it names a desktop entry installed in one of `dataDirs`, else none. Only a plain entry
// id is accepted (letters, digits, ".", "_", "-"), so text from a link can never become a path or a
// command line: the application is launched by its entry, never from what a link says.
std::optional<std::string> installedDesktopEntry(std::string_view id,
                                                 std::span<const std::filesystem::path> dataDirs);

} // namespace kobble::app
