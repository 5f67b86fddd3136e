#pragma once

#include "render/paint/RGB.hpp"
#include "render/theme/FontLibrary.hpp"

#include <QImage>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::render {

class Painter;

// Our own icon set, one entry per symbol name the views use ("xmark", "phone.fill",
// "cloud.sun.rain"), drawn as path data on a 24-unit square: outlines with round ends, and a few
// filled shapes. The weight sets the outline width as a font weight would. A name the set does
// not know draws nothing.
namespace Icons {

// Every name the set draws, sorted.
std::vector<std::string_view> names();
bool has(std::string_view name);

// Draws `name` in `color` into the square with top-left (x, y) and side `size`, in the painter's
// current space.
void draw(const Painter& painter, std::string_view name, double x, double y, double size, RGB color,
          FontWeight weight = FontWeight::semibold);
// The icon alone on a transparent square of `pixels`; transparent for an unknown name.
QImage image(std::string_view name, int pixels, RGB color, FontWeight weight = FontWeight::semibold);
// The icon as an SVG document of side `size` (for QML's image provider); an empty drawing for an
// unknown name.
std::string svg(std::string_view name, double size, RGB color, FontWeight weight = FontWeight::semibold);

} // namespace Icons

} // namespace kobble::render
