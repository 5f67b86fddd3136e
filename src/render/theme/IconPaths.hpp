#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

// The icon set's path data, shared by the files that hold its parts.
namespace kobble::render::Icons {

// On the 24-unit square of an icon. A filled part's holes wind the other way round.
struct IconPart {
    std::string_view d;
    bool filled = false; // else outlined
};

using Icon = std::vector<IconPart>;
using IconTable = std::map<std::string_view, Icon, std::less<>>;

// The symbols of the panel's apps, sections and tiles and of its header.
void addPanelIcons(IconTable& icons);
// The symbols of the panel's home cards and the view kit.
void addHomeIcons(IconTable& icons);

} // namespace kobble::render::Icons
