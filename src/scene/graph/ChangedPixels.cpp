#include "scene/graph/ChangedPixels.hpp"

#include "scene/graph/RectParts.hpp"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kobble::scene {

namespace {

const std::uint32_t* pixelRow(const QImage& image, int y, int left) {
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)) + left;
}

#if defined(__SSE2__)
// Four bits a pixel of the four from `x`, all set where the rows differ.
unsigned differing(const std::uint32_t* now, const std::uint32_t* was, int x) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(was + x));
    return ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi32(a, b))) & 0xffffu;
}
#endif

// The first column before `width` where the rows differ; `width` when none does. Four pixels at a
// time where it can: a row's clear margins are alike.
int firstDifference(const std::uint32_t* now, const std::uint32_t* was, int width) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= width; x += 4) {
        if (const unsigned bits = differing(now, was, x)) return x + std::countr_zero(bits) / 4;
    }
#endif
    for (; x < width && now[x] == was[x]; ++x) {
    }
    return x;
}

// The last column from `first` on where the rows differ, given that they differ at `first`.
int lastDifference(const std::uint32_t* now, const std::uint32_t* was, int first, int width) {
    int x = width;
#if defined(__SSE2__)
    for (; x - 4 >= first; x -= 4) {
        if (const unsigned bits = differing(now, was, x - 4)) return x - 4 + (31 - std::countl_zero(bits)) / 4;
    }
#endif
    for (--x; now[x] == was[x]; --x) {
    }
    return x;
}

} // namespace

void ChangedPixels::keep(const QImage& image, const QRect& rect) {
    rect_ = rect;
    kept_ = areaOf(rect) <= mostCompared;
    if (!kept_) return;
    const auto width = std::size_t(rect.width());
    // Grown, never shrunk: what it grows by is zeroed, and every frame would pay for that again.
    if (const std::size_t needed = width * std::size_t(rect.height()); pixels_.size() < needed) pixels_.resize(needed);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::memcpy(pixels_.data() + width * std::size_t(y - rect.top()), pixelRow(image, y, rect.left()),
                    width * sizeof(std::uint32_t));
    }
}

QRect ChangedPixels::changesIn(const QImage& image, int y) const {
    const int width = rect_.width();
    const std::uint32_t* now = pixelRow(image, y, rect_.left());
    const std::uint32_t* was = pixels_.data() + std::size_t(width) * std::size_t(y - rect_.top());
    const int first = firstDifference(now, was, width);
    if (first == width) return {};
    return {QPoint(rect_.left() + first, y), QPoint(rect_.left() + lastDifference(now, was, first, width), y)};
}

void ChangedPixels::compare(const QImage& image, std::vector<QRect>& parts) const {
    if (!kept_) {
        parts.push_back(rect_);
        return;
    }
    QRect open; // bands joined so far, not yet appended
    for (int top = rect_.top(); top <= rect_.bottom(); top += bandRows) {
        QRect band;
        for (int y = top; y <= std::min(top + bandRows - 1, rect_.bottom()); ++y) band |= changesIn(image, y);
        if (band.isNull()) continue;
        if (!open.isNull() && areaOf(spanOf(open, band)) - areaOf(open) - areaOf(band) > pixelsPerPart) {
            parts.push_back(open);
            open = QRect();
        }
        open |= band;
    }
    if (!open.isNull()) parts.push_back(open);
}

} // namespace kobble::scene
