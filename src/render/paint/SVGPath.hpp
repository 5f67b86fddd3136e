#pragma once

#include "render/paint/Path.hpp"

#include <cstddef>
#include <string_view>

namespace kobble::render::SVGPath {

// Reads SVG path data (M L H V C S Q T A Z, either case) into a path of move, line, quadratic,
// cubic and close elements; arcs become cubics of at most a quarter turn each. Never fails: at
// the first fault it returns what was read before it. Text comes from outside too (custom
// designs), so the work one text can cause is capped: reading stops, as at a fault, after
// `maxCharacters` characters, when the path would exceed `maxElements` elements, at a point
// (control points included) farther than `maxCoordinate` from the origin on either axis, or when
// the way from point to point would exceed `maxTravel`. Art lives in a 120 by 120 space, and the
// rasteriser's work grows with the length of the edges it is given.
Path path(std::string_view text);

inline constexpr std::size_t maxCharacters = 65536;
inline constexpr std::size_t maxElements = 16384;
inline constexpr double maxCoordinate = 2400;
inline constexpr double maxTravel = 100'000;

// Appends the elliptical arc from `start` to `end` as cubics (a line when a radius is 0 or the
// ends coincide). Returns false, adding nothing, when the arc's numbers are not finite.
bool addArc(Path& path, Point start, Point end, double rx, double ry, double rotationDegrees, bool largeArc,
            bool sweep);

} // namespace kobble::render::SVGPath
