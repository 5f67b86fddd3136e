/*
 * Chooses where a speech bubble sits around a drawn subject, with y upwards. bubbleSpots lists
 * candidate origins from most to least preferred, and bestSpot charges each for its index and for
 * the area it covers, then returns the cheapest, so the order of the list is part of the result.
 * clampSpot adjusts a single spot and is not applied by the other two. No state is kept between
 * calls; the bubble's present place comes in as an argument.
 */
#include "stage/speech/BubbleLayout.hpp"

#include "stage/geometry/Rect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kobble::stage {

namespace {

// Costs are in square points of overlap, so one rank weighs as much as 60 covered.
constexpr double rankCost = 60;
// Smaller than rankCost, so a bubble resting at rank 1 scores 60 - 40 = 20 and returns to a clear
// rank 0, but stays while rank 0 has over 20 of overlap.
constexpr double stayBonus = 40;
constexpr double tailWidth = 16;

std::optional<double> highestTop(std::span<const QRectF> rects) {
    std::optional<double> top;
    for (const QRectF& r : rects)
        top = std::max(top.value_or(maxY(r)), maxY(r));
    return top;
}

double overlap(const QRectF& a, const QRectF& b) {
    const double w = std::min(maxX(a), maxX(b)) - std::max(minX(a), minX(b));
    const double h = std::min(maxY(a), maxY(b)) - std::max(minY(a), minY(b));
    // Both extents are tested because two negative ones would multiply into a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

} // namespace

void bubbleSpots(const BubbleSubject& s, std::vector<BubbleSpot>& spots) {
    spots.clear();
    const double w = s.size.width();
    const double h = s.size.height();
    const QRectF& d = s.drawn;
    const double midY = minY(d) + d.height() / 2;
    using enum BubbleTail;
    // A swinging subject gets side spots only, none above it.
    if (s.swinging) {
        const double g = s.sideGap;
        spots.insert(spots.end(), {{{maxX(d) + g, midY - h / 2}, left},
                                   {{minX(d) - w - g, midY - h / 2}, right},
                                   {{maxX(d) + g, minY(d) - h}, left},
                                   {{minX(d) - w - g, minY(d) - h}, right}});
        return;
    }
    const double m = midX(d);
    const double base = maxY(d) + 2;
    const double nudge = s.facingLeft ? -10 : 10;

    // The highest of its own props and of the others' within a bubble's width of its middle.
    const std::optional<double> ownTop = highestTop(s.ownProps);
    // Starting from the own props' top means this level is never the lower one. When both are
    // equal the same three spots are listed twice, and the later copies cannot win because their
    // rank costs more.
    std::optional<double> nearTop = ownTop;
    for (const QRectF& prop : s.otherProps) {
        if (maxX(prop) > m - w && minX(prop) < m + w)
            nearTop = std::max(nearTop.value_or(maxY(prop)), maxY(prop));
    }
    for (const auto level : {ownTop, nearTop}) {
        // Skips a level that would not lift the bubble above the plain row: with base at 102, a
        // prop top of 98 gives 102 and adds nothing, while 99 gives 103 and counts.
        if (!level || *level + 4 <= base) continue;
        const double y = *level + 4;
        spots.insert(spots.end(),
                     {{{m - w / 2 + nudge, y}, down}, {{m - w + 18, y}, down}, {{m - 18, y}, down}});
    }
    const double row2 = base + h + 8;
    spots.insert(spots.end(), {{{m - w / 2 + nudge, base}, down},
                               {{m - w + 18, base}, down},
                               {{m - 18, base}, down},
                               {{m - w / 2, row2}, down},
                               {{m - w + 18, row2}, down},
                               {{m - 18, row2}, down},
                               {{maxX(d) + 4, midY - h / 2}, left},
                               {{minX(d) - w - 4, midY - h / 2}, right},
                               {{maxX(d) + 4, base}, left},
                               {{minX(d) - w - 4, base}, right},
                               {{m - w / 2, base + 2 * (h + 8)}, down}});
}

BubbleSpot clampSpot(BubbleSpot spot, QSizeF size, double displayWidth, double ceiling) {
    // The upper limit is applied last and wins when the two conflict: a bubble 300 wide on a
    // display of 280 lands at x = -28, not 8. The ceiling limits the origin itself, without
    // subtracting the bubble's height.
    spot.origin = {std::min(displayWidth - size.width() - 8, std::max(spot.origin.x(), 8.0)),
                   std::min(ceiling, std::max(spot.origin.y(), 4.0))};
    return spot;
}

BubbleSpot bestSpot(std::span<const BubbleSpot> spots, QSizeF size, std::span<const QRectF> obstacles,
                    QPointF current, const TailReach& tail) {
    // With no spots at all, this default value is what the caller gets.
    BubbleSpot best;
    double bestScore = std::numeric_limits<double>::infinity();
    for (std::size_t rank = 0; rank < spots.size(); ++rank) {
        const QRectF frame(spots[rank].origin, size);
        double score = rankCost * static_cast<double>(rank);
        for (const QRectF& obstacle : obstacles)
            score += overlap(frame, obstacle);
        // Only a downward tail with a gap beneath the bubble has a path that can cross something.
        if (spots[rank].tail == BubbleTail::down && minY(frame) > tail.headLine) {
            // The tail is drawn under the bubble's middle.
            const QRectF path(midX(frame) - tailWidth / 2, tail.headLine, tailWidth,
                              minY(frame) - tail.headLine);
            for (const QRectF& crossing : tail.crossings)
                score += overlap(path, crossing);
        }
        const QPointF from = spots[rank].origin - current;
        if (std::abs(from.x()) < 1 && std::abs(from.y()) < 1) score -= stayBonus;
        // The strict comparison leaves a tie with the earlier, preferred spot.
        if (score < bestScore) {
            best = spots[rank];
            bestScore = score;
        }
    }
    return best;
}

} // namespace kobble::stage
