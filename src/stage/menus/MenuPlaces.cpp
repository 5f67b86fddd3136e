#include "stage/menus/MenuPlaces.hpp"

#include "stage/actors/PetActor.hpp"

#include <algorithm>

namespace kobble::stage {

QRectF menuAnchorRect(const PetActor& actor, std::span<const QRectF> heldFrames, core::Date now) {
    QRectF anchor = actor.drawnRect(now);
    for (const QRectF& frame : heldFrames) anchor = anchor.united(frame);
    return anchor;
}

QRectF menuBounds(const DisplayInfo& display, const QRectF& anchor) {
    const QRectF& frame = display.frame;
    const QRectF visible = display.visibleFrame.translated(-frame.topLeft());
    // QRectF's bottom() is the top edge here: y grows upwards.
    const double top = std::min(std::min(frame.bottom() - display.safeTop, display.visibleFrame.bottom()) - frame.top(),
                                visible.bottom());
    double bottom = 0;
    if (!display.dockHidden) {
        if (anchor.top() >= visible.top() - 4) {
            bottom = visible.top();
        } else if (display.dock) {
            const QRectF dock = display.dock->translated(-frame.topLeft());
            const double centre = anchor.center().x();
            if (centre >= dock.left() - 8 && centre <= dock.right() + 8) bottom = visible.top();
        }
    }
    return QRectF(visible.left(), bottom, visible.width(), std::max(top - bottom, 0.0));
}

void steady(PetActor& actor, core::Date now, double seconds, bool looking) {
    const core::Date until = now.adding(seconds);
    const auto still = [&]() -> ActorMode {
        if (looking) return mode::Looking{until};
        return mode::Sitting{until};
    };
    bool set = false;
    if (const auto* sitting = std::get_if<mode::Sitting>(&actor.mode)) {
        set = sitting->until < now.adding(seconds / 2);
    } else if (const auto* watching = std::get_if<mode::Looking>(&actor.mode)) {
        set = watching->until < now.adding(seconds / 2);
    } else if (std::holds_alternative<mode::Walking>(actor.mode)) {
        if (actor.arrive || actor.pursuit || actor.escaping || actor.chaseEnd) return;
        actor.speed = 0;
        actor.walkWatch.reset();
        actor.mode = still();
        actor.setPose(core::Pose::sit, now);
        actor.nextBehavior = std::max(actor.nextBehavior, until);
        return;
    } else if (std::holds_alternative<mode::Idle>(actor.mode)) {
        actor.mode = still();
        actor.setPose(core::Pose::sit, now);
        actor.nextBehavior = std::max(actor.nextBehavior, until);
        return;
    }
    if (!set) return;
    actor.mode = still();
    actor.nextBehavior = std::max(actor.nextBehavior, until);
}

} // namespace kobble::stage
