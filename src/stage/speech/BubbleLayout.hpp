#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <span>
#include <vector>

namespace kobble::stage {

// The side a bubble's tail points to: down at a pet below it, or sideways at a pet beside it.
enum class BubbleTail { down, left, right };

struct BubbleSpot {
    QPointF origin; // bottom-left corner, display points
    BubbleTail tail = BubbleTail::down;
    bool operator==(const BubbleSpot&) const = default;
};

// What the layout knows of one speaking pet, in its display's points (y up).
struct BubbleSubject {
    QSizeF size;  // the bubble's
    QRectF drawn; // the pet's drawing
    bool facingLeft = false;
    bool swinging = false;
    double sideGap = 40; // beside a swinging pet
    std::span<const QRectF> ownProps;
    std::span<const QRectF> otherProps; // held by the other pets on the display
};

// The places a bubble may take, best first: over props taller than the pet, over its head (nudged
// toward where it faces), stacked higher, then beside it; a swinging pet gets only side spots.
// Written into `spots`, cleared first: the caller keeps the buffer, so that placing a bubble on
// every frame allocates nothing.
void bubbleSpots(const BubbleSubject& subject, std::vector<BubbleSpot>& spots);

// Keeps a spot 8 points inside the display's sides and between 4 points above its bottom and
// `ceiling`.
BubbleSpot clampSpot(BubbleSpot spot, QSizeF size, double displayWidth, double ceiling);

// Where a downward tail must reach: from a raised bubble down to the pet's head at `headLine`.
// A tail crossing one of `crossings` (other bubbles, the hint) would point at it instead of at the
// pet.
struct TailReach {
    double headLine = 0;
    std::span<const QRectF> crossings;
};

// The spot whose bubble, and whose tail on its way down to the pet, covers least of the
// obstacles, each later spot paying 60 for its rank and the current place earning 40 (so bubbles
// do not flicker between near-equal spots). Ties go to the earlier spot.
BubbleSpot bestSpot(std::span<const BubbleSpot> spots, QSizeF size, std::span<const QRectF> obstacles,
                    QPointF current, const TailReach& tail = {});

} // namespace kobble::stage
