#include "scene/graph/ShapeNode.hpp"

#include <QPainter>
#include <algorithm>

namespace kobble::scene {

std::shared_ptr<ShapeNode> ShapeNode::circle(double radius, Style style) {
    return ellipse({-radius, -radius, 2 * radius, 2 * radius}, style);
}

std::shared_ptr<ShapeNode> ShapeNode::ellipse(QRectF box, Style style) {
    QPainterPath path;
    path.addEllipse(box);
    return make(std::move(path), style);
}

std::shared_ptr<ShapeNode> ShapeNode::rect(QRectF box, double cornerRadius, Style style) {
    QPainterPath path;
    const double r = std::min({cornerRadius, box.width() / 2, box.height() / 2});
    if (r > 0) {
        path.addRoundedRect(box, r, r);
    } else {
        path.addRect(box);
    }
    return make(std::move(path), style);
}

// A path or style set again as it stands is no change: the shape is not drawn again. Scenes that
// set their shapes on every frame would otherwise repaint them at the frame rate.
void ShapeNode::setPath(QPainterPath path) {
    if (path == path_) return;
    path_ = std::move(path);
    touch();
}

void ShapeNode::setStyle(const Style& style) {
    if (style == style_) return;
    style_ = style;
    fill_ = style.fill ? QBrush(*style.fill) : QBrush();
    stroke_ = style.stroke ? QPen(*style.stroke, style.lineWidth, Qt::SolidLine, style.cap, style.join)
                           : QPen(Qt::NoPen);
    touch();
}

QRectF ShapeNode::contentBounds() const {
    if (path_.isEmpty()) return {};
    // Miter joins may reach further than half the line width; twice it covers the usual angles.
    const double pad = style_.stroke ? style_.lineWidth * (style_.join == Qt::MiterJoin ? 2.0 : 0.5) : 0.0;
    return path_.boundingRect().adjusted(-pad, -pad, pad, pad);
}

void ShapeNode::drawContent(QPainter& painter) const {
    if (style_.fill && style_.fill->alpha() > 0) painter.fillPath(path_, fill_);
    if (style_.stroke && style_.stroke->alpha() > 0 && style_.lineWidth > 0)
        painter.strokePath(path_, stroke_);
}

} // namespace kobble::scene
