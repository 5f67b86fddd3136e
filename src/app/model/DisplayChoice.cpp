#include "app/model/DisplayChoice.hpp"

#include <map>

namespace kobble::app {

std::vector<DisplayChoice> DisplayChoice::list(const std::vector<Screen>& screens) {
    std::map<std::string, int> total;
    for (const auto& screen : screens) ++total[screen.name];
    std::map<std::string, int> seen;
    std::vector<DisplayChoice> choices;
    choices.reserve(screens.size());
    for (const auto& screen : screens) {
        const int n = ++seen[screen.name];
        std::string name = total[screen.name] > 1 ? screen.name + " (" + std::to_string(n) + ")" : screen.name;
        choices.push_back({.id = screen.uuid, .name = std::move(name), .isMain = choices.empty(), .frame = screen.frame});
    }
    return choices;
}

} // namespace kobble::app
