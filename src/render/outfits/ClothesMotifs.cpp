/*
 * Draws the small ornaments that garments reuse, such as flowers, bows and zigzag lines, at a
 * given point and in given colours. The functions hold no state and draw straight to the Painter,
 * back to front, so the centre or knot covers the place where the parts meet. The flowers share
 * petal for their layout, and turnAbout tilts an ellipse in place. Where a scale s is taken it
 * multiplies positions and sizes, while outline widths mostly stay fixed.
 */
#include "render/outfits/Clothes.hpp"
#include "render/outfits/Garment.hpp"
#include "render/paint/SVGRecorder.hpp"

#include <cmath>
#include <numbers>

namespace kobble::render {

namespace {

// Petal i of five, the first straight above the centre, then clockwise.
Point petal(double x, double y, double distance, int i) {
    const double angle = (-90 + 72.0 * i) * std::numbers::pi / 180;
    return {x + distance * std::cos(angle), y + distance * std::sin(angle)};
}

Transform turnAbout(double degrees, double x, double y) {
    // The shift to the origin is applied to the shape first, then the turn, then the shift back,
    // so the point (x, y) stays where it is.
    return Transform::translation(x, y).rotated(degrees).translated(-x, -y);
}

} // namespace

// Builds one polyline that starts on the line and then swings to alternate sides at every step.
// From (20, 103) to (100, 103) with step 4 and height 1.6, the corners are (24, 104.6), (28,
// 101.4) and so on.
void Clothes::zigzag(const Painter& p, Point from, Point to, RGB color, double step, double height) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Equal end points would divide by zero below, and a step of zero or less would never finish
    // the loop. Written as negated tests, the checks also reject NaN.
    if (!(length > 0) || !(step > 0)) return;
    const Point u{dx / length, dy / length};
    // The direction turned by a quarter. For a line running left to right it points down the
    // canvas, so the first corner lies below the line when height is positive.
    const Point normal{-u.y, u.x};
    // Corners are written as the recorder writes numbers, so they land on hundredths.
    std::string d = "M" + SVGRecorder::number(from.x) + " " + SVGRecorder::number(from.y);
    int corner = 0;
    for (double t = step; t <= length; t += step, ++corner) {
        const double h = corner % 2 == 0 ? height : -height;
        d += " L" + SVGRecorder::number(from.x + t * u.x + h * normal.x) + " " +
             SVGRecorder::number(from.y + t * u.y + h * normal.y);
    }
    p.path(d, {.stroke = color, .width = 1.1, .join = LineJoin::round});
}

void Clothes::blossom(const Painter& p, double x, double y, RGB color, RGB center) {
    for (int i = 0; i < 5; ++i) {
        // Neighbouring petals are about 2.0 apart with a radius of 1.25, so they overlap into one
        // flower reaching 2.95 from its centre. Spacing repeats of this motif closer than about 6
        // makes them touch.
        const Point c = petal(x, y, 1.7, i);
        p.circle(c.x, c.y, 1.25, {.fill = color});
    }
    p.circle(x, y, 0.8, {.fill = center});
}

void Clothes::knot(const Painter& p, double x, double y) {
    p.path(pathText("M x-4,y H x+4", {{'x', x}, {'y', y}}), {.stroke = gold, .width = 1.6, .cap = LineCap::round});
    p.circle(x - 4, y, 1.3, {.fill = gold});
    p.circle(x + 4, y, 1.3, {.fill = gold});
}

void Clothes::heart(const Painter& p, double x, double y, double s, RGB color, RGB ink) {
    const std::string r = decimal(4 * s);
    const std::string d = "M" + decimal(x) + " " + decimal(y + 6 * s) + " L" + decimal(x - 7 * s) + " " +
                          decimal(y - s) + " A" + r + " " + r + " 0 0 1 " + decimal(x) + " " + decimal(y - 6 * s) +
                          " A" + r + " " + r + " 0 0 1 " + decimal(x + 7 * s) + " " + decimal(y - s) + " Z";
    p.path(d, {.fill = color, .stroke = ink, .width = 1, .join = LineJoin::round});
}

void Clothes::tinyBow(const Painter& p, double x, double y, double s, RGB color, RGB ink) {
    const std::string cx = decimal(x);
    const std::string cy = decimal(y);
    const std::string up = decimal(y - 4 * s);
    const std::string down = decimal(y + 4 * s);
    const std::string left = decimal(x - 7 * s);
    const std::string right = decimal(x + 7 * s);
    // Two triangles share the point (x, y), giving a bow 14 s wide and 8 s tall. The circle drawn
    // afterwards hides the pinched middle.
    p.path("M" + cx + " " + cy + " L" + left + " " + up + " L" + left + " " + down + " Z M" + cx + " " + cy + " L" +
               right + " " + up + " L" + right + " " + down + " Z",
           {.fill = color, .stroke = ink, .width = 1.2, .join = LineJoin::round});
    p.circle(x, y, 2 * s, {.fill = color, .stroke = ink, .width = 1.2});
}

void Clothes::strawberry(const Painter& p, double x, double y, RGB ink) {
    // The list's backing array lives as long as this variable, so both paths below can use the
    // same x and y.
    const std::initializer_list<std::pair<char, double>> at{{'x', x}, {'y', y}};
    p.path(pathText("M x-4,y-2 Q x-4.5,y+4 x,y+6 Q x+4.5,y+4 x+4,y-2 Q x,y-4.5 x-4,y-2 Z", at),
           {.fill = RGB::fromHex("#E5304F"), .stroke = ink, .width = 1, .join = LineJoin::round});
    const RGB seed = RGB::fromHex("#FFE9A8");
    for (const auto [dx, dy] : {Point{-1.8, 0}, Point{1.8, 0}, Point{0, 2.2}, Point{-1.4, 3.6}, Point{1.4, 3.6}})
        p.circle(x + dx, y + dy, 0.55, {.fill = seed});
    // The leaves go on last because they overlap the berry's top edge and its outline.
    p.path(pathText("M x-3.2,y-2.4 L x-1.2,y-1 L x,y-3.8 L x+1.2,y-1 L x+3.2,y-2.4 L x+1.8,y L x-1.8,y Z", at),
           {.fill = RGB::fromHex("#3E9B4F"), .stroke = ink, .width = 0.7, .join = LineJoin::round});
}

void Clothes::daisy(const Painter& p, double x, double y, double s, RGB petalColour, RGB ink) {
    for (int i = 0; i < 5; ++i) {
        // At s = 1 a petal reaches 2.6 + 2.1 = 4.7 from the centre. Every petal has its own
        // outline, so a later one partly covers its neighbour's.
        const Point c = petal(x, y, 2.6 * s, i);
        p.circle(c.x, c.y, 2.1 * s, {.fill = petalColour, .stroke = ink, .width = 0.9});
    }
    p.circle(x, y, 1.6 * s, {.fill = RGB::fromHex("#FFD66B"), .stroke = ink, .width = 0.9});
}

void Clothes::butterfly(const Painter& p, double x, double y, double s, RGB color, RGB ink) {
    const RGB lower = color.mixed(255, 0.4);
    // The sign mirrors both offset and tilt. The upper wing on the right turns by -28 degrees,
    // which lifts its outer end, and the lower one by 28, which drops it; on the left the signs
    // swap.
    for (const double side : {-1.0, 1.0}) {
        const double ux = x + 3.8 * side * s;
        const double uy = y - 2.2 * s;
        p.ellipse(ux, uy, 4 * s, 3 * s,
                  {.fill = color, .stroke = ink, .width = 1, .transform = turnAbout(-28 * side, ux, uy)});
        const double lx = x + 2.8 * side * s;
        const double ly = y + 2.4 * s;
        p.ellipse(lx, ly, 2.8 * s, 2.1 * s,
                  {.fill = lower, .stroke = ink, .width = 1, .transform = turnAbout(28 * side, lx, ly)});
        p.path("M" + decimal(x) + " " + decimal(y - 3 * s) + " Q" + decimal(x + 1.2 * side * s) + " " +
                   decimal(y - 6 * s) + " " + decimal(x + 3 * side * s) + " " + decimal(y - 6.6 * s),
               {.stroke = ink, .width = 0.9, .cap = LineCap::round});
    }
    // The body comes after the loop so that it covers the inner ends of all four wings. Unlike the
    // other strokes its width grows with s.
    p.path("M" + decimal(x) + " " + decimal(y - 3.4 * s) + " V" + decimal(y + 3.8 * s),
           {.stroke = ink, .width = 1.5 * s, .cap = LineCap::round});
}

} // namespace kobble::render
