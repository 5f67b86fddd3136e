/*
 * Takes a helper card from its delivery to its close. A delivered card first goes into waiting_,
 * and show moves it to card_ once the windows have been looked at and a place is clear; at most
 * one of the two is set. From there the card fades in and a pet is sent to it or peeks, or a
 * newsflash is played. Regular calls to updateCards retry a waiting card, send the pet again and
 * end the stay. closeCard ends either state, and reports tell the rest of the program what
 * happened.
 */
#include "stage/cards/StageCards.hpp"
#include "stage/hooks/StageAlertReactions.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/speech/StageSpeech.hpp"

#include <algorithm>

namespace kobble::stage {

namespace {

// The card keeps this far from the display's right edge and below its top strip.
constexpr double rightMargin = 16;
constexpr double topMargin = 12;
// How far to the right of its resting place the card starts when it slides in.
constexpr double slideIn = 40;

// Stage coordinates grow upwards, so y plus height is the top edge here.
double maxY(const QRectF& r) { return r.y() + r.height(); }

} // namespace

StageCards::StageCards(StageController& stage, StageWorld& world, StageHooks& hooks, StageClock& clock,
                       StageArt art, CardViews& views)
    : stage_(stage), world_(world), hooks_(hooks), clock_(clock), art_(art), views_(views) {}

scene::DesktopCardModel StageCards::presented(scene::DesktopCardModel model,
                                              helpers::DeliveryStyle style) const {
    // All three flags are assigned, so the delivery style overrides whatever the model came with,
    // and at most one of them is true.
    model.compact = style == helpers::DeliveryStyle::peek;
    model.newspaper = style == helpers::DeliveryStyle::newsflash;
    model.call = style == helpers::DeliveryStyle::call;
    return model;
}

OverlayView StageCards::cardView(const scene::DesktopCardModel& model) {
    // The view can outlive this object. self_ is owned here alone, so once the object is gone the
    // lock fails and a press does nothing.
    std::weak_ptr<StageCards*> weak = self_;
    return views_.card(
        model,
        [weak](const std::string& id) {
            if (const auto self = weak.lock()) (*self)->cardAction(id);
        },
        [weak] {
            if (const auto self = weak.lock()) (*self)->closeCard(CardCloseReason::user);
        });
}

bool StageCards::deliver(const helpers::HelperAlert& alert, const scene::DesktopCardModel& model,
                         const Delivery& delivery) {
    // This runs before the display is checked, so the old card is closed even when the new one
    // cannot be shown.
    if (card_ || waiting_) closeCard(CardCloseReason::replaced);
    const auto display = alertDisplay(stage_);
    // Nowhere to show it: the caller falls back to a desktop notification.
    if (!display || !stage_.scene(display->id)) return false;
    // A fresh look at the windows first: one of Kobble's may have opened since the last.
    stage_.pollSurfaces();
    // The number is read after the poll above. If that makes 7 looks asked and 6 answered, the
    // card waits until the seventh is answered.
    waiting_ = Waiting{alert, model, delivery, stage_.windowLooksAsked()};
    showWaitingIfClear();
    return true;
}

void StageCards::showWaitingIfClear() {
    if (!waiting_ || hidden_ || stage_.windowLookAnswered() < waiting_->look) return;
    // The card leaves waiting_ before show sets card_, which keeps the two from being set
    // together.
    Waiting card = std::move(*waiting_);
    waiting_.reset();
    if (show(card)) return;
    // The place was taken at this look, so trying again before the next answer would find the same
    // windows: after look 7 it waits for look 8.
    card.look = stage_.windowLookAnswered() + 1;
    waiting_ = std::move(card);
}

std::optional<QPointF> StageCards::clearPlace(const DisplayInfo& display, QPointF usual, QSizeF size) const {
    const QPointF corner = display.frame.topLeft();
    const auto coveredBy = [&](QPointF origin) {
        const QRectF card(corner + origin, size);
        // Window rectangles are global while origins count from the display's corner, so the
        // corner is added before they are compared.
        return std::ranges::find_if(stage_.ownWindows(), [&](const QRectF& own) { return own.intersects(card); });
    };
    const auto over = coveredBy(usual);
    if (over == stage_.ownWindows().end()) return usual;
    // On the window's left at the same height: the usual place is the display's right end.
    const QPointF beside(over->x() - corner.x() - size.width() - rightMargin, usual.y());
    // For a card 300 wide, a window starting 1000 from the display's left gives x = 1000 - 300 -
    // 16 = 684, which fits. One starting at 320 gives 4, less than the margin, so the card has to
    // wait.
    if (beside.x() < rightMargin || coveredBy(beside) != stage_.ownWindows().end()) return std::nullopt;
    return beside;
}

bool StageCards::show(const Waiting& waiting) {
    const helpers::HelperAlert& alert = waiting.alert;
    const Delivery& delivery = waiting.delivery;
    const auto display = alertDisplay(stage_);
    const auto scene = display ? stage_.scene(display->id) : nullptr;
    if (!scene) return false;

    auto shown = presented(waiting.model, alert.delivery);
    const bool newsflash = alert.delivery == helpers::DeliveryStyle::newsflash;
    shown.unrolled = !newsflash;
    const OverlayView view = cardView(shown);
    const QRectF& frame = display->frame;
    // The lower of the two limits wins. With a frame 900 high from y 0, a visible top of 875 and a
    // safeTop of 32, the top is min(875, 868) = 868, and a card 200 high gets y = 868 - 200 - 12 =
    // 656.
    const double top = std::min(maxY(display->visibleFrame), maxY(frame) - display->safeTop) - frame.y();
    const QPointF usual(frame.width() - view.size.width() - rightMargin, top - view.size.height() - topMargin);
    const auto place = clearPlace(*display, usual, view.size);
    if (!place) return false;
    const QPointF origin = *place;
    auto item = std::make_shared<OverlayItem>(view.node, true, delivery.pet, std::nullopt, display->id);
    item->setSize(view.size);
    scene->overlay().addChild(item->hosting);
    item->setOrigin(origin);
    // card_ is set before anything is played, because unrollCard, bringOrPeek and sendBringer all
    // work on it.
    card_ = Card{item, alert, delivery.pet, shown, std::nullopt, endOfStay(alert)};

    // Studio mode holds the card hidden; its end shows or closes it.
    if (hooks_.extras().studioRunning()) {
        // Returning here also holds back the CardShown report and the announcement; backFromStudio
        // sends them when the card really appears.
        item->hosting->setHidden(true);
        return true;
    }
    // The card moves in from its first frame, not from the world's next tick: at rest that comes
    // up to half a second later.
    world_.scheduleWorld(true);
    stage_.reports.send(report::CardShown{alert});
    if (screenReader) screenReader->announce(alert.card.spoken(), announcePriority);
    // Less motion on the desktop still throws the paper: only its loose pages stay away.
    if (newsflash) {
        if (hooks_.alertReactions().playNewsflash(alert, *item, delivery))
            return true;
        // Nobody unrolls the paper: it comes already open, like a walk-in card.
        (void)unrollCard(alert.id); // the card just shown is this alert's
        // item and card_->item are the same object, so this places the view that unrollCard has
        // just swapped in.
        item->setOrigin(origin);
    }
    fadeIn(*item, origin);
    bringOrPeek(alert, *display, *item, delivery);
    return true;
}

void StageCards::fadeIn(OverlayItem& item, QPointF origin) {
    auto& node = *item.hosting;
    node.setAlpha(0);
    if (stage_.reduceMotion) {
        node.run(scene::Action::fadeIn(fadeSeconds));
        return;
    }
    // The node starts 40 to the right and the action moves it back by the same amount. The item's
    // frame is then set to the resting place at once, since bringOrPeek reads it next to work out
    // where the pet stands.
    item.setOrigin({origin.x() + slideIn, origin.y()});
    const QPointF at = node.position();
    node.run(scene::Action::group({scene::Action::fadeIn(slideSeconds),
                                   scene::Action::moveTo(at.x() - slideIn, at.y(), slideSeconds)}));
    item.frame.moveTopLeft(origin); // where it comes to rest
}

void StageCards::bringOrPeek(const helpers::HelperAlert& alert, const DisplayInfo& display,
                             const OverlayItem& item, const Delivery& delivery) {
    const double left = display.frame.x() + item.frame.x();
    // The pet stands left of the card's middle: for a card at 1124 that is 300 wide, it stands at
    // 1214 and the middle is 1274.
    double stand = left + 0.3 * item.frame.width();
    const double middle = left + 0.5 * item.frame.width();
    PetActor* actor = delivery.pet ? stage_.actor(*delivery.pet) : nullptr;

    if (actor && !actor->hidden && !stage_.isHidden() && alert.delivery != helpers::DeliveryStyle::peek) {
        if (delivery.look && delivery.look->reaction == AlertReaction::deliverBox)
            hooks_.alertReactions().carryBox(*actor, delivery.nearPet ? actor->position.x() : stand);
        if (delivery.nearPet) stand = actor->position.x();
        hooks_.chases().leaveChase(actor->pet.id);
        card_->bringing = Bringing{.stand = stand,
                                   .display = display.id,
                                   .run = alert.delivery == helpers::DeliveryStyle::runIn,
                                   .delivery = delivery,
                                   .cardMidX = middle};
        sendBringer(*actor, display);
        return;
    }
    // The look given for peeking comes first, then the pet already on the stage.
    const std::optional<StagePet> shown = delivery.peekLook ? delivery.peekLook
                                          : actor           ? std::optional(actor->pet)
                                                            : std::nullopt;
    if (!shown) return; // the card comes alone
    peek(*shown, stand, display, delivery.line, stays(alert.delivery, alert.urgency).value_or(20));
}

void StageCards::sendBringer(PetActor& actor, const DisplayInfo& display) {
    const Bringing& bringing = *card_->bringing;
    // The callback gets its own copies, since arrived clears bringing and the card may close
    // during the walk. The weak item tells it whether its card is still the one up.
    bringPet(actor, bringing.stand, display, bringing.run,
             [weak = std::weak_ptr<StageCards*>(self_), card = std::weak_ptr(card_->item),
              delivery = bringing.delivery, middle = bringing.cardMidX] {
                 if (const auto self = weak.lock()) (*self)->arrived(card, delivery, middle);
             });
}

void StageCards::bringAgainIfFree() {
    PetActor* actor = card_->pet ? stage_.actor(*card_->pet) : nullptr;
    // A pet that is still busy is left alone; updateCards asks again on its next call for as long
    // as bringing is set.
    if (!actor || actor->hidden || stage_.isHidden() || !actor->isAvailableForBehavior(clock_.now())) return;
    const auto& displays = stage_.displays();
    const auto display = std::ranges::find(displays, card_->bringing->display, &DisplayInfo::id);
    if (display != displays.end()) sendBringer(*actor, *display);
}

void StageCards::arrived(const std::weak_ptr<OverlayItem>& card, const Delivery& delivery, double cardMidX) {
    // delivery.pet is set here, because a walk is started only for a pet found through it. The
    // actor may have left the stage since.
    PetActor* actor = stage_.actor(*delivery.pet);
    if (actor) {
        if (const auto box = actor->sprite->childNamed("carriedBox")) box->removeFromParent();
    }
    if (delivery.line) hooks_.bubbles().say(*delivery.pet, *delivery.line, std::nullopt, false, 0);
    // The item is compared, not the alert: updateCard changes the alert but keeps the item, so an
    // updated card still counts as the same one.
    const bool stillShowing = card_ && card_->item == card.lock();
    if (!stillShowing) return;
    card_->bringing.reset();
    if (actor) card_->broughtAt = actor->position.x();
    if (brought) brought();
    if (card_->alert.delivery == helpers::DeliveryStyle::call && actor && !actor->hidden)
        hooks_.cases().ringPhone(*actor);
    if (delivery.look) hooks_.alertReactions().startReaction(*delivery.pet, *delivery.look, cardMidX);
}

void StageCards::cardAction(const std::string& id) {
    if (!card_) return;
    const auto& actions = card_->alert.card.actions;
    const auto found = std::ranges::find(actions, id, &helpers::CardAction::id);
    // A button the card does not list is still reported, under its own id.
    const helpers::CardAction action =
        found != actions.end() ? *found : helpers::CardAction{id, id, std::nullopt};
    // The report goes out before the close, while card_ still holds the alert.
    stage_.reports.send(report::CardAction{card_->alert, action});
    closeCard(CardCloseReason::action);
}

void StageCards::closeCard(CardCloseReason reason) {
    // A waiting card was never on screen, so there is no view to fade and no reaction to stop;
    // only the report is due.
    if (waiting_) {
        const helpers::HelperAlert alert = std::move(waiting_->alert);
        waiting_.reset();
        if (reason != CardCloseReason::action) stage_.reports.send(report::CardClosed{alert});
        return;
    }
    if (!card_) return;
    const Card closing = std::move(*card_);
    // Cleared before the hooks and reports below, so whatever they call finds no card up. The
    // local copy keeps the item and alert for the rest of the close.
    card_.reset();
    hooks_.alertReactions().stopReaction();
    hooks_.alertReactions().removePressCaps();
    PetActor* actor = closing.pet ? stage_.actor(*closing.pet) : nullptr;
    if (actor) {
        if (const auto box = actor->sprite->childNamed("carriedBox")) box->removeFromParent();
    }
    // The fade belongs to this card's own view: a newer card is never touched by it.
    closing.item->hosting->run(
        scene::Action::sequence({scene::Action::fadeOut(fadeSeconds), scene::Action::removeFromParent()}));
    // A close by action is left out, since cardAction has already reported the button.
    if (reason != CardCloseReason::action) stage_.reports.send(report::CardClosed{closing.alert});
    if (closing.alert.delivery == helpers::DeliveryStyle::call && closing.pet)
        hooks_.cases().stashPhone(*closing.pet, true);
    if (actor) actor->mode = mode::Sitting{clock_.now().adding(2)};
}

bool StageCards::updateCard(const core::Uuid& replacing, const helpers::HelperAlert& alert,
                            const scene::DesktopCardModel& model) {
    if (waiting_ && waiting_->alert.id == replacing) {
        waiting_->alert = alert;
        waiting_->model = model;
        return true;
    }
    if (!card_ || card_->alert.id != replacing) return false;
    auto& item = *card_->item;
    // The top edge stays put while the height changes: a card at y 656 that grows from 200 to 260
    // keeps its top at 856 and moves to y 596.
    const double top = item.frame.y() + item.frame.height();
    card_->shown = presented(model, alert.delivery);
    swapView(item, cardView(card_->shown));
    item.setOrigin({item.frame.x(), top - item.frame.height()});
    // An alert whose stay has no end leaves the end already set in place.
    if (const auto ends = endOfStay(alert)) card_->endsAt = ends;
    card_->alert = alert;
    return true;
}

void StageCards::swapView(OverlayItem& item, const OverlayView& view) {
    // The new node goes on the same layer as the old one; an item that is on no layer just gets
    // its node replaced.
    if (const auto parent = item.hosting->parent()) {
        item.hosting->removeFromParent();
        parent->addChild(view.node);
    }
    view.node->setHidden(item.hosting->hidden());
    item.hosting = view.node;
    item.setSize(view.size);
}

bool StageCards::unrollCard(const core::Uuid& alert) {
    if (!card_ || card_->alert.id != alert) return false;
    // Asking again for a paper that is already open succeeds without drawing it anew.
    if (card_->shown.unrolled) return true;
    card_->shown.unrolled = true;
    swapView(*card_->item, cardView(card_->shown));
    return true;
}

std::optional<double> StageCards::endOfStay(const helpers::HelperAlert& alert) const {
    const auto stay = stays(alert.delivery, alert.urgency);
    // At 100 stepped seconds a stay of 20 ends at 120, and updateCards closes the card once the
    // stepped time is past that.
    return stay ? std::optional(world_.steppedSeconds() + *stay) : std::nullopt;
}

void StageCards::updateCards() {
    if (hooks_.extras().studioRunning()) return;
    if (waiting_) {
        // Its moment has passed while the place was taken: it goes as a card whose stay ran out.
        if (!(waiting_->alert.validUntil > clock_.now())) return closeCard(CardCloseReason::expired);
        return showWaitingIfClear();
    }
    if (!card_) return;
    if (card_->endsAt && *card_->endsAt < world_.steppedSeconds()) return closeCard(CardCloseReason::expired);
    if (card_->bringing) bringAgainIfFree();
}

void StageCards::backFromStudio(core::Date now) {
    if (!card_ || hidden_) return;
    // Alert validity goes by the clock's date, unlike the stay, which counts stepped seconds.
    if (!(card_->alert.validUntil > now)) return closeCard(CardCloseReason::expired);
    card_->endsAt = endOfStay(card_->alert);
    scene::Node& node = *card_->item->hosting;
    node.setHidden(false);
    if (!stage_.reduceMotion) {
        node.setAlpha(0);
        node.run(scene::Action::fadeIn(backFromStudioFade));
    }
    stage_.reports.send(report::CardShown{card_->alert});
    if (screenReader) screenReader->announce(card_->alert.card.spoken(), announcePriority);
}

void StageCards::setCardsHidden(bool hidden) {
    hidden_ = hidden;
    // During studio mode only the flag changes, as the card must stay out of sight; backFromStudio
    // reads the flag before it shows anything.
    if (card_ && !hooks_.extras().studioRunning()) card_->item->hosting->setHidden(hidden);
}

} // namespace kobble::stage
