/*
 * Plays a handover as a chain of callbacks: check, walk, face, sit, fly, answer. passHeld sends
 * the taker to a meeting spot, its arrival starts flyHeld, and the end of the flight reports
 * success, while a timer started beforehand reports failure if it fires first. Both paths share
 * one flag, and whichever sets it first gives the answer. The giver is kept by id and looked up
 * again after each wait, since it may have gone, and the stage is touched only while the alive
 * token holds.
 */
#include "stage/held/HeldPassing.hpp"

#include "brain/mind/StageEffect.hpp"
#include "render/pet/PetArtwork.hpp"
#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/held/DrawnFrame.hpp"
#include "stage/held/carry/HeldArt.hpp"
#include "stage/held/HeldStage.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageSurprises.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <utility>

namespace kobble::stage {

namespace {

constexpr double tossZ = 40;

// Moves a node along the quadratic curve from `from` over `control` to `to`, easing in and out.
scene::Action toss(QPointF from, QPointF control, QPointF to, double seconds) {
    return scene::Action::custom(seconds, [from, control, to, seconds](scene::Node& node, double elapsed) {
        // The clamp makes a late last step end exactly at `to` instead of running past it.
        const double t = scene::curved(scene::TimingCurve::easeInEaseOut, std::clamp(elapsed / seconds, 0.0, 1.0));
        const double u = 1 - t;
        // Halfway, at t = 0.5, the node is at a quarter of `from`, half of `control` and a quarter
        // of `to`.
        node.setPosition(u * u * from + 2 * u * t * control + t * t * to);
    });
}

} // namespace

bool HeldPassing::canTake(const core::Uuid& taker, const core::Uuid& giver) const {
    const PetActor* to = parts_.controller.actor(taker);
    const PetActor* from = parts_.controller.actor(giver);
    if (!to || !from || to->display != from->display) return false;
    if (to->hidden || from->hidden || parts_.controller.isHidden()) return false;
    // The taker must have free hands and stand on a surface. Whether the giver holds anything is
    // not asked here; passHeld checks that itself.
    if (to->isHolding || !to->surfaceID || parts_.hooks.surprises().surpriseRunning()) return false;
    return isSettled(to->mode); // sitting, walking, napping, looking or idle
}

double HeldPassing::meetingSpot(double giverX, double takerX, double minX, double maxX, double size) {
    // A floor this narrow has no room for both margins of 0.8 sizes, and the clamp below would get
    // its bounds in the wrong order.
    if (maxX - minX <= 1.6 * size) return (minX + maxX) / 2;
    // With size 100, a giver at 500 and a taker at 200, the spot is 385. On a floor starting at
    // 350 it is pushed in to 430.
    const double x = giverX + (takerX < giverX ? -1.15 : 1.15) * size;
    return std::clamp(x, minX + 0.8 * size, maxX - 0.8 * size);
}

void HeldPassing::passHeld(const core::Uuid& giver, const core::Uuid& taker, std::function<void(bool)> done) {
    PetActor* from = parts_.controller.actor(giver);
    PetActor* to = parts_.controller.actor(taker);
    const HeldProp* held = held_.prop(giver);
    const auto floor = from ? parts_.controller.floor(from->display) : std::nullopt;
    // A refusal is answered before either pet's behaviour is changed.
    if (!canTake(taker, giver) || !from || !to || !held || !floor) return done(false);
    const HeldProp copy = *held; // what flies, whatever the giver holds by then
    // Shared by the time-out and the landing, so that exactly one answer is given.
    auto finished = std::make_shared<bool>(false);
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    const double s = parts_.controller.pointSize();
    const double x = meetingSpot(from->position.x(), to->position.x(), floor->minX, floor->maxX, s);
    const core::Date now = parts_.clock.now();
    // The hold-off of 30 seconds outlasts the time-out of 25, so neither pet's next choice falls
    // due before the handover is decided.
    to->nextBehavior = now.adding(holdOff);
    from->nextBehavior = now.adding(holdOff);

    // Set before the walk begins, so an answer comes even when the taker never arrives.
    parts_.clock.after(timeout, [this, alive = later_.alive(), finished, answer, giver, taker] {
        // Tests and sets the flag in one step; once a landing has been reported, the timer does
        // nothing.
        if (std::exchange(*finished, true)) return;
        if (alive) {
            if (PetActor* actor = parts_.controller.actor(taker))
                actor->nextBehavior = parts_.clock.now(); // free to choose at once
            // A toss cut short (its scene gone) leaves the giver holding what it showed.
            if (const CarryRig* rig = held_.rig(giver)) rig->root()->setHidden(false);
        }
        (*answer)(false);
    });
    const auto arrived = [this, alive = later_.alive(), finished, answer, giver, copy](PetActor& actor) {
        PetActor* from = alive ? parts_.controller.actor(giver) : nullptr;
        // A giver that let go meanwhile leaves the failure to the time-out.
        if (!from || *finished || !held_.prop(giver)) return;
        actor.face(from->position.x());
        from->face(actor.position.x());
        actor.mode = mode::Sitting{parts_.clock.now().adding(takerSits)};
        actor.setPose(core::Pose::sit, parts_.clock.now());
        // flyHeld calls back at once when there is nothing to animate, and that counts as a
        // landing too.
        flyHeld(copy, *from, actor, [this, alive, finished, answer, giver] {
            if (std::exchange(*finished, true)) return;
            if (alive) parts_.hooks.bubbles().effect(giver, brain::StageEffect::sparkle);
            (*answer)(true);
        });
    };
    parts_.world.go(*to, *floor, x, std::nullopt, parts_.world.withPet(taker, arrived));
}

void HeldPassing::flyHeld(const HeldProp& prop, const PetActor& giver, const PetActor& taker,
                          std::function<void()> done) {
    const CarryRig* rig = held_.rig(giver.pet.id);
    const auto scene = parts_.controller.scene(giver.display);
    // Returns before the rig is hidden, so the giver's item stays visible when no copy flies.
    if (parts_.controller.reduceMotion || !scene || !rig) return done();
    const double s = parts_.controller.pointSize();
    const auto& pose = rig->itemPose();
    // Subtracting pose.y turns its direction round: with a scale of 2, a pose at (70, 80) starts
    // 20 to the right of and 60 above the giver's sprite position.
    const QPointF start = giver.sprite->position() + QPointF((pose.x - 60) * rig->k(), (110 - pose.y) * rig->k());
    const QPointF end =
        taker.sprite->position() + QPointF(0, render::PetArtwork::headTopHeight(taker.pet.kind, s) + 0.04 * s);

    auto picture = HeldArt::picture(prop, s * HeldArt::pictureFactor(prop.weight));
    // The middle of the picture's bottom edge rides the curve (y runs upwards: the bottom is top()).
    const QRectF frame = drawnFrame(*picture);
    const QPointF foot(frame.center().x(), frame.top());
    // The position set is that of the picture's origin, so both ends are shifted by the foot: a
    // start of (100, 50) with the foot at (3, -20) puts the origin at (97, 70).
    const QPointF p0 = start - foot;
    const QPointF p1 = end - foot;
    // The curve does not reach its control point; between ends of equal height it peaks 0.45 sizes
    // above them.
    const QPointF control((p0.x() + p1.x()) / 2, std::max(p0.y(), p1.y()) + 0.9 * s);
    picture->setPosition(p0);
    picture->setZPosition(tossZ);
    parts_.hooks.moments().keepOutOfReplays(picture);
    scene->effects().addChild(picture);
    rig->root()->setHidden(true); // only the flying copy is seen
    parts_.hooks.motion().animateUntil(parts_.clock.now().adding(tossSeconds));
    picture->run(scene::Action::sequence({toss(p0, control, p1, tossSeconds), scene::Action::removeFromParent(),
                                          scene::Action::perform([done = std::move(done)](scene::Node&) { done(); })}));
}

} // namespace kobble::stage
