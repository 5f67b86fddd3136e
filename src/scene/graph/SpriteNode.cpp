#include "scene/graph/SpriteNode.hpp"

#include <QPainter>

namespace kobble::scene {

void SpriteNode::setTexture(QImage texture) {
    if (texture.cacheKey() == texture_.cacheKey()) return;
    texture_ = std::move(texture);
    touch();
}

void SpriteNode::setSize(QSizeF size) {
    if (size == size_) return;
    size_ = size;
    touch();
}

void SpriteNode::setAnchor(QPointF anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    touch();
}

QRectF SpriteNode::contentBounds() const {
    if (texture_.isNull()) return {};
    return {-anchor_.x() * size_.width(), -anchor_.y() * size_.height(), size_.width(), size_.height()};
}

void SpriteNode::drawContent(QPainter& painter) const {
    if (texture_.isNull() || size_.isEmpty()) return;
    // Pictures run downwards; node space runs upwards.
    painter.scale(1, -1);
    const QRectF target(-anchor_.x() * size_.width(), -(1 - anchor_.y()) * size_.height(), size_.width(),
                        size_.height());
    painter.drawImage(target, texture_);
}

} // namespace kobble::scene
