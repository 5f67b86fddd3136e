#include "render/atlas/AtlasFoamStrip.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::render::atlas {
namespace {

struct Nearest {
    float away;
    float along;
};

// Measures the pixels near the segment a-b, which starts `start` along its coast, keeping for each
// the nearest line met so far.
void measureSegment(QPointF a, QPointF b, double start, double reach, QSize pixels, std::vector<Nearest>& nearest) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double length = std::sqrt(length2);
    const int left = std::max(0, static_cast<int>(std::floor(std::min(a.x(), b.x()) - reach)));
    const int right = std::min(pixels.width() - 1, static_cast<int>(std::ceil(std::max(a.x(), b.x()) + reach)));
    const int top = std::max(0, static_cast<int>(std::floor(std::min(a.y(), b.y()) - reach)));
    const int bottom = std::min(pixels.height() - 1, static_cast<int>(std::ceil(std::max(a.y(), b.y()) + reach)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            const double along = length2 > 0 ? std::clamp(QPointF::dotProduct(centre - a, ab) / length2, 0.0, 1.0) : 0;
            const QPointF off = centre - (a + along * ab);
            const auto away = static_cast<float>(std::hypot(off.x(), off.y()));
            Nearest& kept = nearest[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width()) +
                                    static_cast<std::size_t>(x)];
            if (away < kept.away) kept = {away, static_cast<float>(start + along * length)};
        }
}

// How much of a pixel `inside` from an edge (negative: outside) the edge's side covers.
inline float covered(float inside) { return std::clamp(inside + 0.5F, 0.0F, 1.0F); }

} // namespace

AtlasFoamStrip::AtlasFoamStrip(std::span<const QPainterPath> coasts, const QTransform& toPixels, QSize pixels,
                               double reach)
    : size_(pixels) {
    if (pixels.isEmpty() || !(reach > 0)) return;
    std::vector<Nearest> nearest(static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height()),
                                 Nearest{static_cast<float>(reach), 0});
    for (const QPainterPath& coast : coasts) {
        const QPolygonF outline = toPixels.map(coast).toFillPolygon();
        const QRectF bounds = outline.boundingRect().adjusted(-reach, -reach, reach, reach);
        if (!bounds.intersects(QRectF(QPointF(), pixels))) continue;
        double along = 0;
        for (qsizetype i = 0; i + 1 < outline.size(); ++i) {
            measureSegment(outline[i], outline[i + 1], along, reach, pixels, nearest);
            along += std::hypot(outline[i + 1].x() - outline[i].x(), outline[i + 1].y() - outline[i].y());
        }
    }
    for (std::size_t i = 0; i < nearest.size(); ++i)
        if (nearest[i].away < reach) pixels_.push_back({static_cast<int>(i), nearest[i].away, nearest[i].along});
}

void AtlasFoamStrip::paint(QImage& image, const AtlasFoamLine& line, double pixelsPerPoint) const {
    if (image.size() != size_ || image.format() != QImage::Format_ARGB32_Premultiplied) return;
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
    const qsizetype stride = image.bytesPerLine() / 4;
    for (const Pixel& pixel : pixels_) {
        // Where the pixel falls in the dash pattern, and how far inside the dash it lies.
        float at = pixel.along + shift;
        at -= every * std::floor(at / every);
        const float inDash = at < dash ? std::min(at, dash - at) : -std::min(at - dash, every - at);
        const float alpha = opacity * covered(inDash) * covered(halfWidth - pixel.away);
        const auto value = static_cast<quint32>(alpha + 0.5F);
        if (value == 0) continue;
        const int x = pixel.index % size_.width(), y = pixel.index / size_.width();
        bits[y * stride + x] = value << 24 | value << 16 | value << 8 | value;
    }
}

} // namespace kobble::render::atlas
