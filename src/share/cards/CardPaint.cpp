#include "share/cards/CardPaint.hpp"

#include <QPainter>
#include <algorithm>

namespace kobble::share::cardPaint {

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void strokeInside(QPainter& painter, const QRectF& rect, double radius, double lineWidth,
                  const QColor& colour) {
    const double half = lineWidth / 2;
    painter.strokePath(rounded(rect.adjusted(half, half, -half, -half), std::max(0.0, radius - half)),
                       QPen(colour, lineWidth));
}

} // namespace kobble::share::cardPaint
