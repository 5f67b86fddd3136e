/*
 * Finds the applications a user can choose from by reading desktop entry files in the given data
 * folders. installedApplications walks the folders in order, takes the id from the file name and
 * the shown name from the entry's keys. applicationChoices then leaves out the program's own entry
 * and sorts the rest for display. Files and folders that cannot be read add nothing and do not
 * stop the search.
 */
#include "app/links/ApplicationList.hpp"

#include "helpers/options/TextCuts.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <system_error>

namespace kobble::app {

namespace {

constexpr std::string_view suffix = ".desktop";

// The entry's name when it is an application the menus show; none otherwise.
std::optional<std::string> shownName(const std::filesystem::path& file) {
    const auto keys = desktopEntryKeys(file);
    const auto value = [&](const std::string& key) {
        const auto found = keys.find(key);
        return found == keys.end() ? std::string() : found->second;
    };
    // An unreadable file yields no keys, so its type is empty and it is turned away here like any
    // other entry that is not an application.
    if (value("Type") != "Application" || value("NoDisplay") == "true" || value("Hidden") == "true") return std::nullopt;
    if (value("Name").empty()) return std::nullopt;
    return value("Name");
}

} // namespace

std::map<std::string, std::string> desktopEntryKeys(const std::filesystem::path& file) {
    std::map<std::string, std::string> keys;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::size_t read = 0;
    bool main = false;
    // The limit is tested before each line, so a huge file is not read through to its end.
    while (read < mostEntryBytes && std::getline(in, line)) {
        read += line.size() + 1;
        // The file is opened in binary mode, which can leave a carriage return on the line. With
        // it, "true" and the group header would no longer compare equal.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with('[')) {
            // Every group header sets this anew, so the Name of a later group such as an action
            // does not count as the application's.
            main = line == "[Desktop Entry]";
            continue;
        }
        // Splits at the first equals sign: "Exec=env A=1 app" gives the key "Exec" and the value
        // "env A=1 app". A line that starts with the sign has no key and is skipped, and `emplace`
        // keeps the first value of a repeated key.
        const auto equals = line.find('=');
        if (main && equals != std::string::npos && equals > 0)
            keys.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return keys;
}

std::vector<AppChoice> installedApplications(std::span<const std::filesystem::path> dataDirs) {
    std::vector<AppChoice> found;
    std::set<std::string> seen;
    for (const auto& dir : dataDirs) {
        std::error_code error;
        // Passing the error code keeps a missing folder from throwing; the loop below then does
        // not start.
        std::filesystem::directory_iterator entries(dir / "applications", error);
        std::size_t looked = 0;
        for (; !error && entries != std::filesystem::directory_iterator() && looked < mostEntries;
             entries.increment(error), ++looked) {
            const auto& path = entries->path();
            const std::string file = path.filename().string();
            if (!file.ends_with(suffix) || file.size() == suffix.size()) continue;
            // An error left by this test does not end the walk, because the increment sets the
            // code again before the loop looks at it.
            if (!entries->is_regular_file(error)) continue;
            std::string id = file.substr(0, file.size() - suffix.size());
            // The id is recorded before the entry is read, so an entry marked hidden in an earlier
            // folder also keeps a later one with the same id out of the list.
            if (!seen.insert(id).second) continue; // an earlier folder's entry stands for it
            if (auto name = shownName(path)) found.push_back({std::move(id), *std::move(name)});
        }
    }
    return found;
}

std::vector<AppChoice> applicationChoices(std::vector<AppChoice> installed, const std::set<std::string>& running,
                                          std::string_view own) {
    std::erase_if(installed, [&](const AppChoice& app) { return app.id == own; });
    std::ranges::stable_sort(installed, [&](const AppChoice& a, const AppChoice& b) {
        const bool aRuns = running.contains(a.id), bRuns = running.contains(b.id);
        // Running applications come first whatever their names: a running "Notes" stands before an
        // "Abacus" that is not running. Within each part names are compared in lower case, and the
        // stable sort keeps equal names in the order they were found.
        if (aRuns != bRuns) return aRuns;
        return helpers::lowerText(a.name) < helpers::lowerText(b.name);
    });
    return installed;
}

} // namespace kobble::app
