#pragma once

#include "render/paint/HexColour.hpp"

namespace kobble::scene {

using render::hexColour;

} // namespace kobble::scene
