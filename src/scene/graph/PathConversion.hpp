/*
 * Replays a render::Path element by element into a QPainterPath, so curves stay curves instead of
 * being flattened into lines.
 */
#pragma once

#include "render/paint/Path.hpp"

#include <QPainterPath>
#include <string_view>

namespace kobble::scene {

// A painter path of the art's path, each point mapped through `map`.
template <class Map>
QPainterPath toPainterPath(const render::Path& path, Map map) {
    QPainterPath out;
    for (const auto& e : path.elements()) {
        // Reads a point only when the element's type uses it: one for move and line, two for quad,
        // three for cubic, none for close. `map` is not called for the rest.
        const auto p = [&](int i) {
            const render::Point m = map(e.points[static_cast<std::size_t>(i)]);
            return QPointF(m.x, m.y);
        };
        switch (e.type) {
        case render::PathElement::Type::move: out.moveTo(p(0)); break;
        case render::PathElement::Type::line: out.lineTo(p(0)); break;
        case render::PathElement::Type::quad: out.quadTo(p(0), p(1)); break;
        case render::PathElement::Type::cubic: out.cubicTo(p(0), p(1), p(2)); break;
        case render::PathElement::Type::close: out.closeSubpath(); break;
        }
    }
    return out;
}

} // namespace kobble::scene
