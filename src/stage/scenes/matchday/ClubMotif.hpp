#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <optional>
#include <string_view>

class QColor;

namespace kobble::stage {

// The theme of a football club's goal panel: what brings the letters of its goal in.
enum class ClubMotif {
    cannon, seagulls, bubbles, cherries, arrow, blueMoon, magpie, cottage, ship, redBird, lion, cockerel,
    tower, eagle, wolf, bee, peacock, claretBurst, blackCat, tigerPaw, elephant, tractor, fox,
};

// The motif of the first club whose name (any letter case) the team's name contains; none for
// a club without one.
std::optional<ClubMotif> clubMotifForTeam(std::string_view teamName);

// The club panel's outlines and dark text.
inline constexpr std::string_view clubInk = "#241F2B";

// 0.2126 r + 0.7152 g + 0.0722 b of the colour's sRGB channels as they stand; 0.5 for a colour
// with no sRGB form.
double clubLuminance(const QColor& colour);

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::ClubMotif> {
    static constexpr std::array<std::string_view, 23> ids{
        "cannon", "seagulls", "bubbles", "cherries", "arrow",    "blueMoon",    "magpie",   "cottage",
        "ship",   "redBird",  "lion",    "cockerel", "tower",    "eagle",       "wolf",     "bee",
        "peacock", "claretBurst", "blackCat", "tigerPaw", "elephant", "tractor", "fox",
    };
};
