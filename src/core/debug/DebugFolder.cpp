#include "core/debug/DebugFolder.hpp"

#include "core/AppFolders.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace kobble::core::debug {
namespace {

constexpr std::size_t kLongestStem = 64;
constexpr std::array<std::string_view, 3> kEndings{".png", ".txt", ".json"};

std::filesystem::path dataFolder() {
    const auto data = appDataFolder();
    return data ? *data / "debug" : std::filesystem::path();
}

// A real directory (not a link), owned by us, open to nobody else.
bool isOwnPrivateFolder(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

} // namespace

DebugFolder::DebugFolder() : folder_(dataFolder()) {}

DebugFolder::DebugFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool DebugFolder::isPlainName(std::string_view name) {
    const auto ending = std::ranges::find_if(kEndings, [&](std::string_view end) { return name.ends_with(end); });
    if (ending == kEndings.end()) return false;
    const std::string_view stem = name.substr(0, name.size() - ending->size());
    return !stem.empty() && stem.size() <= kLongestStem && std::ranges::all_of(stem, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::expected<std::filesystem::path, std::string> DebugFolder::file(std::string_view name) const {
    if (!isPlainName(name))
        return std::unexpected("A debug file is named with a-z, 0-9 and '-', then .png, .txt or .json.");
    if (folder_.empty()) return std::unexpected(std::string("There is no data folder for debug files."));
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST)
        return std::unexpected("Can't make " + folder_.string() + ".");
    if (!isOwnPrivateFolder(folder_)) return std::unexpected(folder_.string() + " is not a private folder of ours.");
    return folder_ / std::string(name);
}

} // namespace kobble::core::debug
