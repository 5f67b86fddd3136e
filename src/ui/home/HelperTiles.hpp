#pragma once

#include "ui/router/HelperScreen.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {
struct HelperCatalog;
struct HelperDefinition;
} // namespace kobble::content

namespace kobble::ui {

inline constexpr std::array allHelperTiles{HelperTile::mac,      HelperTile::day,       HelperTile::care,
                                           HelperTile::world,    HelperTile::meetings,  HelperTile::deadlines,
                                           HelperTile::school,   HelperTile::gaming,    HelperTile::coding,
                                           HelperTile::creating};

// The ten fixed tiles the helpers are shown in: each a theme with a symbol, a tint and the
// catalogue group it stands for; each catalogue entry names its tile.
namespace helperTiles {

std::string_view symbol(HelperTile tile);
std::string_view tint(HelperTile tile);
std::string_view group(HelperTile tile);

// Six tiles have a fixed title and summary; the four named after a group take the catalogue's,
// else the capitalised id and no summary.
std::string title(HelperTile tile, const content::HelperCatalog& catalog);
std::string summary(HelperTile tile, const content::HelperCatalog& catalog);
// The tile a helper belongs to: the one its entry names, else the first of its group, else `day`.
HelperTile tileFor(const content::HelperDefinition& helper);
// The catalogue's helpers that belong to the tile, in catalogue order.
std::vector<const content::HelperDefinition*> helpers(HelperTile tile, const content::HelperCatalog& catalog);

} // namespace helperTiles
} // namespace kobble::ui
