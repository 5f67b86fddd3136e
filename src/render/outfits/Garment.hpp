#pragma once

#include "render/outfits/PathText.hpp"
#include "render/paint/Painter.hpp"

#include <algorithm>
#include <span>
#include <string_view>

namespace kobble::render {

inline constexpr LineCap roundCap = LineCap::round;
inline constexpr LineJoin roundJoin = LineJoin::round;

// The colour's red, green and blue with alpha `a`.
inline RGB withAlpha(RGB colour, double a) {
    colour.a = a;
    return colour;
}

// White light at alpha `a` (not the outfit white).
inline RGB pureWhite(double a) {
    return withAlpha(RGB::white, a);
}

inline RGB hex(std::string_view text) {
    return RGB::fromHex(text);
}

// What every garment layer draws with: the painter, the garment's base colour, the neck line n,
// and the ink of the pet's palette. Paths are written as templates in which n and W (the waist
// line) stand for their values (see pathText).
struct Garment {
    const Painter& painter;
    RGB base;
    double n;
    RGB ink;

    // n+14 held between 84 and 100: skirts hang from it on every kind.
    double waist() const { return std::clamp(n + 14, 84.0, 100.0); }
    RGB dark(double t) const { return base.mixed(0, t); }
    RGB light(double t) const { return base.mixed(255, t); }
    RGB inkAt(double a) const { return withAlpha(ink, a); }

    // A path template with n, W and up to six further variables (x, y, ...).
    void path(std::string_view pattern, const PathStyle& style,
              std::initializer_list<std::pair<char, double>> more = {}) const {
        std::pair<char, double> vars[8] = {{'n', n}, {'W', waist()}};
        std::size_t count = 2;
        for (const auto& v : more) {
            if (count < std::size(vars)) vars[count++] = v;
        }
        painter.path(pathText(pattern, std::span(vars, count)), style);
    }
    void rect(double x, double y, double w, double h, const RectStyle& style) const {
        painter.rect(x, y, w, h, style);
    }
    void circle(double x, double y, double r, const CircleStyle& style) const { painter.circle(x, y, r, style); }
    // The torso rectangle: x 14 to 106, from n-6 down 70.
    void torso(RGB fill) const { painter.rect(14, n - 6, 92, 70, {.fill = fill}); }
};

// One named garment: its exact id and the drawing of its layers.
struct NamedGarment {
    std::string_view id;
    void (*draw)(const Garment&);
};

// The named garments, by family, in the order the dispatch compares them.
std::span<const NamedGarment> worldGarments();
std::span<const NamedGarment> everydayGarments();
std::span<const NamedGarment> dressGarments();

} // namespace kobble::render
