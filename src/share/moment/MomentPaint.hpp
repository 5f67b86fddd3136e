#pragma once

#include "render/paint/HexColour.hpp"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <string_view>

// Small drawing steps the moment's scenery and overlay share.
namespace kobble::share::MomentPaint {

// "#RRGGBB" at `alpha`, clamped to 0...1.
inline QColor withAlpha(std::string_view hex, double alpha) {
    QColor colour = render::hexColour(hex);
    colour.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

inline QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace kobble::share::MomentPaint
