#include "render/atlas/AtlasFoamStrip.hpp"

#include "render/atlas/AtlasStripPixels.hpp"

#include <algorithm>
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

} // namespace

AtlasFoamStrip::AtlasFoamStrip(std::span<const QPainterPath> coasts, const QTransform& toPixels, QSize pixels,
                               double reach)
    : size_(pixels) {
    if (pixels.isEmpty() || !(reach > 0)) return;
    const std::vector<QPolygonF> outlines =
        outlinesOf(coasts, toPixels, QRectF(QPointF(), pixels).adjusted(-reach, -reach, reach, reach));
    pixels_ = atlasStripPixels(outlines, pixels, reach);
    // Nearest the line first, by whole pixels, so a frame stops where its foam ends; in the image's
    // order within each, so its writes still run along the rows.
    std::ranges::stable_sort(pixels_, {}, wholePixelsAway);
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
        pixels_, [edge](const AtlasStripPixel& pixel) { return static_cast<float>(wholePixelsAway(pixel)) < edge; });
    if (period != phasedFor_) {
        phasedFor_ = period;
        phased_ = atlasDashPlaces(pixels_, period);
    }
    const auto count = static_cast<std::size_t>(reached - pixels_.begin());
    for (std::size_t i = 0; i < count; ++i) {
        const AtlasStripPixel& pixel = pixels_[i];
        // Where the pixel falls in the dash pattern, and how far inside the dash it lies.
        float at = phased_[i] + shift;
        if (at >= every) at -= every;
        const float inDash = at < dash ? std::min(at, dash - at) : -std::min(at - dash, every - at);
        const float alpha = opacity * atlasCovered(inDash) * atlasCovered(halfWidth - pixel.away);
        const auto value = static_cast<quint32>(alpha + 0.5F);
        if (value == 0) continue;
        bits[pixel.index] = value << 24 | value << 16 | value << 8 | value;
    }
}

} // namespace kobble::render::atlas
