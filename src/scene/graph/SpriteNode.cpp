#include "scene/graph/SpriteNode.hpp"

#include <QPainter>

#include <cmath>

namespace kobble::scene {

namespace {
// Pictures are made in whole pixels, so one shown at its own size may be asked for up to a pixel
// smaller or larger.
constexpr double pixelTolerance = 1;
// Pictures run downwards; node space runs upwards.
const QTransform flipped = QTransform::fromScale(1, -1);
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

QRectF SpriteNode::pictureRect() const {
    return {-anchor_.x() * size_.width(), -(1 - anchor_.y()) * size_.height(), size_.width(), size_.height()};
}

std::optional<QRectF> SpriteNode::ownSizeRect(const QTransform& toDevice) const {
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0) return std::nullopt;
    const QRectF device = toDevice.mapRect(pictureRect());
    if (std::abs(device.width() - texture_.width()) >= pixelTolerance ||
        std::abs(device.height() - texture_.height()) >= pixelTolerance) {
        return std::nullopt;
    }
    return device;
}

QTransform SpriteNode::drawingTransform(const QTransform& toPixels) const {
    if (texture_.isNull() || size_.isEmpty()) return toPixels;
    const auto device = ownSizeRect(flipped * toPixels);
    if (!device) return toPixels;
    return toPixels * QTransform::fromTranslate(std::round(device->x()) - device->x(),
                                                std::round(device->y()) - device->y());
}

void SpriteNode::drawContent(QPainter& painter) const {
    if (texture_.isNull() || size_.isEmpty()) return;
    painter.setWorldTransform(flipped, true);
    // A picture shown at its own pixel size is copied onto whole pixels: far cheaper than filtering
    // it through the transform, and no blurrier.
    if (const auto device = ownSizeRect(painter.worldTransform())) {
        painter.resetTransform();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QPoint at(qRound(device->x()), qRound(device->y()));
        // Drawn at a point, the painter blends the picture straight in; into a rectangle it
        // goes row by row through its thread pool.
        if (texture_.devicePixelRatio() == 1) {
            painter.drawImage(at, texture_);
        } else {
            painter.drawImage(QRect(at, texture_.size()), texture_);
        }
        return;
    }
    painter.drawImage(pictureRect(), texture_);
}

} // namespace kobble::scene
