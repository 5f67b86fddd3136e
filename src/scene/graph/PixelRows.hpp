#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <span>

namespace kobble::scene {

// The rows of a premultiplied ARGB image, where transparent is all zeros, taken once (a painter
// on the image must not see it detach under it): plain row work for a frame that only moves
// pictures about, without a painter.
class PixelRows {
public:
    // Null for an image of another format.
    static PixelRows of(QImage& image);
    explicit operator bool() const { return bits_ != nullptr; }

    // Clears every pixel of `rect` outside `holes` (disjoint rectangles, in order of their left
    // edges, which may reach past it), which the caller is about to fill whole.
    void clearAround(const QRect& rect, std::span<const QRect> holes) const;
    // Copies the pixels of `from` (premultiplied ARGB) that land on `area` as they are, where
    // `from`'s pixel `fromAt` lands on `at`.
    void copy(const QRect& area, const QImage& from, QPoint fromAt, QPoint at) const;
    // Draws the same pixels over those of `area` (source over, as a painter blends them), without
    // a painter: beginning one on the image costs allocations each frame. At `opacity` below 1,
    // they are faded first, as a painter at that opacity fades them.
    void blend(const QRect& area, const QImage& from, QPoint fromAt, QPoint at, double opacity = 1) const;

private:
    PixelRows(uchar* bits, qsizetype bytesPerLine) : bits_(bits), bytesPerLine_(bytesPerLine) {}
    uchar* row(int y) const { return bits_ + qsizetype(y) * bytesPerLine_; }

    uchar* bits_;
    qsizetype bytesPerLine_;
};

} // namespace kobble::scene
