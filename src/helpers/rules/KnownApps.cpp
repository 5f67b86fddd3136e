#include "helpers/rules/KnownApps.hpp"

namespace kobble::helpers {

// Recording and streaming applications as their Linux packages install them (distribution
// package, then Flatpak). Names of applications with no Linux build find nothing.
const std::map<std::string, std::vector<std::string>, std::less<>>& KnownApps::byName() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> table{
        {"OBS", {"com.obsproject.Studio", "obs"}},
        {"Kdenlive", {"org.kde.kdenlive"}},
        {"Kooha", {"io.github.seadve.Kooha"}},
        {"Shotcut", {"org.shotcut.Shotcut"}},
        {"SimpleScreenRecorder", {"simplescreenrecorder"}},
    };
    return table;
}

std::vector<std::string> KnownApps::desktopIds(std::string_view name) {
    if (const auto found = byName().find(name); found != byName().end()) return found->second;
    return {std::string(name)};
}

} // namespace kobble::helpers
