#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::platform {

// The user's XDG folders (downloads, pictures), read from user-dirs.dirs as xdg-user-dir does.
class UserFolders {
public:
    // `home` and `configHome` as the environment gives them ($HOME, $XDG_CONFIG_HOME).
    UserFolders(std::filesystem::path home, std::filesystem::path configHome);
    static UserFolders fromEnvironment();

    // The folder named by XDG_<key>_DIR ("DOWNLOAD", "PICTURES"), when the file names one that
    // is not the home folder itself; else `fallback` under home. Either way only an existing
    // folder is given.
    std::optional<std::filesystem::path> folder(std::string_view key, std::string_view fallback) const;

    std::optional<std::filesystem::path> downloads() const { return folder("DOWNLOAD", "Downloads"); }
    std::optional<std::filesystem::path> pictures() const { return folder("PICTURES", "Pictures"); }

private:
    std::optional<std::filesystem::path> named(std::string_view key) const;

    std::filesystem::path home_;
    std::filesystem::path configHome_;
};

// A folder path from the settings, watched only when it names an existing folder.
std::optional<std::filesystem::path> existingFolder(const std::filesystem::path& path);

} // namespace kobble::platform
