#pragma once

#include <QRect>
#include <algorithm>
#include <cstdint>

namespace kobble::scene {

// The tests and cuts of rectangles that a frame makes by the hundred, inline: QRect's own are calls
// into the library that cost a few times the comparisons. For rectangles of no negative size, as
// the renderer's all are; an empty one shares no pixel with any.

// Whether the two share a pixel.
inline bool overlap(const QRect& a, const QRect& b) {
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() &&
           a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The pixels the two share; a null rectangle when none. Within an empty one the part ends before
// it begins, and so is empty too.
inline QRect overlapOf(const QRect& a, const QRect& b) {
    const QRect part(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                     QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
    return part.isEmpty() ? QRect() : part;
}

// The smallest rectangle holding both, neither of them empty.
inline QRect spanOf(const QRect& a, const QRect& b) {
    return {QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
            QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()))};
}

// Its pixels.
inline std::int64_t areaOf(const QRect& r) { return std::int64_t(r.width()) * r.height(); }

} // namespace kobble::scene
