#include "platform/signals/files/UserFolders.hpp"

#include "platform/signals/system/readers/ProcFiles.hpp"

#include <cstdlib>
#include <system_error>

namespace kobble::platform {

namespace fs = std::filesystem;

UserFolders::UserFolders(fs::path home, fs::path configHome) : home_(std::move(home)), configHome_(std::move(configHome)) {}

UserFolders UserFolders::fromEnvironment() {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const fs::path homePath = home ? home : "";
    // The XDG rule: an unset or relative value means the default.
    const fs::path configPath = config && fs::path(config).is_absolute() ? fs::path(config) : homePath / ".config";
    return UserFolders(homePath, configPath);
}

std::optional<fs::path> existingFolder(const fs::path& path) {
    std::error_code error;
    if (path.empty() || !path.is_absolute() || !fs::is_directory(path, error)) return std::nullopt;
    return path;
}

// Lines look like XDG_DOWNLOAD_DIR="$HOME/Downloads": a quoted absolute path or one that starts
// with $HOME/, with backslash escapes; anything else is not a line xdg-user-dir would accept.
std::optional<fs::path> UserFolders::named(std::string_view key) const {
    const auto text = readSmallFile(configHome_ / "user-dirs.dirs", 16 * 1024);
    if (!text) return std::nullopt;
    const std::string prefix = "XDG_" + std::string(key) + "_DIR=\"";
    std::optional<fs::path> found;
    std::string_view rest(*text);
    while (!rest.empty()) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (!line.starts_with(prefix)) continue;
        line.remove_prefix(prefix.size());
        std::string value;
        bool closed = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                value += line[++i];
            } else if (line[i] == '"') {
                closed = true;
                break;
            } else {
                value += line[i];
            }
        }
        if (!closed) continue;
        if (value.starts_with("$HOME/")) {
            found = home_ / value.substr(6);
        } else if (value == "$HOME") {
            found = home_;
        } else if (value.starts_with('/')) {
            found = fs::path(value);
        }
        // The last valid line wins, as in xdg-user-dir.
    }
    return found;
}

std::optional<fs::path> UserFolders::folder(std::string_view key, std::string_view fallback) const {
    std::error_code error;
    if (const auto path = named(key)) {
        // A folder set to home means "none" (xdg-user-dirs does that for removed folders);
        // watching all of home is not what the user asked for.
        if (fs::equivalent(*path, home_, error)) return std::nullopt;
        if (auto folder = existingFolder(*path)) return folder;
        return std::nullopt;
    }
    if (home_.empty()) return std::nullopt;
    return existingFolder(home_ / fallback);
}

} // namespace kobble::platform
