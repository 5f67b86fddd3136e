#include "scene/views/kit/ShapeView.hpp"

#include <QPainter>
#include <algorithm>

namespace kobble::scene {

namespace shapes {

QPainterPath roundedRect(QSizeF size, double radius) {
    QPainterPath path;
    const double r = std::clamp(radius, 0.0, std::min(size.width(), size.height()) / 2);
    path.addRoundedRect(QRectF({0, 0}, size), r, r);
    return path;
}

ShapeOutline roundedRect(double radius) {
    return [radius](QSizeF size) { return roundedRect(size, radius); };
}

ShapeOutline capsule() {
    return [](QSizeF size) { return roundedRect(size, std::min(size.width(), size.height()) / 2); };
}

ShapeOutline circle() {
    return [](QSizeF size) {
        const double d = std::min(size.width(), size.height());
        QPainterPath path;
        path.addEllipse(QRectF((size.width() - d) / 2, (size.height() - d) / 2, d, d));
        return path;
    };
}

} // namespace shapes

QSizeF ShapeView::sizeThatFits(const Proposal& proposal) const {
    return {proposal.width.value_or(0), proposal.height.value_or(0)};
}

QPainterPath ShapeView::strokePath() const {
    if (!paint_.strokeInside) return outline_(size());
    // The same outline in a frame smaller by the line width, so the line's outer edge stays on
    // the frame's outline.
    const double w = paint_.lineWidth;
    const QSizeF inner(std::max(0.0, size().width() - w), std::max(0.0, size().height() - w));
    return outline_(inner).translated(w / 2, w / 2);
}

QRectF ShapeView::contentBounds() const {
    if (bounds_) return *bounds_;
    const double pad = paint_.strokeInside ? 0 : paint_.lineWidth * (paint_.join == Qt::MiterJoin ? 2.0 : 0.5);
    bounds_ = outline_(size()).boundingRect().adjusted(-pad, -pad, pad, pad);
    return *bounds_;
}

void ShapeView::drawContent(QPainter& painter) const {
    if (paint_.fill && paint_.fill->alpha() > 0) painter.fillPath(outline_(size()), *paint_.fill);
    if (paint_.stroke && paint_.stroke->alpha() > 0 && paint_.lineWidth > 0) {
        QPen pen(*paint_.stroke, paint_.lineWidth, Qt::SolidLine, paint_.cap, paint_.join);
        pen.setMiterLimit(10);
        painter.strokePath(strokePath(), pen);
    }
}

} // namespace kobble::scene
