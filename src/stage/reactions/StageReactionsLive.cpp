/*
 * Keeps one Reaction record of everything a start has placed. startReaction fills it with the sign
 * and with the props of either a content motion or the built-in choreography, holdStill takes the
 * movement off them, and stopReaction empties the record and hands the pet back. The pet is kept
 * by id and looked up at each step, so one that has left is simply skipped. Carried boxes and
 * nodes made by reactionProp stay outside the record, and stopping a reaction does not touch them.
 */
#include "stage/reactions/StageReactionsLive.hpp"

#include "render/theme/Theme.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/reactions/AlertProps.hpp"
#include "stage/reactions/BusyModes.hpp"
#include "stage/reactions/DeliveryArt.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <functional>
#include <map>

namespace kobble::stage {
namespace {

using scene::Action;
using NodePtr = std::shared_ptr<scene::Node>;

constexpr double keepClearPadding = 1;
constexpr double signSway = 0.06;

// Where a tree's drawing lies in its own points, one level of children deep (as the props are).
QRectF drawnBounds(const scene::Node& node) {
    // A null box adds nothing, so a node without drawing of its own takes the extent of its
    // children: boxes from 0 to 40 and from 30 to 70 give 0 to 70.
    QRectF bounds = node.contentBounds();
    for (const auto& child : node.children()) {
        const QRectF inner = child->localTransform().mapRect(child->contentBounds());
        if (!inner.isNull()) bounds = bounds.isNull() ? inner : bounds.united(inner);
    }
    return bounds;
}

} // namespace

// The other members are built from parts_, not from the moved-from parameter, so parts_ has to
// stay declared before them. The newsflash gets a callback into startReaction, which puts its
// reactions under the same one-at-a-time rule as the rest.
StageReactionsLive::StageReactionsLive(StageParts parts, StageCards& cards)
    : parts_(std::move(parts)), choreography_(parts_.controller, parts_.hooks, parts_.clock, parts_.random),
      motions_(parts_.controller, parts_.hooks, parts_.clock, parts_.random()),
      newsflash_(parts_.controller, parts_.hooks, parts_.clock, parts_.random, cards,
                 [this](const core::Uuid& pet, const AlertLook& look, double cardMidX) {
                     startReaction(pet, look, cardMidX);
                 }),
      mic_(parts_.controller, parts_.hooks, parts_.clock),
      deliveries_(parts_.controller, parts_.world, parts_.hooks, parts_.clock, parts_.random, motions_),
      deliveryCard_(parts_.controller, parts_.clock, parts_.view, parts_.art),
      courier_(parts_.controller, parts_.world, parts_.hooks, parts_.clock, parts_.view.theme),
      reportSent_(parts_.controller, parts_.hooks, parts_.clock, parts_.random, parts_.view.theme) {
    deliveryCard_.screenReader = parts_.screenReader;
}

StageReactionsLive::~StageReactionsLive() = default;

// A frozen reaction still counts, as does one whose motion has run out: the record lasts until
// stopReaction clears it.
std::optional<core::Uuid> StageReactionsLive::reactingPet() const {
    if (!reaction_) return std::nullopt;
    return reaction_->pet;
}

// The running reaction ends first, even when the new pet then turns out to be gone, hidden or
// busy. Such a start leaves nothing playing and reports no failure; callers can compare
// reactingPet with the pet they asked for.
void StageReactionsLive::startReaction(const core::Uuid& pet, const AlertLook& look, double cardMidX) {
    stopReaction();
    PetActor* actor = parts_.controller.actor(pet);
    if (!actor || actor->hidden || parts_.controller.isHidden() || busyForAlerts(actor->mode)) return;
    actor->face(cardMidX);
    actor->mode = mode::Scripted{};
    const auto now = parts_.clock.now();
    // The zone is asked for as long as a reaction moves; stopReaction releases it, early or not.
    parts_.world.keepClear({actor}, now.adding(freezeAfter), keepClearPadding);

    const bool still = parts_.controller.reduceMotion;
    const double f = actor->facingLeft ? -1 : 1;
    // The record must be in reaction_ before anything is placed, since placeSign adds its board
    // there. The new serial sets this start apart from earlier ones, even on the same pet.
    Reaction started{pet, look.reaction, ++starts_, {}};
    reaction_ = started; // the sign and the motion's props join it as they are placed
    if (look.sign) placeSign(*actor, *look.sign, look.accent, f, still);
    // A motion wins over the built-in reaction, though the record still names the look's reaction
    // kind.
    if (look.motion) {
        auto props = motions_.play(*look.motion, *actor, ScriptedMotions::PropColours{look.accent, "#FFFFFF"},
                                   still ? 0 : freezeAfter);
        for (auto& prop : props) reaction_->props.push_back(std::move(prop));
        return; // a motion runs out by itself: nothing to freeze
    }
    for (auto& prop : choreography_.play(*actor, look, still)) reaction_->props.push_back(std::move(prop));
    scheduleFreeze(started.serial);
}

// Puts the board behind the pet, away from the card it faces. The board is measured so that its
// near edge stays 0.3 s from the pet's middle whatever its width: facing right with s 100 and a
// centred board 80 wide, x is -(40 + 30) = -70. Needs reaction_ to be set.
void StageReactionsLive::placeSign(PetActor& actor, const std::string& text, const std::string& accent, double f,
                                   bool still) {
    const double s = parts_.controller.pointSize();
    NodePtr board = signBoard(text, accent, s);
    board->setPosition({-f * (drawnBounds(*board).width() / 2 + 0.3 * s), 0.55 * s});
    board->setZPosition(6);
    board->setName(std::string(ReactionChoreography::propName));
    parts_.hooks.moments().keepOutOfReplays(board);
    actor.sprite->addChild(board);
    if (!still)
        board->run(Action::repeatForever(
            Action::sequence({Action::rotateTo(signSway, 0.6), Action::rotateTo(-signSway, 0.6)})));
    reaction_->props.push_back(std::move(board));
}

void StageReactionsLive::scheduleFreeze(std::uint64_t serial) {
    later_.after(freezeAfter, [this, serial] {
        // If start 1 is stopped after 10 s and start 2 follows, the timer of start 1 finds serial
        // 2 and leaves it moving.
        if (!reaction_ || reaction_->serial != serial) return;
        holdStill(*reaction_);
    });
}

// Actions can be cut off halfway, so the props' tilt and the sprite's scale are put back to rest
// by hand. The record stays, which lets stopReaction fade the props later.
void StageReactionsLive::holdStill(const Reaction& reaction) {
    for (const NodePtr& node : reaction.props) {
        node->removeAllActions();
        node->setRotation(0);
    }
    if (PetActor* actor = parts_.controller.actor(reaction.pet)) {
        actor->sprite->removeAction(ReactionChoreography::actionKey);
        actor->sprite->setXScale(1);
        actor->sprite->setYScale(1);
    }
}

void StageReactionsLive::stopReaction() {
    if (!reaction_) return;
    const Reaction ending = std::move(*reaction_);
    // Moving the value out leaves the optional engaged, so it needs the reset. Clearing it before
    // the clean-up means a call that leads back here returns at once.
    reaction_.reset();
    parts_.hooks.motion().releaseZone({ending.pet});
    const double fade = parts_.controller.reduceMotion ? 0 : fadeSeconds;
    for (const NodePtr& node : ending.props) {
        // Old actions go first: clearing them after run would take the fade away too and leave the
        // prop in place. With less motion the fade lasts 0 s but removal takes the same path.
        node->removeAllActions();
        node->run(Action::sequence({Action::fadeOut(fade), Action::removeFromParent()}));
    }
    // The props are already on their way out by now, so a missing pet skips only its own part.
    PetActor* actor = parts_.controller.actor(ending.pet);
    if (!actor) return;
    // Either the choreography or a motion may have been playing; both keys are cleared without
    // asking which.
    actor->sprite->removeAction(ReactionChoreography::actionKey);
    actor->sprite->removeAction(ScriptedMotions::actionKey);
    actor->sprite->setRotation(0);
    actor->sprite->setXScale(1);
    actor->sprite->setYScale(1);
    actor->emote.reset();
    // Only a pet still in Scripted mode is seated. If something else has changed its mode
    // meanwhile, that mode and its pose are left alone.
    if (std::holds_alternative<mode::Scripted>(actor->mode)) {
        const auto now = parts_.clock.now();
        actor->mode = mode::Sitting{now.adding(sitAfter)};
        actor->setPose(core::Pose::sit, now);
    }
}

// The child's name serves as the flag, so a second call while a box is carried does nothing, even
// if towardX now lies on the other side. The box goes toward towardX, and to the right when the
// two are equal. Its bob moves up and down by the same 0.03 s, so it doesn't drift.
void StageReactionsLive::carryBox(PetActor& actor, double towardX) {
    if (actor.sprite->childNamed("carriedBox")) return;
    const double s = parts_.controller.pointSize();
    NodePtr box = AlertProps::box(s);
    box->setName("carriedBox");
    box->setPosition({towardX < actor.position.x() ? -0.32 * s : 0.32 * s, 0.3 * s});
    box->setZPosition(5);
    parts_.hooks.moments().keepOutOfReplays(box);
    actor.sprite->addChild(box);
    if (!parts_.controller.reduceMotion)
        box->run(Action::repeatForever(
            Action::sequence({Action::moveBy(0, 0.03 * s, 0.2), Action::moveBy(0, -0.03 * s, 0.2)})));
}

NodePtr StageReactionsLive::signBoard(std::string_view text, std::string_view accent, double size) const {
    return AlertProps::signBoard(text, accent, size,
                                 parts_.view.theme.font(0.2 * size, render::FontWeight::semibold));
}

NodePtr StageReactionsLive::reactionProp(std::string_view name, std::string_view accent, double size,
                                         std::string_view text) const {
    using P = AlertProps;
    using Build = std::function<NodePtr(double, std::string_view)>;
    // Built once, on the first call. The lambdas fit builders that take no accent to the common
    // signature.
    static const std::map<std::string_view, Build, std::less<>> builders{
        {"plug", P::plug},           {"umbrella", P::umbrella},       {"fan", P::fan},
        {"clock", P::clock},         {"envelope", P::envelope},       {"batteryMeter", P::batteryMeter},
        {"suitcase", P::suitcase},   {"megaphone", DeliveryArt::megaphone}, {"foamFinger", DeliveryArt::foamFinger},
        {"pillow", DeliveryArt::pillow},
        {"paperPlane", [](double s, std::string_view) { return DeliveryArt::paperPlane(s); }},
        {"egg", [](double s, std::string_view) { return DeliveryArt::egg(s); }},
        {"cup", [](double s, std::string_view) { return P::cup(s); }},
        {"cloud", [](double s, std::string_view) { return P::cloud(s); }},
        {"box", [](double s, std::string_view) { return P::box(s); }},
        {"newspaper", [](double s, std::string_view) { return P::newspaper(s); }},
        {"bulb", [](double s, std::string_view) { return P::bulb(s); }},
        {"clipboard", [](double s, std::string_view) { return P::clipboard(s); }},
        {"alarmBell", [](double s, std::string_view) { return P::alarmBell(s); }},
        {"flake", [](double s, std::string_view) { return P::flake(s); }},
    };
    // The sign stands apart from the table because it needs the text and this object's theme font.
    // An unknown name gives a null node, which callers must expect.
    if (name == "sign") return signBoard(text, accent, size);
    const auto found = builders.find(name);
    return found == builders.end() ? nullptr : found->second(size, accent);
}

} // namespace kobble::stage
