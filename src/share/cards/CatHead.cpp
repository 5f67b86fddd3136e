#include "share/cards/CatHead.hpp"

namespace kobble::share {

QPainterPath CatHead::path(const QRectF& rect) {
    const auto at = [&](double x, double y) {
        return QPointF(rect.left() + x * rect.width(), rect.top() + y * rect.height());
    };
    QPainterPath head(at(0.08, 0.05));
    head.lineTo(at(0.36, 0.3));
    head.quadTo(at(0.5, 0.24), at(0.64, 0.3));
    head.lineTo(at(0.92, 0.05));
    head.quadTo(at(1, 0.32), at(0.96, 0.62));
    // The chin: its control point below the rectangle rounds it.
    head.quadTo(at(0.5, 1.15), at(0.04, 0.62));
    head.quadTo(at(0, 0.32), at(0.08, 0.05));
    head.closeSubpath();
    return head;
}

} // namespace kobble::share
