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

// A circle round the whole square, which several icons draw their mark inside.
inline constexpr std::string_view ring = "M3 12 A9 9 0 1 0 21 12 A9 9 0 1 0 3 12 Z";
using IconTable = std::map<std::string_view, Icon, std::less<>>;

// The symbols of the panel's apps, sections and tiles and of its header.
void addPanelIcons(IconTable& icons);
// The symbols of the panel's home cards and the view kit.
void addHomeIcons(IconTable& icons);
// The symbols of the pets' and held things' menus.
void addMenuIcons(IconTable& icons);
// The symbols of the pets' phones: their apps, status bar, call log and wallpapers.
void addPhoneIcons(IconTable& icons);
// The symbols of the atlas's places.
void addAtlasIcons(IconTable& icons);
// The symbols of the sports app: its balls, markers and cards.
void addSportIcons(IconTable& icons);

} // namespace kobble::render::Icons
