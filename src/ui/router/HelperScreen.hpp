#pragma once

#include "content/catalogs/helpers/HelperTileIds.hpp"
#include "core/codec/EnumIds.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace kobble::ui {

// The helper groups shown as tiles in the helpers app.
enum class HelperTile { mac, day, care, world, meetings, deadlines, school, gaming, coding, creating };

// The screen the helpers app opens on: one of its tiles, or its recent, delivery or files screen.
struct HelperScreen {
    enum class Kind { tile, recent, delivery, files };

    Kind kind = Kind::recent;
    std::optional<HelperTile> tile; // for `tile` only

    static HelperScreen ofTile(HelperTile tile) { return {Kind::tile, tile}; }
    bool operator==(const HelperScreen&) const = default;
};

} // namespace kobble::ui

template <>
struct kobble::core::EnumIds<kobble::ui::HelperTile> {
    // The ids catalogue entries name their tile by.
    static constexpr auto ids = kobble::content::helperTileIds;
};

template <>
struct kobble::core::EnumIds<kobble::ui::HelperScreen::Kind> {
    static constexpr std::array<std::string_view, 4> ids{"tile", "recent", "delivery", "files"};
};
