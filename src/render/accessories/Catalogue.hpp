#pragma once

// How the accessory sources list their drawings: one table of ids per source, searched in order.

#include "render/look/HeadAnchors.hpp"
#include "render/outfits/PathText.hpp"
#include "render/paint/Painter.hpp"
#include "render/rig/RigPalette.hpp"

#include <span>
#include <string_view>

namespace kobble::render::catalogue {

// What one drawing needs: the piece colour, the kind's anchors, the painter and the ink.
struct Piece {
    RGB c;
    const HeadAnchors& a;
    const Painter& p;
    const RigPalette& palette;

    RGB ink() const { return palette.ink; }
    double h() const { return a.headWidth / 2; }
    // Path text from `pattern` with the given variables, written in shortest form with ".0" on
    // whole values.
    static std::string d(std::string_view pattern, std::initializer_list<std::pair<char, double>> vars) {
        return pathText(pattern, vars, decimalWithPoint);
    }
};

struct Entry {
    std::string_view id;
    void (*draw)(const Piece&);
};

// Draws the entry named `id` and answers true, or answers false.
inline bool draw(std::span<const Entry> table, std::string_view id, const Piece& piece) {
    for (const Entry& entry : table) {
        if (entry.id == id) {
            entry.draw(piece);
            return true;
        }
    }
    return false;
}

// A filled shape outlined in `ink`.
inline PathStyle outlined(RGB fill, RGB ink, double width, LineJoin join = LineJoin::miter) {
    return {.fill = fill, .stroke = ink, .width = width, .join = join};
}
// A stroke-only shape.
inline PathStyle line(RGB stroke, double width, LineCap cap = LineCap::butt) {
    return {.stroke = stroke, .width = width, .cap = cap};
}

// The yellow of buttons, bells and pom-poms across the accessories.
inline const RGB yellow = RGB::opaque(0xF6C445);

// `color` with its alpha replaced.
constexpr RGB withAlpha(RGB color, double alpha) {
    return {color.r, color.g, color.b, alpha};
}

} // namespace kobble::render::catalogue
