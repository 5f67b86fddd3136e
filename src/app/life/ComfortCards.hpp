#pragma once

#include <string_view>

namespace kobble::app {

// The comfort pet's cards are told apart by their helper's id and stay valid for ten minutes.
inline constexpr std::string_view comfortHelper = "comfort";
inline constexpr double comfortCardLife = 600; // seconds
// A breathing card's key begins so: closing it ends the run it guides.
inline constexpr std::string_view breatheCardPrefix = "comfort-breathe";

} // namespace kobble::app
