/*
 * Works out how a visitor enters: it reduces the planned trick to one that the target and the
 * motion setting allow, then derives the display, side, start, goal and speed. The trick has to
 * come first, because it decides whether the disguise stays, the disguise sets the sprite's size,
 * and that size sets how far outside the frame the visitor starts. No state is kept, and chance
 * enters only through `coin`.
 */
#include "stage/opps/OppAdmission.hpp"

#include "render/opponents/OppKindSize.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

constexpr double disguisedScale = 140.0 / 120.0;
constexpr double slowestDisguise = 55;

// How far from the target the visitor stops, in point sizes, on the side it enters from.
double trickOffset(OppTrick trick) {
    switch (trick) {
    case OppTrick::ledge:
        return 0.4;
    case OppTrick::chase:
        return 2.6;
    default:
        return 1.1;
    }
}

} // namespace

QSizeF oppSpriteSize(content::OppKind kind, double pointSize, bool disguised) {
    if (disguised) return {pointSize * disguisedScale, pointSize * disguisedScale};
    const double u = pointSize * render::oppKindSize(kind).scale / 110;
    return {176 * u, 124 * u};
}

OppTrick admittedTrick(const OppPlan& plan, const std::optional<OppTargetSpot>& target, bool reduceMotion) {
    OppTrick trick = plan.trick;
    // The checks feed one another, so their order matters: a ledge trick on a pet that is not on a
    // window becomes a chase, which under reduced motion and without a scare becomes spot.
    if (trick == OppTrick::ledge) {
        const bool onWindow = target && target->surfaceID && target->surfaceID->starts_with("win-");
        trick = !target ? OppTrick::paws : onWindow ? OppTrick::ledge : OppTrick::chase;
    }
    if (!target && trick != OppTrick::paws) trick = OppTrick::paws;
    if (trick == OppTrick::imposter && !plan.disguise) trick = OppTrick::chase;
    if (trick == OppTrick::chase && reduceMotion && !plan.scare) trick = OppTrick::spot;
    return trick;
}

std::optional<OppEntry> admitOpp(OppPlan plan, const std::optional<OppTargetSpot>& target,
                                 const std::vector<DisplayInfo>& displays, double pointSize, bool reduceMotion,
                                 const std::function<bool()>& coin) {
    plan.trick = admittedTrick(plan, target, reduceMotion);
    if (plan.trick != OppTrick::imposter) plan.disguise.reset();
    if (plan.trick != OppTrick::chase) plan.scare.reset();
    if (displays.empty()) return std::nullopt;

    OppEntry entry;
    entry.display = displays.front();
    if (target) {
        const auto on = std::ranges::find(displays, target->display, &DisplayInfo::id);
        if (on != displays.end()) entry.display = *on;
    }
    const QRectF frame = entry.display.frame;
    const bool disguised = plan.disguise.has_value();
    entry.spriteSize = oppSpriteSize(plan.kind, pointSize, disguised);
    const double margin = entry.spriteSize.width();

    // It comes in from the side away from the target, and so stops on that side of it.
    const bool fromRight = target ? target->x - frame.left() <= frame.width() / 2 : coin();
    // In a frame from 0 to 1000, a target at 300 is in the left half, so the visitor enters from
    // the right. A chase at point size 64 then heads for 300 + 2.6 * 64 = 466.4.
    entry.facingLeft = fromRight;
    entry.startX = fromRight ? frame.right() + margin : frame.left() - margin;
    const double g = fromRight ? 1 : -1;
    const double X = target ? target->x : frame.center().x();
    // Paws crosses the whole display and leaves it on the far side.
    if (plan.trick == OppTrick::paws)
        entry.targetX = fromRight ? frame.left() - 3 * pointSize : frame.right() + 3 * pointSize;
    else
        entry.targetX = X + g * trickOffset(plan.trick) * pointSize;

    entry.speed = disguised ? std::max(plan.disguise->walkSpeed, slowestDisguise)
                            : render::oppKindSize(plan.kind).speed * pointSize / 64;
    entry.groundY = entry.display.groundY(frame.center().x());
    // The start lies outside the frame, so it is pulled 12 points inside to find a floor.
    entry.floorID = entry.display.floorID(std::min(frame.right() - 12, std::max(entry.startX, frame.left() + 12)));
    entry.plan = std::move(plan);
    return entry;
}

} // namespace kobble::stage
