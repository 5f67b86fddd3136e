#pragma once

#include "signals/device/RoughLocation.hpp"

#include <expected>
#include <string_view>

namespace kobble::app {

// Why a typed place gives none: nothing was typed (the desktop's location is asked), or what was
// typed is not a place.
enum class [[nodiscard]] PlaceProblem { empty, unusable };

// The place the user typed for the weather: a latitude and a longitude in degrees, in that order,
// split by a comma ("52.52, 13.40"), as map sites copy them. Points are decimal points whatever the
// locale, since the comma splits the two.
[[nodiscard]] std::expected<signals::RoughLocation, PlaceProblem> readUserPlace(std::string_view text);

} // namespace kobble::app
