/*
 * Draws the thing a pet has on loan as child nodes of its sprite, or hands a borrowed ride to
 * `parked_` to stand on the floor. setBorrowed stores the loans and syncBorrowed turns each one
 * into one of those two forms. applyBelonging builds the nodes and the matching `shown_` entry,
 * then has placeBelonging position them and, for riding, startMoving animate them. tickBelonging
 * keeps facing, wheel speed and the pogo's bounce current. The nodes and the `shown_` entry must
 * change together, because the other methods reach the art, and through its parent the container,
 * by way of that entry.
 */
#include "stage/projects/StageBelongings.hpp"

#include "brain/mind/StageEffect.hpp"
#include "render/belongings/BelongingArt.hpp"
#include "render/look/RideStyle.hpp"
#include "scene/graph/Action.hpp"
#include "scene/props/BelongingNodes.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/extras/vehicles/ParkingSpot.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {

namespace {

using render::BelongingArt;
using scene::Action;
using scene::BelongingNodes;

constexpr std::string_view nodeName = "belonging";
// startMoving runs its looping action under this key and stopMoving removes it by the same key.
constexpr std::string_view movingKey = "moving";

void removeBelongingNodes(scene::Node& sprite) {
    // A ridden thing has two containers with this name, one behind the rider and one in front, so
    // the search repeats until none is left.
    while (const auto old = sprite.childNamed(nodeName))
        old->removeFromParent();
}

std::shared_ptr<scene::Node> artNode(const BelongingProp& prop, double size) {
    return BelongingNodes::node(prop.prop, prop.color, prop.color2, prop.condition, size);
}

// Moves a node along the quadratic curve from its position over `control` to `to`.
Action curve(QPointF from, QPointF control, QPointF to, double seconds) {
    return Action::custom(seconds, [from, control, to, seconds](scene::Node& node, double elapsed) {
        // A duration of zero counts as already finished, which avoids the division and puts the
        // node straight at the end.
        const double t = seconds > 0 ? std::clamp(elapsed / seconds, 0.0, 1.0) : 1.0;
        const double u = 1 - t;
        // Halfway the weights are 0.25, 0.5 and 0.25, so the path reaches only half the height of
        // the control point: with both ends at 0 and the control at 90 the top is 45.
        node.setPosition(u * u * from + 2 * u * t * control + t * t * to);
    });
}

} // namespace

StageBelongings::StageBelongings(StageController& controller, StageWorld& world, StageHooks& hooks,
                                 StageClock& clock)
    : controller_(controller), world_(world), hooks_(hooks), clock_(clock),
      later_(clock, controller.lifetime()) {}

double StageBelongings::petPoints() const {
    return controller_.pointSize();
}

// What decides is whether the art has ride data under the prop's name; how the thing is carried
// plays no part.
bool StageBelongings::isVehicle(const BelongingProp& prop) {
    return BelongingArt::ride(prop.prop).has_value();
}

// Null when the pet shows nothing. The pointer leads into `shown_`, so it is dead once
// applyBelonging runs for the same pet.
const BelongingState* StageBelongings::shown(const core::Uuid& pet) const {
    const auto found = shown_.find(pet);
    return found == shown_.end() ? nullptr : &found->second;
}

// The catalog's size for the current pet size setting wins if it is above zero. Art measures such
// as half lengths are hundredths of the result: at a size of 80, a half length of 50 is 40 points.
double StageBelongings::belongingSize(const BelongingProp& prop) const {
    if (const auto* item = catalog_ ? catalog_->item(prop.item) : nullptr)
        if (const auto points = item->sizes.points(core::enumId(controller_.settings().petSize));
            points && *points > 0)
            return *points;
    return BelongingArt::size(prop.prop) * petPoints();
}

// The map is replaced first because syncBorrowed reads the loans from it. Pets in the cast of a
// running scene are skipped, both for what they show and for their parked rides.
void StageBelongings::setBorrowed(const std::map<core::Uuid, BelongingProp>& borrowed) {
    borrowed_ = borrowed;
    for (const auto& [id, actor] : controller_.actors())
        if (!inBorrowScene(id)) syncBorrowed(*actor);
    // The loop above reaches only pets that have an actor; this pass finds rides whose pet has
    // none. The ids are collected first so that nothing is removed while `parked_` is still being
    // walked.
    std::vector<core::Uuid> gone;
    for (const auto& [pet, ride] : parked_)
        if (!borrowed_.contains(pet) && !inBorrowScene(pet)) gone.push_back(pet);
    for (const auto& pet : gone)
        parked_.remove(pet, true);
}

// Without a loan the pet loses both its shown thing and its parked ride. A vehicle is parked
// unless the pet is riding, and anything else is drawn on the pet.
void StageBelongings::syncBorrowed(PetActor& actor) {
    const core::Uuid& id = actor.pet.id;
    const auto entry = borrowed_.find(id);
    // A pet that left and came back has a new sprite: what the old one showed went with it.
    if (const auto* was = shown(id);
        was && (!was->node->parent() || was->node->parent()->parent() != actor.sprite.get()))
        shown_.erase(id);
    // Looked up afresh, since the erase above would leave the earlier pointer dangling.
    const BelongingState* now = shown(id);
    if (entry == borrowed_.end()) {
        if (now) applyBelonging(actor, std::nullopt, BelongingMode::held);
        parked_.remove(id, true);
        return;
    }
    const BelongingProp& prop = entry->second;
    if (isVehicle(prop)) {
        // Kept as a value because the next call erases the entry that `now` points to.
        const bool riding = now && now->mode == BelongingMode::riding;
        if (now && !riding) applyBelonging(actor, std::nullopt, BelongingMode::held);
        // An equal ride that is already parked stays where it is, so pushing the same loans again
        // does not move it.
        if (const auto* ride = parked_.find(id); ride && ride->prop == prop) return;
        if (!riding) parked_.parkNear(actor, prop, std::nullopt);
        return;
    }
    // A thing already shown as held is left alone, since held and parked look the same; only
    // another prop or a riding drawing is replaced.
    if (!now || now->prop != prop || now->mode == BelongingMode::riding)
        applyBelonging(actor, prop, BelongingMode::parked);
}

// Always clears first: nodes, entry and lift go before the new ones are made, so a pet never shows
// two things. Riding with a prop that has no ride data falls back to the single piece of art.
void StageBelongings::applyBelonging(PetActor& actor, const std::optional<BelongingProp>& prop,
                                     BelongingMode mode) {
    removeBelongingNodes(*actor.sprite);
    shown_.erase(actor.pet.id);
    actor.rideLift = 0;
    if (!prop) return;
    const double size = belongingSize(*prop);
    auto container = scene::Node::make();
    container->setName(std::string(nodeName));
    BelongingState state{.prop = *prop, .mode = mode, .facingLeft = actor.facingLeft};
    const auto ride = BelongingArt::ride(prop->prop);
    if (mode == BelongingMode::riding && ride) {
        auto layers = BelongingNodes::layers(prop->prop, prop->color, prop->color2, prop->condition, size);
        // The back layer needs a container of its own so that it can lie at a different depth from
        // the front, with the rider between them.
        auto behind = scene::Node::make();
        behind->setName(std::string(nodeName));
        behind->addChild(layers.back);
        actor.sprite->addChild(behind);
        state.back = layers.back;
        state.node = layers.front;
        // A lift of 30 at size 80 gives 24 points, and placeBelonging lowers the art by the same
        // 24 relative to the sprite.
        actor.rideLift = ride->lift * size / 100;
    } else {
        state.node = artNode(*prop, size);
    }
    container->addChild(state.node);
    actor.sprite->addChild(container);
    // The entry has to be stored before the next two calls, as both look the pet up in `shown_`
    // and do nothing without it.
    shown_.insert_or_assign(actor.pet.id, std::move(state));
    // Forced, because the state already holds the current facing and would otherwise count as
    // placed.
    placeBelonging(actor, true);
    if (mode == BelongingMode::riding) startMoving(actor);
}

// Without `force` this works only when the pet has turned since the last placement, which makes it
// cheap to call on each tick.
void StageBelongings::placeBelonging(PetActor& actor, bool force) {
    const auto found = shown_.find(actor.pet.id);
    if (found == shown_.end()) return;
    BelongingState& state = found->second;
    scene::Node* container = state.node->parent();
    if (!container || (!force && state.facingLeft == actor.facingLeft)) return;
    state.facingLeft = actor.facingLeft;
    const double P = petPoints();
    const double u = belongingSize(state.prop) / 100;
    // 1 facing right and -1 facing left, with `bk` as its opposite. With P at 100 and the pet
    // facing left, the default spot is -55, in front of it.
    const double sx = actor.facingLeft ? -1 : 1;
    const double bk = -sx;
    const auto ride = BelongingArt::ride(state.prop.prop);
    QPointF at(sx * 0.55 * P, 0);
    double z = 0.5;
    double rotation = 0;
    using How = content::BelongingDefinition::How;
    const std::string& art = state.prop.prop;
    if (ride && state.mode == BelongingMode::riding) {
        at = {-ride->seat * u * sx, -ride->lift * u};
    } else if (ride) {
        // The ride stands behind the pet with its near end 0.55 P from the pet's middle: with P
        // 100, size 80 and half length 50 its centre is 55 + 40 = 95 points back.
        at = {bk * (0.55 * P + u * ride->halfLength), 0};
        z = -0.4;
    } else if (state.prop.how == How::pulled) {
        at = {bk * (0.3 * P + 48 * u), 0};
        z = -0.4;
    } else if (art == "kite") {
        at = {bk * 0.1 * P, 0.85 * P};
    } else if (art == "backpack") {
        at = {bk * 0.22 * P, 0.18 * P};
        z = -0.4;
    } else if (art == "guitar") {
        at = {bk * 0.32 * P, 0};
        z = -0.4;
        rotation = -0.35 * sx;
    } else if (art == "camera") {
        at = {sx * 0.36 * P, 0.18 * P};
    }
    // Position, mirroring and turn go on the container, not on the art inside it, because
    // startMoving's actions rotate and scale the art itself.
    const auto put = [&](scene::Node& node, double depth, double turn) {
        node.setPosition(at);
        node.setZPosition(depth);
        node.setXScale(sx);
        node.setYScale(1);
        node.setRotation(turn);
    };
    put(*container, z, rotation);
    // The back layer follows the front's position and mirroring but keeps its own depth, so both
    // halves of the ride stay aligned.
    if (state.back && state.back->parent()) put(*state.back->parent(), -0.5, 0);
}

// Does nothing under reduced motion. Only the four named kinds get an action of their own; for the
// rest just the spinning parts are started.
void StageBelongings::startMoving(PetActor& actor) {
    const auto found = shown_.find(actor.pet.id);
    if (found == shown_.end() || controller_.reduceMotion) return;
    BelongingState& state = found->second;
    const std::string& art = state.prop.prop;
    std::optional<Action> moving;
    if (art == "guitar") {
        moving = Action::sequence({Action::rotateTo(0.14, 0.18), Action::rotateTo(-0.1, 0.18)});
    } else if (art == "kite") {
        moving = Action::sequence({Action::rotateTo(0.18, 0.5), Action::rotateTo(-0.18, 0.5)});
    } else if (art == "boombox") {
        moving = Action::sequence({Action::scaleTo(1, 1.06, 0.2), Action::scaleTo(1, 0.97, 0.2)});
    } else if (art == "camera") {
        // The pet is captured by id, so the repeating step holds no pointer to an actor that may
        // leave.
        moving = Action::sequence(
            {Action::wait(1.4), Action::perform(later_.guarded([this, pet = actor.pet.id](scene::Node&) {
                 hooks_.bubbles().effect(pet, brain::StageEffect::sparkle);
             }))});
    }
    if (moving) state.node->run(Action::repeatForever(*moving), std::string(movingKey));
    BelongingNodes::startSpinning(*state.node);
    if (state.back) BelongingNodes::startSpinning(*state.back);
}

// Undoes startMoving and ridePose. It returns early when nothing is shown, so it has to run before
// applyBelonging erases the entry, as returnBorrowed does.
void StageBelongings::stopMoving(PetActor& actor) {
    const auto found = shown_.find(actor.pet.id);
    if (found == shown_.end()) return;
    BelongingState& state = found->second;
    state.node->removeAction(movingKey);
    // The action may have been cut off mid-swing or mid-stretch, so the art is set back to the
    // resting lean for its condition and to full height.
    state.node->setRotation(BelongingArt::lean(state.prop.condition));
    state.node->setYScale(1);
    BelongingNodes::stopSpinning(*state.node);
    if (state.back) BelongingNodes::stopSpinning(*state.back);
    actor.rideLift = 0;
    actor.rideStride.reset();
    if (actor.sprite->look().ride) {
        auto look = actor.sprite->look();
        look.ride.reset();
        actor.sprite->setLook(look);
    }
    placeBelonging(actor, true);
}

void StageBelongings::ridePose(PetActor& actor) {
    const auto found = shown_.find(actor.pet.id);
    if (found == shown_.end()) return;
    const auto ride = BelongingArt::ride(found->second.prop.prop);
    const auto style = core::enumFromId<render::RideStyle>(found->second.prop.prop);
    // The prop needs both ride data and a riding style of the same name; lacking either, the pet
    // keeps its look and pose.
    if (!ride || !style) return;
    auto look = actor.sprite->look();
    look.ride = *style;
    actor.sprite->setLook(look);
    // The distance covered by `cycles` turns of the wheel: 1 cycle with a wheel of 10 at size 80
    // gives 2π × 10 × 0.8, about 50 points.
    actor.rideStride =
        ride->cycles * ride->wheel * 2 * std::numbers::pi * belongingSize(found->second.prop) / 100;
    actor.setPose(core::Pose::walk, clock_.now());
}

void StageBelongings::tickBelonging(PetActor& actor) {
    // Comes before the early returns, since a pet with a parked ride often has no entry in
    // `shown_`.
    if (!parked_.empty()) parked_.keepShown(actor.pet.id);
    if (shown_.empty()) return;
    const auto found = shown_.find(actor.pet.id);
    if (found == shown_.end()) return;
    placeBelonging(actor, false);
    const BelongingState& state = found->second;
    if (state.mode != BelongingMode::riding || controller_.reduceMotion) return;
    const auto ride = BelongingArt::ride(state.prop.prop);
    if (!ride) return;
    BelongingNodes::setRollingSpeed(*state.node, actor.speed);
    if (state.back) BelongingNodes::setRollingSpeed(*state.back, actor.speed);
    if (state.prop.prop == "pogo") {
        // Four bounces a second, on top of the pogo's own lift.
        const double t = clock_.now().secondsSince1970;
        // The absolute value folds the negative half waves up, turning two full waves a second
        // into four hops. With a pet size of 100 each hop peaks 28 points above the plain lift.
        actor.rideLift = std::abs(std::sin(4 * std::numbers::pi * t)) * 0.28 * petPoints() +
                         ride->lift * belongingSize(state.prop) / 100;
    }
}

void StageBelongings::resized() {
    for (const auto& [id, actor] : controller_.actors())
        if (const auto found = shown_.find(id); found != shown_.end()) {
            // Copied because applyBelonging erases the entry before it builds the new one.
            const BelongingState state = found->second;
            applyBelonging(*actor, state.prop, state.mode);
        }
    parked_.redraw();
}

// Nothing happens if either pet is absent or hidden. `borrowed_` is not touched here.
void StageBelongings::returnBorrowed(const core::Uuid& borrower, const core::Uuid& owner) {
    PetActor* from = controller_.actor(borrower);
    PetActor* to = controller_.actor(owner);
    if (!from || !to || from->hidden || to->hidden) return;
    // What is visible takes precedence: the thing on the pet, then its parked ride, and the stored
    // loan only if neither is there.
    std::optional<BelongingProp> thing;
    if (const auto* now = shown(borrower))
        thing = now->prop;
    else if (const auto* ride = parked_.find(borrower))
        thing = ride->prop;
    else if (const auto loan = borrowed_.find(borrower); loan != borrowed_.end())
        thing = loan->second;
    if (!thing) return;
    if (isVehicle(*thing)) {
        parked_.rollAway(borrower, to->position.x());
    } else {
        stopMoving(*from);
        applyBelonging(*from, std::nullopt, BelongingMode::held);
        pass(*thing, *from, *to, {});
    }
    // A carried thing flies for 0.7 seconds and rests for 0.25, so it has landed before the
    // sparkle.
    later_.after(1.3, [this, owner] { hooks_.bubbles().effect(owner, brain::StageEffect::sparkle); });
}

// `then` runs after the trip, or at once when the borrower's display has no scene. Both actors are
// read only before the node starts, so either may leave while it is under way.
void StageBelongings::pass(const BelongingProp& prop, const PetActor& from, const PetActor& to,
                           std::function<void()> then) {
    const auto scene = controller_.scene(from.display);
    if (!scene) {
        if (then) then();
        return;
    }
    const double P = petPoints();
    const double size = belongingSize(prop);
    const double dir = to.position.x() >= from.position.x() ? 1 : -1;
    auto node = artNode(prop, size);
    node->setZPosition(60);
    node->setXScale(dir);
    const bool carried = prop.how == content::BelongingDefinition::How::carried;
    QPointF start(from.position.x(), from.position.y());
    QPointF end(to.position.x(), to.position.y());
    if (carried) {
        start.ry() += 0.3 * P;
        end.ry() += 0.3 * P;
    } else {
        const auto ride = BelongingArt::ride(prop.prop);
        const double half = ride                                                    ? ride->halfLength
                            : prop.how == content::BelongingDefinition::How::pulled ? 48
                                                                                    : 20;
        // Moves both ends inwards so that the thing starts and stops beside the pets: with P 100,
        // size 80 and half 50 it starts 95 points from one and ends 95 short of the other.
        const double off = (0.55 * P + size * half / 100) * dir;
        start.rx() += off;
        end.rx() -= off;
    }
    // Both ends use the first pet's display, because the node lives in that display's scene.
    start = controller_.localPoint(start, from.display);
    end = controller_.localPoint(end, from.display);
    node->setPosition(start);
    scene->effects().addChild(node);
    std::vector<Action> steps;
    if (controller_.reduceMotion) {
        steps.push_back(Action::moveTo(end.x(), end.y(), 0));
    } else if (carried) {
        // Measured from the higher end, so the arc clears both pets; between level ends the top is
        // 0.45 P above them.
        const QPointF control((start.x() + end.x()) / 2, std::max(start.y(), end.y()) + 0.9 * P);
        steps.push_back(Action::group(
            {curve(start, control, end, 0.7), Action::rotateBy(-2 * std::numbers::pi * dir, 0.7)}));
    } else {
        BelongingNodes::startSpinning(*node);
        // Wheel speed and travel time both come from ParkingSpot and belong together.
        BelongingNodes::setRollingSpeed(*node, ParkingSpot::rollSpeed);
        steps.push_back(Action::moveTo(end.x(), end.y(),
                                       ParkingSpot::rollSeconds(std::hypot(end.x() - start.x(), end.y() - start.y()))));
    }
    steps.push_back(Action::wait(0.25));
    steps.push_back(Action::perform(later_.guarded([then = std::move(then)](scene::Node&) {
        if (then) then();
    })));
    steps.push_back(Action::removeFromParent());
    node->run(Action::sequence(std::move(steps)));
}

} // namespace kobble::stage
