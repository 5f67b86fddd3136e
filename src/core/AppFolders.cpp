/*
 * Works out from the environment where the program keeps its data and settings, and makes the
 * folder when asked. baseFolder picks the parent, ownFolder appends the program's folder and
 * creates it, and failures come back as values. appDataPlace stops after the first step, so it
 * never touches the disk.
 */
#include "core/AppFolders.hpp"

#include <cstdlib>

namespace kobble::core {
namespace {

constexpr const char* kAppFolder = "Kobble";

[[nodiscard]] std::expected<std::filesystem::path, std::error_code> baseFolder(const char* variable, const char* fallback) {
    if (const char* xdg = std::getenv(variable); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg);
    }
    const char* home = std::getenv("HOME");
    // HOME must be absolute too: unset, empty or relative, it gives an error rather than a path
    // under the current directory.
    if (home == nullptr || home[0] != '/') {
        return std::unexpected(std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return std::filesystem::path(home) / fallback;
}

[[nodiscard]] std::expected<std::filesystem::path, std::error_code> ownFolder(const char* variable, const char* fallback) {
    auto base = baseFolder(variable, fallback);
    if (!base) {
        return base;
    }
    const std::filesystem::path folder = *base / kAppFolder;
    std::error_code error;
    // Permissions are set only on a folder made here; one already there keeps its own. The base
    // comes first because create_directory makes a single level.
    if (!std::filesystem::exists(folder, error)) {
        std::filesystem::create_directories(*base, error);
        if (!error) {
            std::filesystem::create_directory(folder, error);
        }
        if (!error) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, error);
        }
    }
    if (error) {
        return std::unexpected(error);
    }
    return folder;
}

} // namespace

std::expected<std::filesystem::path, std::error_code> appDataPlace() {
    auto base = baseFolder("XDG_DATA_HOME", ".local/share");
    if (!base) return base;
    return *base / kAppFolder;
}

std::expected<std::filesystem::path, std::error_code> appDataFolder() {
    return ownFolder("XDG_DATA_HOME", ".local/share");
}

std::expected<std::filesystem::path, std::error_code> appConfigFolder() {
    return ownFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace kobble::core
