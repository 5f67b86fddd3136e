#include "scene/graph/PictureFilter.hpp"

#include <algorithm>
#include <cstring>

namespace kobble::scene {

namespace {
// Bands grow in steps, so that pictures a few pixels apart in width share one.
constexpr int widthStep = 64;
} // namespace

PictureFilter& PictureFilter::ofThisThread() {
    thread_local PictureFilter filter;
    return filter;
}

void PictureFilter::widen(int width, int rows) {
    if (band_.width() >= width && band_.height() >= rows) return;
    if (painter_.isActive()) painter_.end();
    const auto stepped = [](int side) { return (side + widthStep - 1) / widthStep * widthStep; };
    band_ = QImage(stepped(std::max(width, band_.width())), std::max({rows, bandRows, band_.height()}),
                   QImage::Format_ARGB32_Premultiplied);
    painter_.begin(&band_);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
}

template <class Draw>
void PictureFilter::inBands(bool outlined, int rows, const QTransform& toDevice, const QRect& area, QImage& into,
                            QPoint at, Draw draw) {
    if (area.isEmpty()) return;
    widen(area.width(), rows);
    // Set after widening: a painter begun anew on a wider band starts from its defaults.
    painter_.setRenderHint(QPainter::Antialiasing, outlined);
    const std::size_t rowBytes = std::size_t(area.width()) * 4;
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const int band = std::min(rows, area.bottom() + 1 - top);
        for (int y = 0; y < band; ++y)
            std::memset(band_.scanLine(y), 0, rowBytes);
        painter_.setWorldTransform(toDevice * QTransform::fromTranslate(-area.left(), -top));
        draw();
        // The band is this filter's alone: its rows stay where its painter draws them.
        const int intoTop = at.y() + top - area.top();
        for (int y = 0; y < band; ++y)
            std::memcpy(into.scanLine(intoTop + y) + std::size_t(at.x()) * 4, band_.constScanLine(y), rowBytes);
    }
}

const QBrush& PictureFilter::ringed(const Texture& texture, const QRectF& rect) {
    const QImage& pixels = texture.pixels();
    const QRect place = texture.place().translated(1, 1);
    const QSize size = texture.canvas() + QSize(2, 2);
    const auto holds = [&](const Ring& ring) {
        return ring.key == pixels.cacheKey() && ring.pixels == place && ring.size == size;
    };
    if (holds(rings_[lastRing_]) && rings_[lastRing_].rect == rect) return rings_[lastRing_].brush;
    lastRing_ = 1 - lastRing_;
    Ring& ring = rings_[lastRing_];
    if (!holds(ring)) {
        QImage held = ring.brush.textureImage();
        // Once the brush lets go of them, the pixels are this filter's alone: drawn on in place.
        if (!held.isNull()) ring.brush.setTextureImage(pixels);
        const std::size_t pixelBytes = std::size_t(pixels.depth() / 8);
        if (held.width() < size.width() || held.height() < size.height() || held.format() != pixels.format()) {
            held = QImage(size.expandedTo(held.size()), pixels.format());
            held.fill(Qt::transparent);
        } else {
            for (int y = ring.pixels.top(); y <= ring.pixels.bottom(); ++y)
                std::memset(held.scanLine(y) + std::size_t(ring.pixels.left()) * pixelBytes, 0,
                            std::size_t(ring.pixels.width()) * pixelBytes);
        }
        for (int y = 0; y < pixels.height(); ++y) {
            std::memcpy(held.scanLine(place.top() + y) + std::size_t(place.left()) * pixelBytes, pixels.constScanLine(y),
                        std::size_t(pixels.width()) * pixelBytes);
        }
        ring.brush.setTextureImage(held);
        ring.key = pixels.cacheKey();
        ring.pixels = place;
        ring.size = size;
        ring.rect = QRectF();
    }
    if (ring.rect != rect) {
        // From the ring's pixels to the rectangle, once: the painter's transform does the rest.
        // Beyond the ring the pixels held are clear too, so filtering its edge blends in clear
        // pixels alone.
        ring.brush.setTransform(QTransform::fromScale(rect.width() / size.width(), rect.height() / size.height()) *
                                QTransform::fromTranslate(rect.x(), rect.y()));
        ring.rect = rect;
    }
    return ring.brush;
}

void PictureFilter::filterRinged(const Texture& texture, const QRectF& rect, const QTransform& toDevice,
                                 const QRect& area, QImage& into, QPoint at) {
    const QBrush& brush = ringed(texture, rect);
    const QPainterPath& outline = outlineOf(rect);
    inBands(false, bandRows, toDevice, area, into, at, [&] { painter_.fillPath(outline, brush); });
}

const QPainterPath& PictureFilter::outlineOf(const QRectF& rect) {
    const auto kept = std::ranges::find_if(outlines_, [&](const Outline& o) { return o.rect == rect && !o.path.isEmpty(); });
    if (kept != outlines_.end()) return kept->path;
    Outline& made = outlines_[nextOutline_];
    nextOutline_ = (nextOutline_ + 1) % outlines_.size();
    made = {rect, QPainterPath()};
    made.path.addRect(rect);
    return made.path;
}

void PictureFilter::filterOutlined(const QImage& picture, const QRectF& rect, const QTransform& toDevice,
                                   const QRect& area, QImage& into, QPoint at) {
    inBands(true, outlinedBandRows, toDevice, area, into, at, [&] { painter_.drawImage(rect, picture); });
}

void PictureFilter::paint(const QTransform& toDevice, const QRect& area, QImage& into, QPoint at,
                          const std::function<void(QPainter&)>& draw) {
    // In one band as tall as the drawing: it is drawn once.
    inBands(true, area.height(), toDevice, area, into, at, [&] { draw(painter_); });
}

} // namespace kobble::scene
