#include "stage/menus/PetMenuRules.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

double overlap(const QRectF& a, const QRectF& b) {
    const QRectF shared = a.intersected(b);
    return shared.isEmpty() ? 0 : shared.width() * shared.height();
}

// Whole containment, edges included, without QRectF's refusal of empty rectangles.
bool holds(const QRectF& outer, const QRectF& inner) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

} // namespace

QRectF PetMenuRules::clamp(const QRectF& rect, const QRectF& bounds) {
    // QRectF's top() is the smaller y: here the bottom edge, since y grows upwards.
    QRectF moved = rect;
    if (rect.width() >= bounds.width()) {
        moved.moveLeft(bounds.left());
    } else {
        moved.moveLeft(std::min(std::max(rect.left(), bounds.left()), bounds.right() - rect.width()));
    }
    if (rect.height() >= bounds.height()) {
        moved.moveTop(bounds.bottom() - rect.height());
    } else {
        moved.moveTop(std::min(std::max(rect.top(), bounds.top()), bounds.bottom() - rect.height()));
    }
    return moved;
}

PetMenuRules::Placement PetMenuRules::placement(QSizeF card, const QRectF& pet, const QRectF& bounds,
                                                const std::vector<QRectF>& avoiding) {
    const QRectF inner = bounds.adjusted(margin, margin, -margin, -margin);
    const double rightRoom = inner.right() - pet.right();
    const double leftRoom = pet.left() - inner.left();
    const std::array<PetMenuSide, 4> order =
        rightRoom >= leftRoom
            ? std::array{PetMenuSide::right, PetMenuSide::left, PetMenuSide::above, PetMenuSide::below}
            : std::array{PetMenuSide::left, PetMenuSide::right, PetMenuSide::above, PetMenuSide::below};
    const QRectF zone = pet.adjusted(-petZone, -petZone, petZone, petZone);
    const double w = card.width();
    const double h = card.height();
    std::optional<Placement> best;
    double bestScore = 0;
    for (const PetMenuSide side : order) {
        QPointF origin;
        switch (side) {
        case PetMenuSide::right: origin = {pet.right() + gap, pet.center().y() - h / 2}; break;
        case PetMenuSide::left: origin = {pet.left() - gap - w, pet.center().y() - h / 2}; break;
        case PetMenuSide::above: origin = {pet.center().x() - w / 2, pet.bottom() + gap}; break;
        case PetMenuSide::below: origin = {pet.center().x() - w / 2, pet.top() - gap - h}; break;
        }
        const QRectF candidate = clamp(QRectF(origin, card), inner);
        const double petOverlap = overlap(candidate, zone);
        double avoidOverlap = 0;
        for (const QRectF& avoid : avoiding) avoidOverlap += overlap(candidate, avoid);
        const bool vertical = side == PetMenuSide::above || side == PetMenuSide::below;
        if (petOverlap == 0 && avoidOverlap == 0 && holds(inner, candidate)) return {candidate, side};
        const double score = 4 * petOverlap + avoidOverlap + (vertical ? 1 : 0);
        if (!best || score < bestScore) {
            best = Placement{candidate, side};
            bestScore = score;
        }
    }
    return *best;
}

std::optional<PetMenuRules::Dismissal> PetMenuRules::dismissal(const Moment& m) {
    if (m.stageHidden) return Dismissal::hidden;
    if (!m.petPresent) return Dismissal::petLeft;
    if (m.petGrabbed) return Dismissal::petGrabbed;
    if (m.petDrift > std::max(0.7 * m.petSize, 40.0)) return Dismissal::petLeft;
    if (m.pressed && !m.pressedOnCard) return Dismissal::clickedElsewhere;
    if (!m.hovering && m.now.since(m.lastHover) >= idleSeconds) return Dismissal::idle;
    return std::nullopt;
}

} // namespace kobble::stage
