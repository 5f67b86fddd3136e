#include "platform/wayland/BufferTurns.hpp"

#include <cstring>

namespace kobble::platform {

namespace {

// Both images are 32 bits a pixel and hold `rect`; each has its own stride.
void copyRows(const QImage& from, const QRect& rect, uchar* to, qsizetype toStride) {
    const std::size_t rowBytes = std::size_t(rect.width()) * 4;
    const uchar* source = from.constScanLine(rect.top()) + std::size_t(rect.left()) * 4;
    uchar* target = to + toStride * rect.top() + qsizetype(rect.left()) * 4;
    for (int y = 0; y < rect.height(); ++y) {
        std::memcpy(target, source, rowBytes);
        source += from.bytesPerLine();
        target += toStride;
    }
}

} // namespace

void BufferTurns::reset() {
    stale_ = {};
    drawn_ = QRect();
}

void BufferTurns::fresh(std::size_t turn) { stale_[turn] = QRegion(drawn_); }

void BufferTurns::bringUp(std::size_t turn, const QImage& image, const QRegion& changed, QImage& buffer) {
    const QRegion copied = (stale_[turn] + changed) & image.rect();
    // Once, not a row at a time: writing through the image's own accessors checks for a copy to
    // detach from on every call.
    uchar* bits = buffer.bits();
    const qsizetype stride = buffer.bytesPerLine();
    for (const QRect& r : copied) copyRows(image, r, bits, stride);
    stale_[turn] = QRegion();
    for (std::size_t other = 0; other < count; ++other) {
        if (other != turn) stale_[other] += changed;
    }
    drawn_ |= changed.boundingRect();
}

} // namespace kobble::platform
