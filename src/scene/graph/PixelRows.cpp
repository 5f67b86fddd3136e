#include "scene/graph/PixelRows.hpp"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The pixel of `from` that lands on `area`'s top left, where its pixel `fromAt` lands on `at`.
const uchar* landingOn(const QRect& area, const QImage& from, QPoint fromAt, QPoint at) {
    const QPoint source = area.topLeft() - at + fromAt;
    return from.constBits() + qsizetype(source.y()) * from.bytesPerLine() + source.x() * pixelBytes;
}

// Each channel of a premultiplied pixel times `a` / 255, rounded as the painter rounds it, so that a
// blend here and one through a painter come to the same pixels.
quint32 scaled(quint32 pixel, quint32 a) {
    quint32 redBlue = (pixel & 0xff00ff) * a;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 alphaGreen = ((pixel >> 8) & 0xff00ff) * a;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

// One pixel of `over` drawn on one of `under`.
quint32 sourceOver(quint32 over, quint32 under) {
    if (over >= 0xff000000) return over;
    if (over == 0) return under;
    return over + scaled(under, 255 - (over >> 24));
}

#if defined(__SSE2__)
// Four pixels at once, in the same arithmetic on 16-bit lanes; answers how many it blended.
int sourceOverFours(const quint32* over, quint32* under, int count) {
    const __m128i colourMask = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i opaque = _mm_set1_epi16(0xff);
    const __m128i alphaMask = _mm_set1_epi32(int(0xff000000));
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(over + x));
        const __m128i alpha = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, _mm_setzero_si128())) == 0xffff) continue;
        auto* const at = reinterpret_cast<__m128i*>(under + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xffff) {
            _mm_storeu_si128(at, s);
            continue;
        }
        const __m128i a = _mm_srli_epi32(s, 24);
        const __m128i left = _mm_sub_epi16(opaque, _mm_or_si128(a, _mm_slli_epi32(a, 16)));
        const __m128i d = _mm_loadu_si128(at);
        __m128i redBlue = _mm_mullo_epi16(_mm_and_si128(d, colourMask), left);
        __m128i alphaGreen = _mm_mullo_epi16(_mm_srli_epi16(d, 8), left);
        redBlue = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(redBlue, _mm_srli_epi16(redBlue, 8)), half), 8);
        alphaGreen = _mm_add_epi16(_mm_add_epi16(alphaGreen, _mm_srli_epi16(alphaGreen, 8)), half);
        alphaGreen = _mm_andnot_si128(colourMask, alphaGreen);
        _mm_storeu_si128(at, _mm_add_epi32(s, _mm_or_si128(redBlue, alphaGreen)));
    }
    return x;
}
#else
int sourceOverFours(const quint32*, quint32*, int) { return 0; }
#endif

} // namespace

PixelRows PixelRows::of(QImage& image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return {nullptr, 0};
    return {image.bits(), image.bytesPerLine()};
}

// Band by band: the rows between two hole edges have the same holes, so their spans are found
// once, and a moved picture's rows cost only the clearing of the strip it left.
void PixelRows::clearAround(const QRect& rect, std::span<const QRect> holes) const {
    const auto clearRows = [this](int top, int bottom, int left, int right) {
        if (right < left) return;
        for (int y = top; y <= bottom; ++y)
            clearSpan(row(y), left, right);
    };
    for (int top = rect.top(); top <= rect.bottom();) {
        int bottom = rect.bottom();
        for (const QRect& hole : holes) {
            if (hole.top() > top) {
                bottom = std::min(bottom, hole.top() - 1);
            } else if (hole.bottom() >= top) {
                bottom = std::min(bottom, hole.bottom());
            }
        }
        int left = rect.left();
        for (const QRect& hole : holes) {
            if (top < hole.top() || top > hole.bottom()) continue;
            clearRows(top, bottom, left, std::min(hole.left() - 1, rect.right()));
            left = std::max(left, hole.right() + 1);
        }
        clearRows(top, bottom, left, rect.right());
        top = bottom + 1;
    }
}

void PixelRows::copy(const QRect& area, const QImage& from, QPoint fromAt, QPoint at) const {
    const auto rowBytes = std::size_t(area.width()) * pixelBytes;
    const qsizetype fromLine = from.bytesPerLine();
    const uchar* in = landingOn(area, from, fromAt, at);
    for (int y = area.top(); y <= area.bottom(); ++y, in += fromLine)
        std::memcpy(row(y) + area.left() * pixelBytes, in, rowBytes);
}

void PixelRows::blend(const QRect& area, const QImage& from, QPoint fromAt, QPoint at, double opacity) const {
    const qsizetype fromLine = from.bytesPerLine();
    const uchar* in = landingOn(area, from, fromAt, at);
    // As the raster engine takes an opacity: in 256ths, then scaled to 255ths.
    const auto faded = quint32((qRound(std::clamp(opacity, 0.0, 1.0) * 256) * 255) >> 8);
    for (int y = area.top(); y <= area.bottom(); ++y, in += fromLine) {
        const auto* over = reinterpret_cast<const quint32*>(in);
        auto* under = reinterpret_cast<quint32*>(row(y)) + area.left();
        if (faded < 255) {
            // Faded pictures are passing ones (a puff as it goes): plain arithmetic is enough.
            for (int x = 0; x < area.width(); ++x)
                under[x] = sourceOver(scaled(over[x], faded), under[x]);
            continue;
        }
        for (int x = sourceOverFours(over, under, area.width()); x < area.width(); ++x)
            under[x] = sourceOver(over[x], under[x]);
    }
}

} // namespace kobble::scene
