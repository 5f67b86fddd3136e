#include "stage/pointer/StagePointing.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/hooks/ShowEngine.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageFarewell.hpp"
#include "stage/hooks/StageDrops.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/hooks/StageSurprises.hpp"

namespace kobble::stage {

namespace {

constexpr double restBeforeSlow = 2;
// A world timer faster than this keeps the pointer timer fast too.
constexpr double fastWorld = 0.1;
// How often what lies under a still pointer is looked at again: the pointer timer's resting rate.
constexpr double stillLookEvery = 0.2;
// A sprite fading out this far lets clicks through.
constexpr double clickableAlpha = 0.5;

} // namespace

StagePointing::StagePointing(StageController& stage, StageHooks& hooks, StageClock& clock,
                             ClickThrough& panels)
    : stage_(stage), hooks_(hooks), clock_(clock), panels_(panels) {}

QPointF StagePointing::origin(DisplayID display) const {
    for (const DisplayInfo& info : stage_.displays()) {
        if (info.id == display) return info.frame.topLeft();
    }
    return {};
}

QRectF StagePointing::screenHitRect(const PetActor& actor) const {
    return actor.sprite->hitRect().translated(origin(actor.display));
}

std::optional<QRectF> StagePointing::screenFrame(const OverlayItem& item) const {
    for (const DisplayInfo& info : stage_.displays()) {
        if (info.id == item.display) return item.frame.translated(info.frame.topLeft());
    }
    return std::nullopt;
}

const OverlayItem* StagePointing::findInteractive(const std::function<bool(const OverlayItem&)>& wanted) const {
    const auto takes = [&wanted](const OverlayItem* item) {
        return item && item->hosting && !item->hosting->hidden() && wanted(*item);
    };
    for (const OverlayItem* item : {hooks_.moments().helperCardItem(), hooks_.surprises().choiceCardItem()}) {
        if (takes(item)) return item;
    }
    for (const OverlayItem* card : hooks_.cases().timeOutCardItems()) {
        if (takes(card)) return card;
    }
    for (const OverlayItem* target : hooks_.drops().dropTargetItems()) {
        if (takes(target)) return target;
    }
    for (const OverlayItem* item :
         {hooks_.moments().momentCardItem(), hooks_.menus().menuItem(), hooks_.extras().visitorHoverItem(),
          hooks_.moments().toastItem(), hooks_.shows().showPanelItem(), hooks_.farewell().farewellCardItem()}) {
        if (takes(item)) return item;
    }
    return nullptr;
}

std::vector<const OverlayItem*> StagePointing::interactiveItems() const {
    std::vector<const OverlayItem*> items;
    findInteractive([&items](const OverlayItem& item) {
        items.push_back(&item);
        return false;
    });
    return items;
}

PetActor* StagePointing::actor(QPointF point) const {
    PetActor* top = nullptr;
    for (const auto& [id, actor] : stage_.actors()) {
        if (actor->hidden || actor->isOutsider) continue;
        const bool known = std::ranges::any_of(stage_.displays(),
                                               [&](const DisplayInfo& d) { return d.id == actor->display; });
        if (!known || !screenHitRect(*actor).contains(point)) continue;
        if (!top || actor->sprite->zPosition() > top->sprite->zPosition()) top = actor.get();
    }
    return top;
}

void StagePointing::pointerMoved() {
    const auto now = clock_.now();
    hooks_.motion().notePointerMoved(now);
    // At the fast rate the next tick comes soon enough.
    if (!stage_.pointerFast()) pointerTick();
}

void StagePointing::pointerTick() {
    const core::Date now = clock_.now();
    hooks_.motion().worldWatchdog(now);
    const QPointF p = stage_.pointer();
    const bool moved = p != lastMouse_;
    if (moved) {
        lastMouse_ = p;
        lastMouseMove_ = now;
        stage_.schedulePointer(!stage_.isHidden() || findInteractive([](const OverlayItem&) { return true; }));
    }
    const auto world = hooks_.motion().worldInterval();
    const bool fastWorldTicks = world && *world < fastWorld;
    if (!moved && !fastWorldTicks && now.since(lastMouseMove_) > restBeforeSlow) stage_.schedulePointer(false);
    hooks_.moments().updateIsland(now);
    // While pets move the timer ticks fast; under a still pointer with nothing pressed or carried
    // only what moves beneath it changes the hovers and the overlay that takes clicks, looked at as
    // often as at rest. Studio mode's backdrop, which takes the whole display, is looked at each
    // tick until the tick after it ends.
    const bool still = !moved && !drag_ && !heldPress_ && fastWorldTicks && !lookedInStudio_;
    if (still && now >= lastLook_ && now.since(lastLook_) < stillLookEvery) return;
    lastLook_ = now;
    lookedInStudio_ = hooks_.extras().studioRunning();
    hooks_.menus().updateMenu(p);
    hooks_.drops().updateDropTargets(p);
    hooks_.heldItems().updateHeldHover(p);
    hooks_.extras().updateVisitorHover(p, now);
    // The overlay that took the press keeps the whole drag.
    if (drag_) return;
    const auto target = clickTarget(p);
    const auto project = hooks_.projects().hoverProjects(p);
    setAccepting(target ? target : project);
}

std::optional<DisplayID> StagePointing::clickTarget(QPointF p) {
    std::optional<DisplayID> target;
    if (!stage_.isHidden()) {
        for (const auto& [id, actor] : stage_.actors()) {
            if (actor->hidden || actor->sprite->alpha() <= clickableAlpha) continue;
            if (screenHitRect(*actor).contains(p)) target = actor->display;
        }
        if (!target) {
            if (const PetActor* holder = hooks_.heldItems().heldActor(p, true)) target = holder->display;
        }
    }
    if (!target) {
        const OverlayItem* under = findInteractive([&](const OverlayItem& item) {
            const auto frame = screenFrame(item);
            return frame && frame->contains(p);
        });
        if (under) target = under->display;
    }
    if (!stage_.isHidden()) {
        if (const auto rare = hooks_.surprises().rareUnder(p)) target = rare;
        if (const auto opp = hooks_.opps().oppUnder(p)) target = opp->display;
    }
    // Studio mode's backdrop covers the desktop: the display under the pointer takes it.
    if (!target && hooks_.extras().studioRunning())
        if (const auto display = stage_.display(p)) target = display->id;
    return target;
}

void StagePointing::setAccepting(std::optional<DisplayID> display) {
    for (const DisplayInfo& info : stage_.displays()) {
        const bool was = accepting_ == info.id;
        const bool takes = display == info.id;
        if (was != takes) panels_.setTakesMouse(info.id, takes);
    }
    accepting_ = display;
}

} // namespace kobble::stage
