#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// An application the user can pick: its desktop entry id (without ".desktop") and its name.
struct AppChoice {
    std::string id;
    std::string name;

    bool operator==(const AppChoice&) const = default;
};

// Desktop entries are small and folders of them bounded; past these nothing more is read.
inline constexpr std::size_t mostEntryBytes = 64 * 1024;
inline constexpr std::size_t mostEntries = 4'000;

// The keys of the entry's main group ("[Desktop Entry]") and their values, the first of each;
// nothing past `mostEntryBytes` is read, and an unreadable file has none.
std::map<std::string, std::string> desktopEntryKeys(const std::filesystem::path& file);

// Every application the desktop's menus show: the entries of the `applications` folders in
// `dataDirs` that are applications, with a name, neither hidden nor kept out of menus. An id
// found in two folders is the first folder's, as the desktop has it, even where that one hides it.
std::vector<AppChoice> installedApplications(std::span<const std::filesystem::path> dataDirs);

// The applications to offer: the running ones first, then the others, each part by name ignoring
// case; never the entry `own`.
std::vector<AppChoice> applicationChoices(std::vector<AppChoice> installed, const std::set<std::string>& running,
                                          std::string_view own);

} // namespace kobble::app
