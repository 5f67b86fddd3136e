#include "scene/graph/PictureFilter.hpp"

#include <algorithm>
#include <cstring>

namespace kobble::scene {

namespace {
// Bands grow in steps, so that pictures a few pixels apart in width share one.
constexpr int widthStep = 64;
} // namespace

PictureFilter::Fill PictureFilter::fillOf(const QImage& picture, const QRectF& rect, const QPainterPath& outline) {
    Fill fill{outline, {}};
    if (fill.outline.isEmpty()) fill.outline.addRect(rect);
    fill.texture = QBrush(picture);
    // From the picture's pixels to the rectangle, once: the painter's transform does the rest.
    fill.texture.setTransform(QTransform::fromScale(rect.width() / picture.width(), rect.height() / picture.height()) *
                              QTransform::fromTranslate(rect.x(), rect.y()));
    return fill;
}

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

void PictureFilter::filter(const Fill& fill, const QTransform& toDevice, const QRect& area, QImage& into, QPoint at) {
    inBands(false, bandRows, toDevice, area, into, at, [&] { painter_.fillPath(fill.outline, fill.texture); });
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
