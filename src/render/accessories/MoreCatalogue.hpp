#pragma once

// The three tables of the second accessory catalogue, one per source.

#include "render/accessories/Catalogue.hpp"

#include <span>

namespace kobble::render::more {

std::span<const catalogue::Entry> headwear();
std::span<const catalogue::Entry> glassesAndProps();
std::span<const catalogue::Entry> neckwear();

// Gold and cream, shared by many pieces of this catalogue.
inline constexpr RGB gold = RGB::opaque(0xF2C12E);
inline constexpr RGB cream = RGB::opaque(0xFAF7F0);

} // namespace kobble::render::more
