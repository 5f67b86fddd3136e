/*
 * Decides when a held left button has become a drag a pet could take, and which pets are then near
 * enough to offer a target. The step function is a small state machine fed by every pointer tick;
 * its verdict stays until the button is released. The other functions are pure geometry on
 * rectangles with y up, so they depend on nothing but their arguments.
 */
#include "stage/held/drags/DragWatch.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

constexpr double smallestRing = 104;
constexpr double ringMargin = 14;

} // namespace

const std::set<std::string>& DragWatch::heldTypes() {
    static const std::set<std::string> types{"text/uri-list", "text/x-moz-url", "_NETSCAPE_URL",
                                             "text/plain",    "text/plain;charset=utf-8",
                                             "UTF8_STRING",   "STRING",
                                             "image/png",     "image/jpeg",
                                             "image/tiff"};
    return types;
}

bool DragWatch::canHold(const std::vector<std::string>& types) {
    return std::ranges::any_of(types, [](const std::string& type) { return heldTypes().contains(type); });
}

// A press goes from idle to pressed, then to dragging or other, and both of these last until a
// tick sees the button up. The first tick of a press already runs the checks below.
bool DragWatch::step(bool left, bool moved, DragProbing probing, const DragSource& source) {
    const std::int64_t count = source.changeCount();
    // While the button is up the baseline follows the counter, so a press is compared with the
    // count from just before it.
    if (!left) {
        *this = {.phase = Phase::idle, .baseline = count};
        return false;
    }
    if (!baseline) baseline = count; // a drag already running when the press is first seen is not ours
    switch (phase) {
    case Phase::dragging: return true;
    case Phase::other: return false;
    case Phase::idle: phase = Phase::pressed; break;
    case Phase::pressed: break;
    }
    // Without probing, movement alone decides, and the offers are never read.
    if (probing == DragProbing::none) {
        if (moved) phase = Phase::dragging;
        return phase == Phase::dragging;
    }
    if (count == *baseline) return false;
    // Changing the phase here is what keeps the offers from being read again, since both outcomes
    // return early on the next tick.
    phase = canHold(source.types()) ? Phase::dragging : Phase::other;
    return phase == Phase::dragging;
}

namespace drop_reach {

// The floor of 90 takes over for small pets: size 50 would give only 70, while size 100 gives 140.
double reach(double petSize) { return std::max(petSize * 1.4, 90.0); }

std::set<core::Uuid> targets(DragWatch::Phase phase, QPointF pointer, const std::vector<Candidate>& candidates,
                             const std::set<core::Uuid>& current, double petSize) {
    std::set<core::Uuid> chosen;
    if (phase != DragWatch::Phase::dragging) return chosen;
    const double base = reach(petSize);
    for (const auto& candidate : candidates) {
        if (!candidate.canHold) continue;
        // A target already shown keeps a wider margin, 180 instead of 140 for size 100, so a
        // pointer hovering at the edge does not make it flicker on and off.
        const double margin = current.contains(candidate.id) ? base + keptFurther : base;
        const QRectF grown = candidate.rect.adjusted(-margin, -margin, margin, margin);
        // The near edges count as inside, the far ones do not.
        if (pointer.x() >= grown.left() && pointer.x() < grown.right() && pointer.y() >= grown.top() &&
            pointer.y() < grown.bottom())
            chosen.insert(candidate.id);
    }
    return chosen;
}

} // namespace drop_reach

// For a pet 60 wide and 80 high the width is 104, since 60 + 28 falls short, the ring is 108 and
// the label row brings the height to 142.
QRectF dropTargetFrame(const QRectF& pet, const std::optional<QRectF>& screen) {
    const double width = std::max(smallestRing, pet.width() + 2 * ringMargin);
    const double ring = std::max(smallestRing, pet.height() + 2 * ringMargin);
    const double height = ring + drop_reach::labelRow;
    double x = pet.center().x() - width / 2;
    double y = pet.top() - ringMargin; // y up: the ring reaches 14 points under the pet, the label above
    if (screen) {
        // The far edge is applied last, so it wins if the frame is larger than the screen.
        x = std::min(std::max(x, screen->left()), screen->right() - width);
        y = std::min(std::max(y, screen->top()), screen->bottom() - height);
    }
    return {x, y, width, height};
}

} // namespace kobble::stage
