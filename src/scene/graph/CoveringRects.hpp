#pragma once

#include <QRect>
#include <QRegion>
#include <cstdint>
#include <span>
#include <vector>

namespace kobble::scene {

// What one more rectangle costs, in pixels that could have been handled instead: each is painted
// in a pass of its own, and sent, and composited, apart from the others.
inline constexpr int pixelsPerRect = 8192;

// Whether one rectangle covering both, neither of them empty, costs less than the two apart.
bool worthJoining(const QRect& a, const QRect& b);

// Rectangles that cover `region` in fewer pieces: two become their bounding rectangle whenever
// that adds fewer pixels than a rectangle costs. A moved picture's region is a stack of thin bands,
// each a piece of its own otherwise.
std::vector<QRect> coveringRects(const QRegion& region);
// The same for rectangles that may overlap, as a frame's changes come: cheaper than making their
// region first. The rectangles it answers may overlap too.
std::vector<QRect> coveringRects(std::vector<QRect> rects);
// The same in place, so that a caller holding on to its vector allocates nothing.
void joinCovering(std::vector<QRect>& rects);
// The region of rectangles that may overlap.
QRegion unionOf(std::span<const QRect> rects);
// The pixels of the rectangles, those where they overlap counted once for each.
std::int64_t pixelsIn(std::span<const QRect> rects);

} // namespace kobble::scene
