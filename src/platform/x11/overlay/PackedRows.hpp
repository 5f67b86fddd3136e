#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>
#include <cstring>

namespace kobble::platform {

// Copies the pixels of `rect` of `image` (32 bits a pixel, `rect` within it) to `to`, row after
// row with nothing between: a Z-format image of the rectangle's size, as the X server takes one.
inline void packRows(const QImage& image, const QRect& rect, uchar* to) {
    const std::size_t rowBytes = std::size_t(rect.width()) * 4;
    for (int y = 0; y < rect.height(); ++y) {
        std::memcpy(to + rowBytes * std::size_t(y), image.constScanLine(rect.top() + y) + rect.left() * 4, rowBytes);
    }
}

} // namespace kobble::platform
