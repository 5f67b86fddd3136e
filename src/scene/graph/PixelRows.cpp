#include "scene/graph/PixelRows.hpp"

#include <cstring>

namespace kobble::scene {

namespace {

constexpr qsizetype pixelBytes = 4;

// The few pixels beside a moved picture are cleared in place: a call would cost more than they do.
constexpr int fewPixels = 8;

void clearSpan(uchar* row, int left, int right) {
    const int count = right + 1 - left;
    if (count <= 0) return;
    auto* const pixels = reinterpret_cast<quint32*>(row) + left;
    if (count <= fewPixels) {
        for (int x = 0; x < count; ++x)
            pixels[x] = 0;
        return;
    }
    std::memset(pixels, 0, std::size_t(count) * pixelBytes);
}

} // namespace

PixelRows PixelRows::of(QImage& image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return {nullptr, 0};
    return {image.bits(), image.bytesPerLine()};
}

void PixelRows::clearAround(const QRect& rect, std::span<const QRect> holes) const {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        uchar* const line = row(y);
        int left = rect.left();
        for (const QRect& hole : holes) {
            if (y < hole.top() || y > hole.bottom()) continue;
            clearSpan(line, left, hole.left() - 1);
            left = hole.right() + 1;
        }
        clearSpan(line, left, rect.right());
    }
}

void PixelRows::copy(const QRect& area, const QImage& from, QPoint fromAt, QPoint at) const {
    const QPoint source = area.topLeft() - at + fromAt;
    const auto rowBytes = std::size_t(area.width()) * pixelBytes;
    const qsizetype fromLine = from.bytesPerLine();
    const uchar* in = from.constBits() + qsizetype(source.y()) * fromLine + source.x() * pixelBytes;
    for (int y = area.top(); y <= area.bottom(); ++y, in += fromLine)
        std::memcpy(row(y) + area.left() * pixelBytes, in, rowBytes);
}

} // namespace kobble::scene
