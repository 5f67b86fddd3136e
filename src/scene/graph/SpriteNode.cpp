#include "scene/graph/SpriteNode.hpp"

#include "scene/graph/VisiblePixels.hpp"

#include <QPainter>

#include <cmath>
#include <unordered_map>
#include <utility>

namespace kobble::scene {

namespace {
// Pictures are made in whole pixels, so one shown at its own size may be asked for up to a pixel
// smaller or larger.
constexpr double pixelTolerance = 1;
// Pictures run downwards; node space runs upwards.
const QTransform flipped = QTransform::fromScale(1, -1);

// Animations show the same few pictures over and over: each is scanned once. A picture's key
// changes with every change of its pixels.
QRect knownVisiblePixels(const QImage& image) {
    constexpr std::size_t remembered = 512;
    thread_local std::unordered_map<qint64, QRect> known;
    if (const auto found = known.find(image.cacheKey()); found != known.end()) return found->second;
    if (known.size() == remembered) known.clear();
    return known.emplace(image.cacheKey(), visiblePixels(image)).first->second;
}

} // namespace

void SpriteNode::setTexture(QImage texture) {
    const bool wasPending = pending_ != nullptr;
    pending_ = nullptr;
    if (!wasPending && texture.cacheKey() == texture_.cacheKey()) return;
    take(std::move(texture));
    touch();
}

void SpriteNode::setTextureLater(std::function<QImage()> make) {
    pending_ = std::move(make);
    touch();
}

void SpriteNode::settle() const {
    if (!pending_) return;
    // Taken out first: the maker may not run twice, even if it reads this node.
    const auto make = std::exchange(pending_, nullptr);
    take(make());
}

void SpriteNode::take(QImage texture) const {
    texture_ = std::move(texture);
    const QRect visible = knownVisiblePixels(texture_);
    clearEdges_ = !visible.isNull() && visible.left() > 0 && visible.top() > 0 &&
                  visible.right() < texture_.width() - 1 && visible.bottom() < texture_.height() - 1;
    // A pixel of margin, for filtering to blend the edge into.
    shown_ = visible.isNull() ? QRect() : visible.adjusted(-1, -1, 1, 1) & texture_.rect();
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
    settle();
    if (shown_.isEmpty() || size_.isEmpty()) return {};
    const QRectF shown = shownRect();
    return {shown.x(), -shown.bottom(), shown.width(), shown.height()};
}

QRectF SpriteNode::pictureRect() const {
    return {-anchor_.x() * size_.width(), -(1 - anchor_.y()) * size_.height(), size_.width(), size_.height()};
}

QRectF SpriteNode::shownRect() const {
    const QRectF picture = pictureRect();
    const double x = size_.width() / texture_.width(), y = size_.height() / texture_.height();
    return {picture.x() + shown_.x() * x, picture.y() + shown_.y() * y, shown_.width() * x, shown_.height() * y};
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
    settle();
    if (shown_.isEmpty() || size_.isEmpty()) return toPixels;
    const auto device = ownSizeRect(flipped * toPixels);
    if (!device) return toPixels;
    return toPixels * QTransform::fromTranslate(std::round(device->x()) - device->x(),
                                                std::round(device->y()) - device->y());
}

void SpriteNode::drawContent(QPainter& painter) const {
    settle();
    if (shown_.isEmpty() || size_.isEmpty()) return;
    painter.setWorldTransform(flipped, true);
    // A picture shown at its own pixel size is copied onto whole pixels: far cheaper than filtering
    // it through the transform, and no blurrier.
    if (const auto device = ownSizeRect(painter.worldTransform())) {
        painter.resetTransform();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QPoint at(qRound(device->x()), qRound(device->y()));
        // Source and target of one size: the painter blends the pixels straight in.
        painter.drawImage(QRectF(at + shown_.topLeft(), shown_.size()), texture_, QRectF(shown_));
        return;
    }
    drawTransformed(painter);
}

void SpriteNode::drawTransformed(QPainter& painter) const {
    // A picture whose border is clear needs no antialiased outline, its filtering smooths its
    // edges; the painter's antialiased path costs about ten times as much.
    if (clearEdges_) painter.setRenderHint(QPainter::Antialiasing, false);
    // The raster engine hands a fill of 96 spans or more to worker threads and waits for them,
    // which for a picture this size costs more than its pixels. A band of rows at a time keeps
    // every fill on this thread: one span a row without antialiasing, a few with it.
    const int rows = clearEdges_ ? 64 : 16;
    const QTransform toDevice = painter.worldTransform();
    const QRect area = toDevice.mapRect(shownRect()).toAlignedRect();
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter.save();
        painter.resetTransform();
        painter.setClipRect(QRect(area.left(), top, area.width(), rows), Qt::IntersectClip);
        painter.setWorldTransform(toDevice);
        painter.drawImage(pictureRect(), texture_);
        painter.restore();
    }
}

} // namespace kobble::scene
