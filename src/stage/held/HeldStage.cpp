/*
 * Stores what each pet holds and shows it as a rig on the pet's sprite. setHeld stores or drops
 * the thing and, if the pet has an actor, calls applyHeld, which builds the rig anew and starts
 * its motion record. From then on tickCarry derives the pet's velocity and acceleration from its
 * positions, hands them to the rig and rocks the sprite. A thing can be stored for a pet without
 * an actor; tickCarry then does nothing for that pet until applyHeld has run.
 */
#include "stage/held/HeldStage.hpp"

#include "render/pet/PetArtwork.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/types/PetSize.hpp"

#include <QColor>
#include <cmath>
#include <numbers>
#include <random>

namespace kobble::stage {

namespace {

// Must match the name CarryRig gives its root node, or applyHeld would leave the old rig on the
// sprite beside the new one.
constexpr std::string_view nodeName = "heldItem";
constexpr double movingSpeed = 3;  // points per second
constexpr double rockAngle = 0.055; // radians
constexpr double rockHertz = 1.8;
// The share of each new reading that is taken over: from rest, two readings of 100 give 35, then
// 57.75.
constexpr double accelerationSmoothing = 0.35;
constexpr double tagInset = 4;

// The engine is shared, so copies of the returned function go on with one sequence instead of
// repeating the same draws.
std::function<double()> systemUniform() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
}

} // namespace

const HeldProp* HeldStage::prop(const core::Uuid& pet) const {
    const auto found = props_.find(pet);
    return found == props_.end() ? nullptr : &found->second;
}

std::optional<HeldWeight> HeldStage::heldWeight(const core::Uuid& pet) const {
    const HeldProp* held = prop(pet);
    if (!held) return std::nullopt;
    return held->weight;
}

void HeldStage::setHeld(const core::Uuid& pet, const std::optional<HeldProp>& prop) {
    if (prop) {
        props_[pet] = *prop;
    } else {
        props_.erase(pet);
        motion_.erase(pet);
        rigs_.erase(pet);
        if (posts) posts->forget(pet);
    }
    if (auto* actor = parts_.controller.actor(pet)) {
        applyHeld(*actor);
        parts_.hooks.motion().scheduleWorld(true); // the next frame shows it, however still the stage was
    }
}

void HeldStage::setHeldStrain(const core::Uuid& pet, double strain) {
    const auto found = props_.find(pet);
    if (found == props_.end()) return;
    // Clamping would let NaN through, so it counts as full strain here. The rig picks the value up
    // on the next tick without being rebuilt.
    found->second.strain = std::isnan(strain) ? 1.0 : std::clamp(strain, 0.0, 1.0);
}

void HeldStage::applyHeld(PetActor& actor) {
    while (const auto old = actor.sprite->childNamed(nodeName)) old->removeFromParent();
    const auto* held = prop(actor.pet.id);
    actor.isHolding = held != nullptr;
    if (!held) {
        rigs_.erase(actor.pet.id);
        return;
    }
    // Has to come before the rig is made: its constructor already draws numbers through
    // RigSurroundings, and calling an empty std::function throws.
    if (!random) random = systemUniform();
    const double size = points(parts_.controller.settings().petSize);
    QColor fur(QString::fromStdString(actor.pet.look.fur));
    if (!fur.isValid()) fur = QColor("#C8A27A");
    auto rig = std::make_unique<CarryRig>(*held, held->style, size,
                                          render::PetArtwork::headTopHeight(actor.pet.kind, size), fur,
                                          std::make_unique<RigSurroundings>(*this));
    // What the user gave a pet to hold is theirs, not a moment to share.
    parts_.hooks.moments().keepOutOfReplays(rig->root());
    actor.sprite->addChild(rig->root());
    rigs_[actor.pet.id] = std::move(rig);
    // Starting from the present x keeps the first tick from reading the pet's whole distance from
    // 0 as one step.
    motion_[actor.pet.id] = Motion{.lastX = actor.position.x()};
    if (actor.pose() == core::Pose::walk || actor.pose() == core::Pose::run)
        actor.setPose(core::Pose::sit, parts_.clock.now());
}

std::string HeldStage::heldTag(const core::Uuid& pet) const {
    const auto* held = prop(pet);
    return held ? held->tag : std::string();
}

void HeldStage::tickCarry(PetActor& actor, double dt) {
    // No pet carries anything: nothing rocks, nothing to look up.
    if (motion_.empty()) return;
    const auto found = motion_.find(actor.pet.id);
    const auto rig = rigs_.find(actor.pet.id);
    // Written as a negation so that a NaN dt is turned away too; the divisions below need a
    // positive one.
    if (found == motion_.end() || rig == rigs_.end() || !(dt > 0)) return;
    auto& motion = found->second;
    const double x = actor.position.x();
    // From rest, a step of 1 point in 0.02 s is a velocity of 50 and a raw acceleration of 2500,
    // of which 875 reaches the rig after smoothing.
    const double velocity = (x - motion.lastX) / dt;
    const bool moving = std::holds_alternative<mode::Walking>(actor.mode) && std::abs(velocity) > movingSpeed;
    const double raw = (velocity - motion.velocity) / dt;
    const double acceleration = motion.acceleration + accelerationSmoothing * (raw - motion.acceleration);
    const auto* held = prop(actor.pet.id);
    const double factor = walkFactor(held ? held->weight : HeldWeight::medium);

    // The tag stays on the display, below its top panels: the display's area in the sprite's points.
    const auto display = std::ranges::find(parts_.controller.displays(), actor.display, &DisplayInfo::id);
    if (display != parts_.controller.displays().end()) {
        const QPointF at = actor.sprite->position();
        const QRectF& frame = display->frame;
        // With y growing upwards, the smaller value is the lower edge, so the tag stays under
        // whichever limit comes first.
        const double top = std::min(frame.bottom() - display->safeTop, display->visibleFrame.bottom());
        // On a display 1000 points wide with the sprite at x 300, this runs from -296 to 696.
        rig->second->tagArea = QRectF(tagInset - at.x(), -at.y(), frame.width() - 2 * tagInset,
                                      top - frame.top() - tagInset);
    }
    rig->second->update(dt, acceleration, moving, factor, held ? held->strain : 0,
                        parts_.controller.reduceMotion);

    if (moving && !parts_.controller.reduceMotion) {
        motion.rock += dt * 2 * std::numbers::pi * rockHertz * factor;
        actor.sprite->setRotation(rockAngle * std::sin(motion.rock));
        motion.rocking = true;
    } else {
        // Straightens the sprite once, when the rocking ends, and leaves a tumbling pet's rotation
        // alone.
        if (motion.rocking && actor.tumble == 0) actor.sprite->setRotation(0);
        motion.rocking = false;
    }
    motion.lastX = x;
    motion.velocity = velocity;
    motion.acceleration = acceleration;
}

} // namespace kobble::stage
