#include "render/atlas/AtlasStripPixels.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::render::atlas {
namespace {

// Rows measured at once: a view of any size needs no more than this many rows of scratch.
constexpr int kBandRows = 64;

struct Nearest {
    float away;
    float along;
};

// A straight piece of a line in pixels, `start` along its line.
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

std::vector<Segment> segmentsOf(std::span<const QPolygonF> lines) {
    std::vector<Segment> segments;
    for (const QPolygonF& line : lines) {
        double along = 0;
        for (qsizetype i = 0; i + 1 < line.size(); ++i) {
            segments.push_back({line[i], line[i + 1], along});
            along += std::hypot(line[i + 1].x() - line[i].x(), line[i + 1].y() - line[i].y());
        }
    }
    return segments;
}

} // namespace

std::vector<AtlasStripPixel> atlasStripPixels(std::span<const QPolygonF> lines, QSize pixels, double reach) {
    std::vector<AtlasStripPixel> strip;
    if (pixels.isEmpty() || !(reach > 0)) return strip;
    const std::vector<Segment> segments = segmentsOf(lines);
    // Compared in the precision kept: a reach such as 2.6 rounds below itself as a float, and
    // every pixel left at the start would pass as near.
    const auto limit = static_cast<float>(reach);
    std::vector<Nearest> nearest;
    for (int top = 0; top < pixels.height(); top += kBandRows) {
        const Band band{.top = top, .rows = std::min(kBandRows, pixels.height() - top), .width = pixels.width(),
                        .nearest = nearest};
        nearest.assign(static_cast<std::size_t>(band.rows) * static_cast<std::size_t>(band.width),
                       Nearest{limit, 0});
        for (const Segment& segment : segments)
            if (std::max(segment.a.y(), segment.b.y()) + reach >= top &&
                std::min(segment.a.y(), segment.b.y()) - reach < top + band.rows)
                measure(segment, reach, band);
        for (std::size_t i = 0; i < nearest.size(); ++i)
            if (nearest[i].away < limit)
                strip.push_back({static_cast<int>(i) + top * pixels.width(), nearest[i].away, nearest[i].along});
    }
    return strip;
}

std::vector<float> atlasDashPlaces(std::span<const float> along, double period) {
    std::vector<float> places;
    places.reserve(along.size());
    for (const float place : along) places.push_back(static_cast<float>(std::fmod(double(place), period)));
    return places;
}

std::vector<float> atlasDashPlaces(std::span<const AtlasStripPixel> pixels, double period) {
    std::vector<float> along;
    along.reserve(pixels.size());
    for (const AtlasStripPixel& pixel : pixels) along.push_back(pixel.along);
    return atlasDashPlaces(along, period);
}

float atlasDashShift(double phase, double period) {
    double shift = std::fmod(phase, period);
    if (shift < 0) shift += period;
    return static_cast<float>(shift);
}

} // namespace kobble::render::atlas
