/*
 * Decides from a stream of pointer updates when a visitor's card opens, stays and closes. Without
 * a card, update() times the pointer's rest in `watch_`; once it has lasted long enough, show()
 * asks for the content and fills `run_`. With a card, update() first tests the reasons to close
 * it, then keep() handles the pointer leaving and refresh() asks for news. Whether `run_` is set
 * is what tells the two states apart, and remove() clears both.
 */
#include "stage/extras/visitors/VisitorHover.hpp"

#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageDrops.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMenus.hpp"
#include "stage/hooks/StagePointer.hpp"
#include "stage/menus/MenuPlaces.hpp"
#include "stage/menus/PetMenuRules.hpp"
#include "stage/reports/PetReports.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/types/OverlayItem.hpp"

#include <QLineF>
#include <algorithm>

namespace kobble::stage {

VisitorHover::~VisitorHover() = default;

scene::VisitorHoverView::Content VisitorHover::content(const VisitorCard& card) {
    scene::VisitorHoverView::Content content{
        .name = card.petName, .origin = card.origin, .spoken = card.spoken};
    // A stray is nobody's yet: it shows a question mark, whatever letters it carries.
    content.badge =
        card.badge.role == VisitorInfo::Role::stray
            ? scene::VisitorHoverView::Badge{"?", "#E4E0EC", "#4A4558"}
            : scene::VisitorHoverView::Badge{card.badge.initial, card.badge.colorHex, card.badge.inkHex};
    for (const auto& fact : card.facts)
        content.facts.push_back({fact.symbol, fact.text});
    content.actions = card.actions;
    return content;
}

std::optional<core::Uuid> VisitorHover::pet() const {
    if (!run_) return std::nullopt;
    return run_->pet;
}

// Borrowed from the running card: the pointer is valid until remove() and null when no card shows.
const OverlayItem* VisitorHover::item() const {
    return run_ ? run_->item.get() : nullptr;
}

const DisplayInfo* VisitorHover::displayOf(const PetActor& actor) const {
    const auto& displays = stage_.displays();
    const auto found = std::ranges::find(displays, actor.display, &DisplayInfo::id);
    return found == displays.end() ? nullptr : &*found;
}

// Any one of these keeps a card from opening and closes an open one at the next update: a hidden
// stage, an open menu, a pet being dragged, drop targets on show or a pet reacting to an alert.
bool VisitorHover::gateOpen() const {
    return !stage_.isHidden() && !hooks_.menus().menuItem() && !hooks_.pointer().dragging() &&
           hooks_.drops().dropTargetItems().empty() && !hooks_.alertReactions().reactingPet();
}

PetActor* VisitorHover::visitorAt(QPointF point) const {
    PetActor* top = nullptr;
    for (const auto& [id, actor] : stage_.actors()) {
        // Written as a negated comparison, so an alpha of exactly 0.5 is passed over too.
        if (actor->hidden || actor->isOutsider || !actor->pet.visitor || !(actor->sprite->alpha() > 0.5))
            continue;
        const DisplayInfo* display = displayOf(*actor);
        // Hit rectangles are local to a display, so they are moved by the display's origin before
        // they are compared with the stage point.
        if (!display || !actor->sprite->hitRect().translated(display->frame.topLeft()).contains(point))
            continue;
        if (!top || actor->sprite->zPosition() > top->sprite->zPosition()) top = actor.get();
    }
    return top;
}

void VisitorHover::update(QPointF pointer, core::Date now) {
    if (!run_) {
        PetActor* actor = gateOpen() ? visitorAt(pointer) : nullptr;
        if (!actor) {
            watch_.reset();
            return;
        }
        // The watch keeps the point where the pointer first rested: jitter adds up.
        if (watch_ && watch_->pet == actor->pet.id &&
            QLineF(watch_->pointer, pointer).length() < restRadius) {
            // A rest that began at 10.0 opens the card at the first update at or after 10.5.
            if (now.since(watch_->since) >= dwell) show(*actor, now);
            return;
        }
        // Another pet, or a pointer 6 points or more from where it first rested, starts the wait
        // over from here.
        watch_ = Watch{actor->pet.id, now, pointer};
        return;
    }
    if (!gateOpen()) return remove();
    PetActor* actor = stage_.actor(run_->pet);
    if (!actor || actor->hidden || !actor->pet.visitor || !displayOf(*actor)) return remove();
    // Measured from where the pet stood when the card opened: at a pet size of 100, more than 90
    // points closes it.
    if (QLineF(run_->anchor, actor->position).length() > driftShare * stage_.pointSize()) return remove();
    keep(*actor, pointer, now);
    // keep() may just have removed the card, so `run_` is tested again before it is used.
    if (!run_ || now.since(run_->lastAsked) < askEvery) return;
    run_->lastAsked = now;
    refresh(*actor);
}

// Needs an open card and a display for the actor; update() checks both before calling. `leftAt`
// marks when the pointer went outside: leaving at 3.0 closes the card at the first update from
// 3.35 on, and coming back earlier clears the mark.
void VisitorHover::keep(PetActor& actor, QPointF pointer, core::Date now) {
    const QPointF origin = displayOf(actor)->frame.topLeft();
    const QRectF pet =
        actor.sprite->hitRect().adjusted(-petZone, -petZone, petZone, petZone).translated(origin);
    const QRectF card =
        run_->item->frame.adjusted(-cardZone, -cardZone, cardZone, cardZone).translated(origin);
    if (pet.contains(pointer) || card.contains(pointer)) {
        run_->leftAt.reset();
        // Renewed at each update with the pointer inside, so the pet doesn't walk off from under a
        // card in use.
        steady(actor, now, holdSeconds, false);
    } else if (!run_->leftAt) {
        run_->leftAt = now;
    } else if (now.since(*run_->leftAt) >= graceOut) {
        remove();
    }
}

OverlayView VisitorHover::view(const VisitorCard& card, bool animated) {
    return hostedView(scene::VisitorHoverView::make(
        context_, content(card), animated,
        later_.guarded([this](const scene::PetMenuItem& item) { choose(item); })));
}

// The watch is cleared first, so when no card is given the pointer has to rest for the full time
// again before the next question, instead of asking at every update.
void VisitorHover::show(PetActor& actor, core::Date now) {
    watch_.reset();
    const auto card = stage_.reports.ask(ask::VisitorCard{actor.pet.id});
    const DisplayInfo* display = displayOf(actor);
    const auto scene = stage_.scene(actor.display);
    if (!card || !display || !scene) return;
    OverlayView made = view(*card, !stage_.reduceMotion);
    auto item =
        std::make_shared<OverlayItem>(std::move(made.node), true, actor.pet.id, std::nullopt, actor.display);
    item->setSize(made.size);
    item->setOrigin(place(made.size, actor, *display));
    scene->overlay().addChild(item->hosting);
    run_ = Run{.item = std::move(item),
               .pet = actor.pet.id,
               .revision = card->revision,
               .anchor = actor.position,
               .lastAsked = now,
               .leftAt = std::nullopt};
    steady(actor, now, holdSeconds, false);
    stage_.schedulePointer(true);
}

void VisitorHover::refresh(PetActor& actor) {
    const auto card = stage_.reports.ask(ask::VisitorCard{actor.pet.id});
    if (!card) return remove();
    // The same revision means the same content, so the view stays as it is and isn't built again.
    if (card->revision == run_->revision) return;
    run_->revision = card->revision;
    OverlayItem& item = *run_->item;
    OverlayView made = view(*card, false);
    // The new view takes the old one's place under the same parent. The item object itself stays,
    // so a pointer from item() remains good across a refresh.
    if (scene::Node* parent = item.hosting->parent()) {
        item.hosting->removeFromParent();
        parent->addChild(made.node);
    }
    item.hosting = std::move(made.node);
    item.setSize(made.size);
    if (const DisplayInfo* display = displayOf(actor)) item.setOrigin(place(made.size, actor, *display));
}

// Works in the display's own coordinates, which is why the notch is moved back by the display's
// origin. The pet's bubble and the notch are the areas to avoid.
QPointF VisitorHover::place(QSizeF size, const PetActor& actor, const DisplayInfo& display) const {
    const QRectF pet = menuAnchorRect(actor, hooks_.heldItems().heldPropFrames(actor), clock_.now());
    std::vector<QRectF> avoiding;
    if (const auto bubble = hooks_.bubbles().bubbleFrame(actor.pet.id)) avoiding.push_back(*bubble);
    if (display.notch) avoiding.push_back(display.notch->translated(-display.frame.topLeft()));
    return PetMenuRules::placement(size, pet, menuBounds(display, pet), avoiding).frame.topLeft();
}

void VisitorHover::choose(const scene::PetMenuItem& item) {
    remove();
    // The action runs once the card has gone.
    later_.after(0, [run = item.run] {
        if (run) run();
    });
}

// May be called at any time: without a card it just forgets the rest being timed.
void VisitorHover::remove() {
    watch_.reset();
    if (!run_) return;
    run_->item->hosting->removeFromParent();
    run_.reset();
}

} // namespace kobble::stage
