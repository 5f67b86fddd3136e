#pragma once

// Small drawing helpers shared by the rig sources, one per kind of layer the rigs use.

#include "render/paint/Painter.hpp"

#include <optional>
#include <string_view>

namespace kobble::render::rigstrokes {

// Fill and stroke of an ellipse or circle layer; no stroke when `stroke` is empty.
struct Look {
    std::optional<RGB> fill = {};
    std::optional<RGB> stroke = {};
    double width = 0;
    double opacity = 1;
};

// The rotation by `degrees` (clockwise on screen) about (x, y).
inline Transform turnAbout(double degrees, double x, double y) {
    return Transform::translation(x, y).rotated(degrees).translated(-x, -y);
}

// A scale about the pivot between the feet of a standing pet.
inline Transform scaledAboutFeet(double sx, double sy) {
    return Transform::translation(60, 110).scaled(sx, sy).translated(-60, -110);
}

// A filled and outlined path: butt caps, round joins.
inline void outlined(const Painter& p, std::string_view d, RGB fill, RGB ink, double width) {
    p.path(d, {.fill = fill, .stroke = ink, .width = width, .join = LineJoin::round});
}

inline void filled(const Painter& p, std::string_view d, RGB fill) {
    p.path(d, {.fill = fill});
}

// A stroke-only path: round caps, miter joins.
inline void stroked(const Painter& p, std::string_view d, RGB stroke, double width) {
    p.path(d, {.stroke = stroke, .width = width, .cap = LineCap::round});
}

// An open path stroked twice, ink at the outer width and then the colour at the inner width, both
// round-capped: a coloured tube with an ink rim.
inline void tube(const Painter& p, std::string_view d, RGB ink, double outer, RGB colour, double inner) {
    stroked(p, d, ink, outer);
    stroked(p, d, colour, inner);
}

// An ellipse, turned by `turn` degrees about its own centre.
inline void ellipse(const Painter& p, double cx, double cy, double rx, double ry, const Look& look,
                    double turn = 0) {
    p.ellipse(cx, cy, rx, ry,
              {.fill = look.fill,
               .stroke = look.stroke,
               .width = look.width,
               .opacity = look.opacity,
               .transform = turn == 0 ? std::nullopt : std::optional(turnAbout(turn, cx, cy))});
}

// Two ellipses, the left one at `leftX` turned by `turn`, then the right one at `rightX` turned
// the other way.
inline void ellipses(const Painter& p, double leftX, double rightX, double cy, double rx, double ry,
                     const Look& look, double turn = 0) {
    ellipse(p, leftX, cy, rx, ry, look, turn);
    ellipse(p, rightX, cy, rx, ry, look, -turn);
}

inline void circle(const Painter& p, double cx, double cy, double r, const Look& look) {
    p.circle(cx, cy, r,
             {.fill = look.fill, .stroke = look.stroke, .width = look.width, .opacity = look.opacity});
}

inline void circles(const Painter& p, double leftX, double rightX, double cy, double r, const Look& look) {
    circle(p, leftX, cy, r, look);
    circle(p, rightX, cy, r, look);
}

} // namespace kobble::render::rigstrokes
