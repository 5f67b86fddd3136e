/*
 * Finds the bounds of the visible pixels by trimming clear rows from the top and bottom, then
 * narrowing the left and right edges over the rows that remain.
 */
#include "scene/graph/VisiblePixels.hpp"

namespace kobble::scene {

QRect visiblePixels(const QImage& image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32) {
        return image.rect();
    }
    constexpr QRgb alpha = 0xff000000;
    const int w = image.width(), h = image.height();
    const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    const auto clearRow = [&](int y) {
        QRgb any = 0;
        for (const QRgb* p = row(y); p != row(y) + w; ++p) any |= *p;
        return (any & alpha) == 0;
    };
    int top = 0;
    while (top < h && clearRow(top)) ++top;
    if (top == h) return {};
    // Needs no bounds check: row `top` is known to hold a visible pixel, so the loop stops there
    // at the latest.
    int bottom = h - 1;
    while (clearRow(bottom)) --bottom;
    int left = w, right = -1;
    // Each row is searched only outside the span found so far: once left is 10, later rows test x
    // 0 to 9 at most.
    for (int y = top; y <= bottom; ++y) {
        const QRgb* pixels = row(y);
        for (int x = 0; x < left; ++x) {
            if (pixels[x] & alpha) left = x;
        }
        for (int x = w - 1; x > right; --x) {
            if (pixels[x] & alpha) right = x;
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace kobble::scene
