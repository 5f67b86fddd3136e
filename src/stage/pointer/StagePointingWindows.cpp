/*
 * Measures how a window moves under a pet and turns sudden changes into reactions. windowMotion
 * compares velocities between polls and answers Still, Shake or Fling; cling and fling are the
 * matching reactions, and landedFromFling with bonk handle a flight that ends beside another pet.
 * They share state on the actor: ride and shakes carry the measurement, while flungAt marks a
 * flight until the landing consumes it.
 */
#include "content/text/Localization.hpp"
#include "scene/effects/Effects.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/pointer/StagePointing.hpp"
#include "stage/reports/NeighbourReports.hpp"

#include <cmath>

namespace kobble::stage {

namespace {

// Window velocity changes (points per second, between two polls) that make pets cling, and that
// throw them off at once.
constexpr double shakeJerk = 1100;
constexpr double flingJerk = 2600;
constexpr double shakeMemory = 1.6;
constexpr int shakesToFling = 3;
// Polls further apart than this start the measure over.
constexpr double rideGap = 1.0;
// Floor for the time between polls, so two polls almost on top of each other can't inflate the
// speed: 10 points in 5 ms counts as 500 points a second, not 2000.
constexpr double shortestPoll = 0.02;
constexpr double flightMemory = 5;
constexpr double shakeLineGap = 6;
constexpr double clingSeconds = 1.2;
constexpr double wobbleAngle = 0.18;
// A flung pet leaves slightly upwards.
constexpr double launch = 380;
constexpr double flyingSpeed = 600;

} // namespace

void StagePointing::speak(const PetActor& actor, std::string_view key) {
    stage_.reports.send(report::Speak{actor.pet.id, brain::LineRequest{std::string(key), {}}});
}

WindowMotion StagePointing::windowMotion(PetActor& actor, std::optional<WindowID> window, double windowX,
                                         double y, core::Date now) {
    std::erase_if(actor.shakes, [&](core::Date at) { return now.since(at) > shakeMemory; });
    const auto& ride = actor.ride;
    // The new ride starts with zero velocity, so a window already moving at 1200 points a second
    // reads as a jerk of 1200 on the next poll. Shakes already counted stay.
    if (!ride || ride->window != window || now.since(ride->at) >= rideGap) {
        actor.ride = PetActor::Ride{now, window, windowX, y, {}};
        return window_motion::Still{};
    }
    const double dt = std::max(shortestPoll, now.since(ride->at));
    // Copied because `ride` refers to actor.ride, which is overwritten below.
    const QPointF before = ride->velocity;
    const QPointF v((windowX - ride->x) / dt, (y - ride->y) / dt);
    actor.ride = PetActor::Ride{now, window, windowX, y, v};
    if (stage_.reduceMotion) return window_motion::Still{};
    const double jerk = length(v - before);
    // The pet keeps the speed the window had before the change: a window stopped dead from 3000
    // points a second throws it onwards at 3000, which fling then limits.
    if (jerk >= flingJerk) return window_motion::Fling{before};
    if (jerk < shakeJerk) return window_motion::Still{};
    actor.shakes.push_back(now);
    // The shake just added counts, so the third within shakeMemory flings instead of shaking.
    if (std::ssize(actor.shakes) >= shakesToFling) return window_motion::Fling{before};
    return window_motion::Shake{};
}

void StagePointing::cling(PetActor& actor) {
    // A pet still marked as flung must not be put back into a sitting mode.
    if (actor.flungAt) return;
    const auto now = clock_.now();
    actor.setPose(core::Pose::grabbed, now);
    actor.mode = mode::Sitting{now.adding(clingSeconds)};
    if (!stage_.reduceMotion && !actor.sprite->hasAction("wobble")) {
        using scene::Action;
        // The three turns add up to zero, so the sprite ends at the angle it began with.
        actor.sprite->run(
            Action::sequence({Action::rotateBy(wobbleAngle, 0.06), Action::rotateBy(-2 * wobbleAngle, 0.12),
                              Action::rotateBy(wobbleAngle, 0.06)}),
            "wobble");
    }
    if (now.since(actor.lastShakeLine) > shakeLineGap) {
        actor.lastShakeLine = now;
        stage_.emote(actor.pet.id, core::Mood::sad, 2);
        speak(actor, "window.shaken");
    }
}

void StagePointing::fling(PetActor& actor, QPointF velocity) {
    actor.surfaceID.reset();
    actor.windowOffset.reset();
    actor.ride.reset();
    actor.shakes.clear();
    actor.sprite->removeAction("wobble");
    // Removing the wobble midway would leave the sprite tilted.
    actor.sprite->setRotation(0);
    actor.mode = mode::Falling{};
    actor.setPose(core::Pose::grabbed, clock_.now());
    if (stage_.reduceMotion) {
        actor.velocity = {};
        return;
    }
    // With launch added, the vertical speed lies between -220 and 2780. A sideways 500 gives a
    // length of about 628 and counts as flying; 400 gives about 552 and is a slip.
    actor.velocity = {std::clamp(velocity.x(), -2400.0, 2400.0),
                      std::clamp(velocity.y(), -600.0, 2400.0) + launch};
    const bool flying = length(actor.velocity) > flyingSpeed;
    if (flying) actor.flungAt = clock_.now();
    // The window is still there, only moved or shaken: a slow fling slips the pet off it.
    speak(actor, flying ? "window.flung" : "window.slipped");
    hooks_.motion().scheduleWorld(true);
}

bool StagePointing::mayBonk(const PetActor& actor, core::Date now) const {
    // The pet struck must be free to have its mode and pose replaced, as bonk overwrites both.
    if (actor.hidden || !isSettled(actor.mode) || actor.isHolding || actor.isStationed) return false;
    return !actor.pet.simmer || !actor.pet.simmer->isApart(now);
}

PetActor* StagePointing::landedFromFling(PetActor& actor, const Surface& surface, core::Date now) {
    if (!actor.flungAt) return nullptr;
    const core::Date flungAt = *actor.flungAt;
    // Cleared before the age check, so a flight yields at most one bonk and a stale one is
    // forgotten too. StagePointing::release sets the same mark for a fast throw by hand.
    actor.flungAt.reset();
    actor.tumble = 0;
    actor.sprite->setRotation(0);
    if (now.since(flungAt) >= flightMemory) return nullptr;
    const double reach = 0.55 * stage_.pointSize();
    PetActor* nearest = nullptr;
    double nearestDistance = reach;
    for (const auto& [id, other] : stage_.actors()) {
        if (other.get() == &actor || other->surfaceID != surface.id || !mayBonk(*other, now)) continue;
        const double distance = std::abs(other->position.x() - actor.position.x());
        // Strictly less: a pet exactly at `reach` is missed, and of two equally near the first
        // found stays.
        if (distance < nearestDistance) {
            nearest = other.get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

void StagePointing::bonk(PetActor& flung, PetActor& onto, core::Date now) {
    const double w = stage_.pointSize();
    const double side = onto.position.x() <= flung.position.x() ? 1 : -1;
    double x = onto.position.x() + side * 0.6 * w;
    if (const auto surface = stage_.surface(flung)) {
        // Keeps 0.3 w from either end. A surface too narrow for both margins takes the middle,
        // since std::clamp needs its lower bound no higher than its upper.
        x = surface->width() > 0.6 * w ? std::clamp(x, surface->minX + 0.3 * w, surface->maxX - 0.3 * w)
                                       : (surface->minX + surface->maxX) / 2;
    }
    flung.position.setX(x);
    for (PetActor* pet : {&flung, &onto}) {
        pet->mode = mode::Dizzy{now.adding(1.8)};
        pet->setPose(core::Pose::dizzy, now);
        pet->nextBehavior = now.adding(4);
        pet->sprite->squash(0.35);
    }
    // Faced only after the move, because clamping can swap sides: with w 100 on a surface from 0
    // to 200, a pet landing at 190 beside one at 180 aims for 240 and ends at 170.
    flung.face(onto.position.x());
    onto.face(flung.position.x());
    if (const auto scene = stage_.scene(onto.display)) {
        const QPointF middle((flung.position.x() + onto.position.x()) / 2, onto.position.y() + 0.4 * w);
        scene::Effects::puff(stage_.localPoint(middle, onto.display), scene->effects(), 1.2 * w, "#C9C3D3");
        const QPointF label(onto.position.x() - 0.4 * w, onto.position.y() + 0.2 * w);
        scene::Effects::label(content::L("BONK"), stage_.localPoint(label, onto.display), scene->effects(),
                              1.2 * w, "#E5484D", stage_.reduceMotion);
    }
    stage_.reports.send(report::Sound{audio::SoundEffect::boop});
    // Emptied before the call, so the callback runs once and may set a new one.
    if (auto arrive = std::exchange(flung.arrive, nullptr)) arrive();
    // The delayed reactions capture ids and look the actors up again, as either pet may have left
    // by then.
    const core::Uuid flungID = flung.pet.id;
    const core::Uuid ontoID = onto.pet.id;
    stage_.reports.send(report::Bonked{flungID, ontoID});
    hooks_.moments().noteMoment("bonk", {flungID, ontoID}, 3.5);
    const bool friends = stage_.reports.ask(ask::AreFriends{ontoID, flungID});
    stage_.emote(ontoID, friends ? core::Mood::happy : core::Mood::angry, 4);
    stage_.emote(flungID, core::Mood::sad, 3);
    speak(onto, friends ? "bonk.laugh" : "bonk.angry");
    later_.after(1.4, [this, flungID] {
        if (const PetActor* pet = stage_.actor(flungID)) speak(*pet, "bonk.sorry");
    });
    if (friends || !stage_.reports.ask(ask::WouldChase{ontoID, flungID})) return;
    // Later than the 1.8 seconds of dizziness, so the chaser has had time to recover.
    later_.after(2, [this, ontoID, flungID] {
        PetActor* chaser = stage_.actor(ontoID);
        if (chaser && !chaser->hidden && !chaser->chaseToken)
            hooks_.chases().startInstinctChase(*chaser, flungID);
    });
}

} // namespace kobble::stage
