#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::helpers {

// Applications the helpers' options name by their display name ("OBS"), with the desktop entry
// ids they run under. Names match exactly, letter case included.
struct KnownApps {
    static const std::map<std::string, std::vector<std::string>, std::less<>>& byName();

    // The entry ids of a known name; any other name is taken as an entry id itself.
    static std::vector<std::string> desktopIds(std::string_view name);
};

} // namespace kobble::helpers
