#include "render/atlas/AtlasFoamStrip.hpp"

#include "render/atlas/AtlasStripPixels.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

namespace kobble::render::atlas {
namespace {

// The coasts in the image's pixels, those that come near it.
std::vector<QPolygonF> outlinesOf(std::span<const QPainterPath> coasts, const QTransform& toPixels, QRectF near) {
    std::vector<QPolygonF> outlines;
    for (const QPainterPath& coast : coasts) {
        QPolygonF outline = toPixels.map(coast).toFillPolygon();
        if (outline.boundingRect().intersects(near)) outlines.push_back(std::move(outline));
    }
    return outlines;
}

// Pixels are worked out in runs of this many, the strip's last run filled up with pixels too far
// from any coast for foam.
constexpr std::size_t kRun = 256;
constexpr float kBeyond = 1e9F;

} // namespace

AtlasFoamStrip::AtlasFoamStrip(std::span<const QPainterPath> coasts, const QTransform& toPixels, QSize pixels,
                               double reach)
    : size_(pixels) {
    if (pixels.isEmpty() || !(reach > 0)) return;
    const std::vector<QPolygonF> outlines =
        outlinesOf(coasts, toPixels, QRectF(QPointF(), pixels).adjusted(-reach, -reach, reach, reach));
    std::vector<AtlasStripPixel> strip = atlasStripPixels(outlines, pixels, reach);
    // Nearest the line first, by whole pixels, so a frame stops where its foam ends; in the image's
    // order within each, so its writes still run along the rows.
    std::ranges::stable_sort(strip, {}, [](const AtlasStripPixel& pixel) { return wholePixelsAway(pixel.away); });
    indices_.reserve(strip.size());
    away_.reserve(strip.size());
    along_.reserve(strip.size());
    for (const AtlasStripPixel& pixel : strip) {
        indices_.push_back(pixel.index);
        away_.push_back(pixel.away);
        along_.push_back(pixel.along);
    }
    const std::size_t runs = (strip.size() + kRun - 1) / kRun;
    away_.resize(runs * kRun, kBeyond);
    along_.resize(runs * kRun, 0);
}

void AtlasFoamStrip::paint(QImage& image, const AtlasFoamLine& line, double pixelsPerPoint) {
    // The strip's indices are the pixels' own in rows packed one after the other.
    if (image.size() != size_ || image.format() != QImage::Format_ARGB32_Premultiplied ||
        image.bytesPerLine() != qsizetype(size_.width()) * 4)
        return;
    const double period = (line.dash + line.gap) * pixelsPerPoint;
    if (!(period > 0) || !std::isfinite(line.phase)) return;
    const auto halfWidth = static_cast<float>(line.width * pixelsPerPoint / 2);
    const auto dash = static_cast<float>(line.dash * pixelsPerPoint), every = static_cast<float>(period);
    const float shift = atlasDashShift(line.phase * pixelsPerPoint, period);
    const auto opacity = static_cast<float>(std::clamp(line.opacity, 0.0, 1.0) * 255);
    auto* bits = reinterpret_cast<quint32*>(image.bits());
    // A pixel half a pixel or more beyond the line's edge gets none of it.
    const float edge = halfWidth + 0.5F;
    const auto reached = std::ranges::partition_point(
        away_, [edge](float away) { return static_cast<float>(wholePixelsAway(away)) < edge; });
    if (period != phasedFor_) {
        phasedFor_ = period;
        phased_ = atlasDashPlaces(along_, period);
    }
    const auto count = static_cast<std::size_t>(reached - away_.begin());
    // A whole run of pixels' foam first, free of branches so it is worked out several at a time;
    // then written, where there is any, into the cleared image.
    std::array<int, kRun> values{};
    for (std::size_t start = 0; start < count; start += kRun) {
        const float* places = phased_.data() + start;
        const float* away = away_.data() + start;
        for (std::size_t i = 0; i < kRun; ++i) {
            // Where the pixel falls in the dash pattern, and how far inside the dash it lies. Both
            // sides are worked out and one chosen: a choice between values needs no branch.
            const float shifted = places[i] + shift;
            const float wrapped = shifted - every;
            const float at = shifted >= every ? wrapped : shifted;
            const float inside = std::min(at, dash - at), outside = std::min(at - dash, every - at);
            const float inDash = at < dash ? inside : -outside;
            const float alpha = opacity * atlasCovered(inDash) * atlasCovered(halfWidth - away[i]);
            values[i] = static_cast<int>(alpha + 0.5F);
        }
        const int* indices = indices_.data() + start;
        for (std::size_t i = 0, n = std::min(kRun, count - start); i < n; ++i)
            if (const auto value = static_cast<quint32>(values[i]); value != 0)
                bits[indices[i]] = value << 24 | value << 16 | value << 8 | value;
    }
}

} // namespace kobble::render::atlas
