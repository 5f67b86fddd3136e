#include "render/atlas/AtlasFoamStrip.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace kobble::render::atlas {
namespace {

// Rows measured at once: a view of any size needs no more than this many rows of scratch.
constexpr int kBandRows = 64;

struct Nearest {
    float away;
    float along;
};

// A straight piece of a coast in pixels, `start` along its coast.
struct Segment {
    QPointF a, b;
    double start;
};

// The band of the image from row `top`, its nearest line met so far for each pixel.
struct Band {
    int top;
    int rows;
    int width;
    std::vector<Nearest>& nearest;
};

// Measures the band's pixels near the segment, keeping for each the nearest line met so far.
void measure(const Segment& segment, double reach, const Band& band) {
    const QPointF a = segment.a, ab = segment.b - segment.a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double length = std::sqrt(length2);
    const int left = std::max(0, static_cast<int>(std::floor(std::min(a.x(), segment.b.x()) - reach)));
    const int right = std::min(band.width - 1, static_cast<int>(std::ceil(std::max(a.x(), segment.b.x()) + reach)));
    const int top = std::max(band.top, static_cast<int>(std::floor(std::min(a.y(), segment.b.y()) - reach)));
    const int bottom =
        std::min(band.top + band.rows - 1, static_cast<int>(std::ceil(std::max(a.y(), segment.b.y()) + reach)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            const double along = length2 > 0 ? std::clamp(QPointF::dotProduct(centre - a, ab) / length2, 0.0, 1.0) : 0;
            const QPointF off = centre - (a + along * ab);
            const auto away = static_cast<float>(std::hypot(off.x(), off.y()));
            Nearest& kept = band.nearest[static_cast<std::size_t>(y - band.top) * static_cast<std::size_t>(band.width) +
                                         static_cast<std::size_t>(x)];
            if (away < kept.away) kept = {away, static_cast<float>(segment.start + along * length)};
        }
}

std::vector<Segment> segmentsOf(std::span<const QPainterPath> coasts, const QTransform& toPixels, QRectF near) {
    std::vector<Segment> segments;
    for (const QPainterPath& coast : coasts) {
        const QPolygonF outline = toPixels.map(coast).toFillPolygon();
        if (!outline.boundingRect().intersects(near)) continue;
        double along = 0;
        for (qsizetype i = 0; i + 1 < outline.size(); ++i) {
            segments.push_back({outline[i], outline[i + 1], along});
            along += std::hypot(outline[i + 1].x() - outline[i].x(), outline[i + 1].y() - outline[i].y());
        }
    }
    return segments;
}

// How much of a pixel `inside` from an edge (negative: outside) the edge's side covers.
inline float covered(float inside) { return std::clamp(inside + 0.5F, 0.0F, 1.0F); }

} // namespace

AtlasFoamStrip::AtlasFoamStrip(std::span<const QPainterPath> coasts, const QTransform& toPixels, QSize pixels,
                               double reach)
    : size_(pixels) {
    if (pixels.isEmpty() || !(reach > 0)) return;
    const std::vector<Segment> segments =
        segmentsOf(coasts, toPixels, QRectF(QPointF(), pixels).adjusted(-reach, -reach, reach, reach));
    std::vector<Nearest> nearest;
    for (int top = 0; top < pixels.height(); top += kBandRows) {
        const Band band{.top = top, .rows = std::min(kBandRows, pixels.height() - top), .width = pixels.width(),
                        .nearest = nearest};
        nearest.assign(static_cast<std::size_t>(band.rows) * static_cast<std::size_t>(band.width),
                       Nearest{static_cast<float>(reach), 0});
        for (const Segment& segment : segments)
            if (std::max(segment.a.y(), segment.b.y()) + reach >= top &&
                std::min(segment.a.y(), segment.b.y()) - reach < top + band.rows)
                measure(segment, reach, band);
        for (std::size_t i = 0; i < nearest.size(); ++i)
            if (nearest[i].away < reach)
                pixels_.push_back({static_cast<int>(i) + top * pixels.width(), nearest[i].away, nearest[i].along});
    }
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
    // The phase within one period keeps the sums below small enough for single precision.
    double phase = std::fmod(line.phase * pixelsPerPoint, period);
    if (phase < 0) phase += period;
    const auto shift = static_cast<float>(phase);
    const auto opacity = static_cast<float>(std::clamp(line.opacity, 0.0, 1.0) * 255);
    auto* bits = reinterpret_cast<quint32*>(image.bits());
    // A pixel half a pixel or more beyond the line's edge gets none of it.
    const float edge = halfWidth + 0.5F;
    const auto reached = std::ranges::partition_point(
        pixels_, [edge](const Pixel& pixel) { return static_cast<float>(wholePixelsAway(pixel)) < edge; });
    if (period != phasedFor_) {
        phasedFor_ = period;
        phased_.clear();
        for (const Pixel& pixel : pixels_) phased_.push_back(static_cast<float>(std::fmod(double(pixel.along), period)));
    }
    const auto count = static_cast<std::size_t>(reached - pixels_.begin());
    for (std::size_t i = 0; i < count; ++i) {
        const Pixel& pixel = pixels_[i];
        // Where the pixel falls in the dash pattern, and how far inside the dash it lies.
        float at = phased_[i] + shift;
        if (at >= every) at -= every;
        const float inDash = at < dash ? std::min(at, dash - at) : -std::min(at - dash, every - at);
        const float alpha = opacity * covered(inDash) * covered(halfWidth - pixel.away);
        const auto value = static_cast<quint32>(alpha + 0.5F);
        if (value == 0) continue;
        bits[pixel.index] = value << 24 | value << 16 | value << 8 | value;
    }
}

} // namespace kobble::render::atlas
