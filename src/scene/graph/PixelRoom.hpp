#pragma once

#include <QImage>
#include <QSize>
#include <algorithm>

// Pixels kept for drawings that come in many sizes, made a few pixels larger than asked so that
// the next drawing a little larger fits them.
namespace kobble::scene {

// Whether a drawing of `size` fits `pixels`, drawn from their top left.
inline bool fitsPixels(const QImage& pixels, QSize size) {
    return !pixels.isNull() && pixels.width() >= size.width() && pixels.height() >= size.height();
}

// Room for a drawing of `size`, each side no smaller than `had`'s and rounded up to `step` pixels.
inline QSize roomFor(QSize size, int step, QSize had = {}) {
    const auto up = [step](int side, int before) { return (std::max({side, before, 1}) + step - 1) / step * step; };
    return {up(size.width(), had.width()), up(size.height(), had.height())};
}

// The bytes of pixels of `room`, four a pixel.
inline qsizetype bytesOf(QSize room) {
    return qsizetype(room.width()) * room.height() * 4;
}

} // namespace kobble::scene
