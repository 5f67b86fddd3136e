#pragma once

#include "render/paint/Path.hpp"

#include <cstddef>
#include <string_view>

namespace kobble::render::SVGPath {

// Reads SVG path data (M L H V C S Q T A Z, either case) into a path of move, line, quadratic,
// cubic and close elements; arcs become cubics of at most a quarter turn each. Never fails: at
// the first fault it returns what was read before it. Text comes from outside too (custom
// designs), so the work one text can cause is capped: reading stops, as at a fault, after
// `maxCharacters` characters or when the path would exceed `maxElements` elements.
Path path(std::string_view text);

inline constexpr std::size_t maxCharacters = 65536;
inline constexpr std::size_t maxElements = 16384;

// Appends the elliptical arc from `start` to `end` as cubics (a line when a radius is 0 or the
// ends coincide). Returns false, adding nothing, when the arc's numbers are not finite.
bool addArc(Path& path, Point start, Point end, double rx, double ry, double rotationDegrees, bool largeArc,
            bool sweep);

} // namespace kobble::render::SVGPath
