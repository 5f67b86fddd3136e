/*
 * Trades extra covered pixels for fewer rectangles. Both coveringRects overloads lead to
 * joinCovering, which merges pairs in place by the worthJoining test, but more than 256 rectangles
 * collapse straight into one bounding rectangle. The result may cover more than the input did.
 */
#include "scene/graph/CoveringRects.hpp"

#include "scene/graph/RectParts.hpp"

#include <cstdint>

namespace kobble::scene {

namespace {

// Regions this fragmented are rare; their bounding rectangle stands in rather than pairing
// thousands of rectangles.
constexpr int maxRects = 256;

} // namespace

// Two 100 by 10 bands with 50 rows between them span 7000 pixels, within 2000 + 8192, so they
// join; with 100 rows between, 12000 is too many.
bool worthJoining(const QRect& a, const QRect& b) {
    return areaOf(spanOf(a, b)) <= areaOf(a) + areaOf(b) + pixelsPerRect;
}

std::vector<QRect> coveringRects(const QRegion& region) {
    if (region.rectCount() > maxRects) return {region.boundingRect()};
    return coveringRects(std::vector<QRect>(region.begin(), region.end()));
}

std::vector<QRect> coveringRects(std::vector<QRect> rects) {
    joinCovering(rects);
    return rects;
}

void joinCovering(std::vector<QRect>& rects) {
    std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
    if (rects.size() > maxRects) {
        QRect all;
        for (const QRect& r : rects) all |= r;
        rects.assign(1, all);
        return;
    }
    // Joins pairs until none is worth joining; a joined rectangle may then join another.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (!worthJoining(rects[i], rects[j])) continue;
                rects[i] = spanOf(rects[i], rects[j]);
                rects.erase(rects.begin() + std::ptrdiff_t(j));
                joined = true;
                // Restarts the inner scan after `i`, as the grown rectangle may now suit ones it
                // was refused with; those before `i` wait for the next pass.
                j = i;
            }
        }
    }
}

QRegion unionOf(std::span<const QRect> rects) {
    QRegion region;
    for (const QRect& rect : rects)
        region += rect;
    return region;
}

std::int64_t pixelsIn(std::span<const QRect> rects) {
    std::int64_t pixels = 0;
    for (const QRect& rect : rects)
        pixels += std::int64_t(rect.width()) * rect.height();
    return pixels;
}

} // namespace kobble::scene
