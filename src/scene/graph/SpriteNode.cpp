#include "scene/graph/SpriteNode.hpp"

#include <QPainter>

#include <cmath>

namespace kobble::scene {

namespace {
// Pictures are made in whole pixels, so one shown at its own size may be asked for up to a pixel
// smaller or larger.
constexpr double pixelTolerance = 1;
} // namespace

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
    // A picture shown at its own pixel size is copied onto whole pixels: far cheaper than filtering
    // it through the transform, and no blurrier.
    const QTransform& toDevice = painter.worldTransform();
    if (toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0) {
        const QRectF device = toDevice.mapRect(target);
        if (std::abs(device.width() - texture_.width()) < pixelTolerance &&
            std::abs(device.height() - texture_.height()) < pixelTolerance) {
            painter.resetTransform();
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            const QPoint at(qRound(device.x()), qRound(device.y()));
            // Drawn at a point, the painter blends the picture straight in; into a rectangle it
            // goes row by row through its thread pool.
            if (texture_.devicePixelRatio() == 1) {
                painter.drawImage(at, texture_);
            } else {
                painter.drawImage(QRect(at, texture_.size()), texture_);
            }
            return;
        }
    }
    painter.drawImage(target, texture_);
}

} // namespace kobble::scene
