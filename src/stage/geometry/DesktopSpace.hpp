#pragma once

#include <QPointF>
#include <QRectF>

namespace kobble::stage {

// The one conversion between the desktop's space (origin at the top left of the whole desktop,
// y down) and the stage's (origin at the primary display's bottom left, y up).
class DesktopSpace {
public:
    DesktopSpace() = default;
    // The primary display's frame in desktop space.
    explicit DesktopSpace(const QRectF& primary)
        : originX_(primary.x()), baseY_(primary.y() + primary.height()) {}

    QRectF toStage(const QRectF& r) const {
        return {r.x() - originX_, baseY_ - (r.y() + r.height()), r.width(), r.height()};
    }
    QPointF toStage(QPointF p) const { return {p.x() - originX_, baseY_ - p.y()}; }
    QRectF toDesktop(const QRectF& r) const {
        return {r.x() + originX_, baseY_ - (r.y() + r.height()), r.width(), r.height()};
    }
    QPointF toDesktop(QPointF p) const { return {p.x() + originX_, baseY_ - p.y()}; }

private:
    double originX_ = 0;
    double baseY_ = 0;
};

} // namespace kobble::stage
