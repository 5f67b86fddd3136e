#include "scene/graph/SpriteNode.hpp"

#include "scene/graph/PictureFilter.hpp"
#include "scene/graph/VisiblePixels.hpp"

#include <QPainter>

#include <cmath>
#include <cstdint>
#include <vector>
#include <utility>

namespace kobble::scene {

namespace {
// Pictures are made in whole pixels, so one shown at its own size may be asked for up to a pixel
// smaller or larger.
constexpr double pixelTolerance = 1;
// The most a picture whose border is not clear is grown, in device pixels to one of its own, and
// filtered through a clear ring: a pet squashed or stretched on its way.
constexpr double maxRingedScale = 1.3;
// The widest and tallest a drawing is copied at, in device pixels: a picture scaled beyond that
// is filtered in place, onto the part of the target that shows it, since a copy of it whole could
// be more memory than there is.
constexpr int largestCopy = 4096;
// Pictures run downwards; node space runs upwards.
const QTransform flipped = QTransform::fromScale(1, -1);

// Animations show the same few pictures over and over: each is scanned once. A picture's key
// changes with every change of its pixels. The scans are kept in a table made once, a key in one
// of two neighbouring places, the newer first: a picture a pet shows for the first time on its way
// costs no allocation.
QRect knownVisiblePixels(const QImage& image) {
    struct Known {
        qint64 key = 0; // none: a null picture's
        QRect visible;
    };
    constexpr int placeBits = 9;
    thread_local std::vector<Known> known(std::size_t(1) << placeBits);
    const qint64 key = image.cacheKey();
    // A key's high half counts the pictures made, its low half their changes: mixed, the top bits
    // of the product spread both over the table.
    const std::size_t first =
        std::size_t((std::uint64_t(key) * 0x9E3779B97F4A7C15ULL) >> (64 - placeBits)) & ~std::size_t(1);
    Known& newer = known[first];
    Known& older = known[first + 1];
    if (key != 0 && newer.key == key) return newer.visible;
    if (key != 0 && older.key == key) return older.visible;
    older = newer;
    newer = {key, visiblePixels(image)};
    return newer.visible;
}

// The same pixels in the same place: a picture's key names its pixels.
bool samePicture(const Texture& a, const Texture& b) {
    return a.pixels().cacheKey() == b.pixels().cacheKey() && a.place() == b.place() && a.canvas() == b.canvas();
}

} // namespace

void SpriteNode::setTexture(Texture texture) {
    const bool wasPending = pending_ != nullptr;
    pending_ = nullptr;
    if (!wasPending && samePicture(texture, texture_)) return;
    take(std::move(texture));
    touch();
}

void SpriteNode::setTextureLater(std::function<Texture()> make) {
    pending_ = std::move(make);
    touch();
}

void SpriteNode::settle() const {
    if (!pending_) return;
    // Taken out first: the maker may not run twice, even if it reads this node.
    const auto make = std::exchange(pending_, nullptr);
    take(make());
}

void SpriteNode::take(Texture texture) const {
    texture_ = std::move(texture);
    canvas_ = QImage();
    const QRect inPixels = knownVisiblePixels(texture_.pixels());
    if (inPixels.isNull()) {
        clearEdges_ = false;
        shown_ = QRect();
        visible_ = QRect();
        return;
    }
    const QRect visible = inPixels.translated(texture_.place().topLeft());
    visible_ = visible;
    const QSize canvas = texture_.canvas();
    clearEdges_ = visible.left() > 0 && visible.top() > 0 && visible.right() < canvas.width() - 1 &&
                  visible.bottom() < canvas.height() - 1;
    // A pixel of margin, for filtering to blend the edge into; beyond the pixels all is clear.
    shown_ = visible.adjusted(-1, -1, 1, 1) & texture_.place();
}

void SpriteNode::setSize(QSizeF size) {
    if (size == size_) return;
    size_ = size;
    turned_.clear();
    touch();
}

void SpriteNode::setAnchor(QPointF anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    turned_.clear();
    touch();
}

QRectF SpriteNode::contentBounds() const {
    settle();
    if (shown_.isEmpty() || size_.isEmpty()) return {};
    return upright(shown_);
}

QRectF SpriteNode::textureBounds() const {
    settle();
    if (texture_.isNull() || size_.isEmpty()) return {};
    return upright(texture_.place());
}

QRectF SpriteNode::pictureRect() const {
    return {-anchor_.x() * size_.width(), -(1 - anchor_.y()) * size_.height(), size_.width(), size_.height()};
}

QRectF SpriteNode::rectOf(QRect pixels) const {
    const QRectF picture = pictureRect();
    const QSize canvas = texture_.canvas();
    const double x = size_.width() / canvas.width(), y = size_.height() / canvas.height();
    return {picture.x() + pixels.x() * x, picture.y() + pixels.y() * y, pixels.width() * x, pixels.height() * y};
}

QRectF SpriteNode::upright(QRect pixels) const {
    const QRectF r = rectOf(pixels);
    return {r.x(), -r.bottom(), r.width(), r.height()};
}

std::optional<QRectF> SpriteNode::ownSizeRect(const QTransform& toPixels) const {
    // Upright: the device's rows run down, as the picture's do, against the node's points.
    if (toPixels.type() > QTransform::TxScale || toPixels.m11() <= 0 || toPixels.m22() >= 0) return std::nullopt;
    // The picture's rectangle, flipped to the node's points and mapped on to the device: under an
    // upright scale that is plain arithmetic, the same as through the flipped transform, which is
    // then not made for each sprite each frame.
    const QRectF picture = pictureRect();
    const double xScale = toPixels.m11(), yScale = -toPixels.m22();
    const QRectF device(xScale * picture.x() + toPixels.dx(), yScale * picture.y() + toPixels.dy(),
                        xScale * picture.width(), yScale * picture.height());
    const QSize canvas = texture_.canvas();
    if (std::abs(device.width() - canvas.width()) >= pixelTolerance ||
        std::abs(device.height() - canvas.height()) >= pixelTolerance) {
        return std::nullopt;
    }
    return device;
}

Node::Placement SpriteNode::placement(const QTransform& toPixels) const {
    settle();
    if (shown_.isEmpty() || size_.isEmpty()) return {toPixels, std::nullopt};
    const auto device = ownSizeRect(toPixels);
    if (!device) return {toPixels, turnedCopy(flipped * toPixels)};
    // Upright at its own size again: the turned drawings are done with.
    if (!turned_.empty()) turned_.clear();
    // Moved by what puts the picture's top left on a whole pixel: upright, the move adds to the
    // transform's translation.
    const double left = std::round(device->x()), top = std::round(device->y());
    const QTransform snapped(toPixels.m11(), 0, 0, toPixels.m22(), toPixels.dx() + (left - device->x()),
                             toPixels.dy() + (top - device->y()));
    return {snapped, ownSizeCopy(QPoint(int(left), int(top)))};
}

SpriteNode::PixelCopy SpriteNode::ownSizeCopy(QPoint corner) const {
    return {&texture_.pixels(), visible_.translated(-texture_.place().topLeft()), corner + visible_.topLeft()};
}

void SpriteNode::drawContent(QPainter& painter) const {
    settle();
    if (shown_.isEmpty() || size_.isEmpty()) return;
    // A picture shown at its own pixel size is copied onto whole pixels: far cheaper than filtering
    // it through the transform, and no blurrier.
    if (const auto device = ownSizeRect(painter.worldTransform())) {
        const PixelCopy copy = ownSizeCopy(QPoint(qRound(device->x()), qRound(device->y())));
        painter.resetTransform();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Source and target of one size: the painter blends the pixels straight in.
        painter.drawImage(QRectF(copy.at, copy.source.size()), *copy.pixels, QRectF(copy.source));
        return;
    }
    painter.setWorldTransform(flipped, true);
    const Turned t = turned(painter.worldTransform());
    if (const auto* drawing = turned_.find(t.key, t.within)) {
        painter.resetTransform();
        painter.drawImage(drawing->origin + t.whole, drawing->pixels, QRect(QPoint(), drawing->size));
        return;
    }
    // Filtered in place as a kept drawing is: on whole pixels, through the turn on its grid.
    const QTransform toDevice = t.within * QTransform::fromTranslate(t.whole.x(), t.whole.y());
    painter.setWorldTransform(toDevice);
    if (clearEdges_) painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect target(QPoint(), QSize(painter.device()->width(), painter.device()->height()));
    filter(painter, toDevice.mapRect(rectOf(shown_)).toAlignedRect() & target);
}

SpriteNode::Turned SpriteNode::turned(const QTransform& toDevice) const {
    // Moved by whole pixels, as a picture at its own size is: the same filtering lands the same
    // pixels wherever it is moved by whole pixels, so a drawing made before is copied there. And
    // turned and scaled on a grid of 1/1024, which moves no pixel of a pet's picture by a tenth of
    // a pixel: a motion that comes back to a turn it showed (a pet rocking as it walks, a frame or
    // two apart in time and a hair apart in angle) asks for the same drawing.
    const QPoint whole(qRound(toDevice.dx()), qRound(toDevice.dy()));
    const auto onGrid = [](double value) { return std::round(value * 1024) / 1024; };
    const QTransform within(onGrid(toDevice.m11()), onGrid(toDevice.m12()), onGrid(toDevice.m21()),
                            onGrid(toDevice.m22()), 0, 0);
    return {texture_.pixels().cacheKey(), whole, within};
}

std::optional<SpriteNode::PixelCopy> SpriteNode::turnedCopy(const QTransform& toDevice) const {
    const Turned t = turned(toDevice);
    // A border that is not clear is filtered into the clear ring around it, a pixel further out.
    const int edge = clearEdges_ ? 0 : 1;
    const QRectF mapped = t.within.mapRect(rectOf(shown_));
    if (!(mapped.width() <= largestCopy && mapped.height() <= largestCopy)) return std::nullopt;
    const QRect area = mapped.toAlignedRect().adjusted(-edge, -edge, edge, edge);
    const QTransform& within = t.within;
    const TurnedPictures::Filter filter = [this, &within](QImage& into, const QRect& part) {
        filterOnto(into, part, within);
    };
    // Room for the whole canvas under the turn: every picture of the sprite fits the pixels of
    // another's drawing then, as a hop shows frame after frame.
    const QSize least = t.within.mapRect(rectOf(QRect(QPoint(), texture_.canvas()))).toAlignedRect().size() +
                        QSize(2 * edge, 2 * edge);
    const TurnedPictures::Drawing* drawing = turned_.keep(t.key, within, area, filter, least);
    if (!drawing) drawing = &turned_.pass(area, filter, least);
    return PixelCopy{&drawing->pixels, QRect(QPoint(), drawing->size), drawing->origin + t.whole};
}

void SpriteNode::filterOnto(QImage& into, const QRect& area, const QTransform& within) const {
    // From the whole canvas, as in place, in a ring of clear pixels: for a border that is not
    // clear, filtering fades its edge into them over a pixel of the canvas, as an antialiased
    // outline would over a pixel of the device, without the painter's costly outline. Grown much
    // larger, that fade would show as a soft rim: such a picture is outlined as in place.
    const QSize canvas = texture_.canvas();
    const double across = size_.width() / canvas.width(), down = size_.height() / canvas.height();
    const double grown = std::max(std::hypot(within.m11(), within.m12()) * across, std::hypot(within.m21(), within.m22()) * down);
    if (!clearEdges_ && grown > maxRingedScale) {
        if (canvas_.isNull()) canvas_ = texture_.canvasImage();
        PictureFilter::ofThisThread().filterOutlined(canvas_, pictureRect(), within, area, into, QPoint());
        return;
    }
    PictureFilter::ofThisThread().filterRinged(texture_, rectOf(QRect(QPoint(), canvas).adjusted(-1, -1, 1, 1)), within,
                                               area, into, QPoint());
}

void SpriteNode::filter(QPainter& painter, const QRect& area) const {
    // The raster engine hands a fill of 96 spans or more to worker threads and waits for them,
    // which for a picture this size costs more than its pixels. A band of rows at a time keeps
    // every fill on this thread: one span a row without antialiasing, a few with it.
    const int rows = clearEdges_ ? 64 : 16;
    // Filtered from the whole canvas: the painter works out where to sample at the start of each
    // run of pixels it fills and steps on from there, so the cut alone, whose runs start elsewhere,
    // would come out a level apart here and there.
    if (canvas_.isNull()) canvas_ = texture_.canvasImage();
    const QTransform toDevice = painter.worldTransform();
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter.save();
        painter.resetTransform();
        painter.setClipRect(QRect(area.left(), top, area.width(), rows), Qt::IntersectClip);
        painter.setWorldTransform(toDevice);
        painter.drawImage(pictureRect(), canvas_);
        painter.restore();
    }
}

} // namespace kobble::scene
