#include "stage/actors/PetActor.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/pointer/StagePointing.hpp"
#include "stage/reports/PetReports.hpp"

#include "scene/views/kit/ViewHost.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

// Released faster than these, the pet counts as thrown, and then as flung.
constexpr double thrownSpeed = 250;
constexpr double flungSpeed = 900;

} // namespace

void StagePointing::mouseDown(DisplayID, int clickCount, EventTime at) {
    const QPointF p = stage_.pointer();
    // A press that became a drag out of the stage never saw its release here.
    heldPress_.reset();
    hooks_.heldItems().removeHeldHover();
    hooks_.extras().removeVisitorHover();
    // The menu card takes a press on its rows; any other press only closes it.
    if (pressView(p)) return;
    if (hooks_.menus().menuItem()) {
        hooks_.menus().closeMenu(PetMenuRules::Dismissal::clickedElsewhere);
        return;
    }
    if (hooks_.surprises().rareUnder(p)) {
        hooks_.surprises().catchRare();
        return;
    }
    if (hooks_.opps().oppUnder(p)) {
        hooks_.opps().shooOpp();
        return;
    }
    if (const PetActor* holder = hooks_.heldItems().heldActor(p, false)) {
        heldPress_ = HeldPress{holder->pet.id, p, clickCount};
        return;
    }
    if (PetActor* pressed = actor(p)) {
        if (std::holds_alternative<mode::Boxed>(pressed->mode)) {
            if (!hooks_.cases().showTimeOutCard(pressed->pet.id))
                stage_.reports.send(report::BoxClicked{pressed->pet.id});
            return;
        }
        const auto now = clock_.now();
        drag_ = Drag{.pet = pressed->pet.id,
                     .offset = p - pressed->position,
                     .start = now,
                     .startPoint = p,
                     .samples = {{now, p}},
                     .moved = false,
                     .startEvent = at};
        return;
    }
    if (const PetActor* holder = hooks_.heldItems().heldActor(p, true)) {
        heldPress_ = HeldPress{holder->pet.id, p, clickCount};
        return;
    }
    if (const auto project = hooks_.projects().project(p)) {
        hooks_.projects().packAwayProject(*project, true);
        return;
    }
    // A press on studio mode's backdrop says how to leave it.
    if (hooks_.extras().studioRunning()) hooks_.extras().showStudioHint();
}

bool StagePointing::pressView(QPointF p) {
    for (const OverlayItem* item : interactiveItems()) {
        const auto frame = screenFrame(*item);
        const auto* host = dynamic_cast<const scene::ViewHost*>(item->hosting.get());
        if (!frame || !host || !frame->contains(p)) continue;
        // The view's points run down from its top-left corner; the stage's run up.
        return host->pressAt({p.x() - frame->left(), frame->top() + frame->height() - p.y()});
    }
    return false;
}

void StagePointing::mouseDragged(EventTime at) {
    const QPointF p = stage_.pointer();
    if (heldPress_) {
        hooks_.heldItems().heldItemDragged(heldPress_->pet, heldPress_->start, p);
        return;
    }
    if (!drag_) return;
    PetActor* carried = stage_.actor(drag_->pet);
    if (!carried) return;
    if (!drag_->moved) {
        const QPointF moved = p - drag_->startPoint;
        if (length(moved) <= Drag::deadZone) return;
        drag_->moved = true;
        pickUp(*carried);
    }
    carried->position = p - drag_->offset;
    drag_->addSample({drag_->timeOf(at, clock_.now()), p});
    stage_.attach(*carried);
    hooks_.motion().scheduleWorld(true);
}

void StagePointing::pickUp(PetActor& actor) {
    hooks_.bubbles().removeHint();
    stage_.reports.send(report::PetPickedUp{actor.pet.id});
    if (hooks_.alertReactions().reactingPet() == actor.pet.id) hooks_.alertReactions().stopReaction();
    actor.mode = mode::Dragged{};
    actor.thrown = false; // caught in mid-air: only the next release counts
    actor.surfaceID.reset();
    actor.setPose(core::Pose::grabbed, clock_.now());
    hooks_.surprises().surpriseDragStarted(actor.pet.id);
}

void StagePointing::mouseUp(EventTime at) {
    if (heldPress_) {
        const HeldPress press = *heldPress_;
        heldPress_.reset();
        if (press.clicks >= 2) stage_.reports.send(report::HeldOpen{press.pet});
        return;
    }
    if (!drag_) return;
    const Drag drag = std::move(*drag_);
    drag_.reset();
    // What lies under the pointer changed with the pet let go.
    lastLook_ = core::Date::fromSeconds(-1e12);
    PetActor* pet = stage_.actor(drag.pet);
    if (!pet) return;
    if (drag.moved) {
        release(drag, *pet, drag.timeOf(at, clock_.now()));
        return;
    }
    hooks_.bubbles().removeHint();
    if (hooks_.surprises().surpriseClicked(pet->pet.id)) return;
    if (std::holds_alternative<mode::EdgeHanging>(pet->mode)) hooks_.extras().rescue(*pet);
    stage_.reports.send(report::PetClicked{pet->pet.id});
}

// `released` is the release's own time, on the stage's clock.
void StagePointing::release(const Drag& drag, PetActor& actor, core::Date released) {
    // A compositor tells where the pointer is only over our own surfaces: one that left them before
    // the release is off every display, and the pet is let go where the drag last had it.
    const QPointF p = stage_.pointer();
    const bool seen =
        std::ranges::any_of(stage_.displays(), [&](const DisplayInfo& d) { return holds(d.frame, p); });
    const QPointF at = seen ? p : drag.samples.back().point;
    actor.velocity = stage_.reduceMotion ? QPointF() : throwVelocity(drag.samples, released, at);
    actor.mode = mode::Falling{};
    const double speed = length(actor.velocity);
    actor.thrown = speed > thrownSpeed;
    if (actor.thrown) stage_.reports.send(report::PetThrown{actor.pet.id});
    if (speed > flungSpeed) actor.flungAt = clock_.now();
    hooks_.motion().scheduleWorld(true);
}

void StagePointing::rightMouseDown(DisplayID display) {
    const QPointF p = stage_.pointer();
    const auto opp = hooks_.opps().oppUnder(p);
    if (opp && !opp->disguised && hooks_.opps().showOppMenu(display)) return;
    if (PetActor* holder = hooks_.heldItems().heldActor(p, false)) {
        hooks_.heldItems().rightClickedPet(*holder, true, display);
    } else if (PetActor* pressed = actor(p)) {
        hooks_.heldItems().rightClickedPet(*pressed, false, display);
    } else if (PetActor* near = hooks_.heldItems().heldActor(p, true)) {
        hooks_.heldItems().rightClickedPet(*near, true, display);
    } else if (const auto project = hooks_.projects().project(p)) {
        hooks_.projects().showProjectMenu(*project, display);
    } else {
        hooks_.menus().closeMenu(PetMenuRules::Dismissal::clickedElsewhere);
    }
}

} // namespace kobble::stage
