/*
 * Builds the outlines as QPainterPath values and leaves colour, pen and painting to the caller.
 * Most proportions follow the rect given, while the bowl's rim and foot use fixed points. The
 * curves of the hill and the curtain measure x from zero, so their rects start there.
 */
#include "render/visitors/VisitorShapes.hpp"

#include <cmath>
#include <numbers>

namespace kobble::render::visitors {

QPainterPath Hill::path(const QRectF& rect) const {
    const double h = rect.height();
    const double w = rect.width();
    const double base = rect.bottom() - h * height;
    QPainterPath outline(QPointF(rect.left(), rect.bottom()));
    // A positive offset lowers the edge, as y grows downwards. Phase 0.75 gives +0.71 of the bulge
    // here and -0.71 on the right: the hill starts low and ends high.
    outline.lineTo(rect.left(), base + bulge * h * std::sin(phase * std::numbers::pi));
    outline.cubicTo(QPointF(0.35 * w, base - bulge * h), QPointF(0.65 * w, base + bulge * h),
                    QPointF(rect.right(), base + bulge * h * std::cos(phase * std::numbers::pi)));
    outline.lineTo(rect.right(), rect.bottom());
    outline.closeSubpath();
    return outline;
}

QPainterPath bowl(const QRectF& rect) {
    const double rim = rect.top() + 3;
    QPainterPath outline(QPointF(rect.left(), rim));
    outline.lineTo(rect.right(), rim);
    // The control point by the bottom corner makes the side fall steeply before it turns in; a
    // bowl 36 wide gets a foot from x = 12 to 24.
    outline.quadTo(QPointF(rect.right() - 2, rect.bottom()), QPointF(rect.center().x() + 6, rect.bottom()));
    outline.lineTo(rect.center().x() - 6, rect.bottom());
    outline.quadTo(QPointF(rect.left() + 2, rect.bottom()), QPointF(rect.left(), rim));
    outline.closeSubpath();
    return outline;
}

QPainterPath curtain(const QRectF& rect) {
    QPainterPath outline(rect.topLeft());
    outline.lineTo(rect.topRight());
    outline.quadTo(QPointF(0.6 * rect.right(), rect.center().y()), QPointF(0.7 * rect.right(), rect.bottom()));
    outline.lineTo(rect.bottomLeft());
    outline.closeSubpath();
    return outline;
}

QPainterPath planks(const QRectF& rect, bool seams) {
    QPainterPath outline;
    if (!seams) {
        outline.addRect(rect);
        return outline;
    }
    const double w = rect.width();
    const double h = rect.height();
    for (const double y : {rect.top() + h / 3, rect.top() + 2 * h / 3}) {
        outline.moveTo(rect.left(), y);
        outline.lineTo(rect.right(), y);
    }
    // The outer rows have joints at 0.28, 0.62 and 0.96 of the width, the middle one at 0.12, 0.46
    // and 0.80.
    for (int row = 0; row < 3; ++row) {
        // Each row's seams are offset from the next, as boards are laid.
        for (double x = rect.left() + w * (row % 2 == 1 ? 0.12 : 0.28); x < rect.right(); x += 0.34 * w) {
            outline.moveTo(x, rect.top() + h * row / 3);
            outline.lineTo(x, rect.top() + h * (row + 1) / 3);
        }
    }
    return outline;
}

} // namespace kobble::render::visitors
