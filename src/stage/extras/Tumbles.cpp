/*
 * Plays edge and landing comedy by changing the actor's mode, pose and velocity, with its timings
 * and outcomes drawn from the world's random source. A soft landing near a window's own edge may
 * enter Teetering; when that time is up, stepTeeter either hangs the pet from the edge or walks it
 * back. From hanging, rescue hops it up again and letGoOfEdge turns it into a falling pet. No
 * state is kept here between calls: what a later step needs travels in the actor's mode.
 */
#include "stage/extras/Tumbles.hpp"

#include "scene/graph/Action.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <utility>

namespace kobble::stage {

namespace {

constexpr const char* dustColour = "#C9C3D3";
constexpr double stepBackSpeed = 120; // points per second

} // namespace

// Asked anew at each use, so reaches and margins follow a change of the pets' size.
double Tumbles::size() const {
    return parts_.controller.pointSize();
}

void Tumbles::speak(const PetActor& actor, const char* key) {
    parts_.controller.reports.send(report::Speak{actor.pet.id, brain::LineRequest{.key = key}});
}

void Tumbles::startTeeter(PetActor& actor, double outward) {
    const core::Date now = parts_.clock.now();
    actor.face(actor.position.x() + 10 * outward);
    const core::Date until = now.adding(parts_.random.uniform(1.1, 1.6));
    // The outcome is drawn at the start and stored in the mode, so it can still be overruled
    // before the wobble ends, as the teeter debug verb does.
    const bool fallsOff = parts_.random.chance(0.45);
    actor.mode = mode::Teetering{until, outward, fallsOff};
    actor.setPose(core::Pose::teeter, now);
    if (parts_.random.chance(0.5)) speak(actor, "edge.teeter");
    parts_.hooks.motion().scheduleWorld(true);
}

void Tumbles::stepTeeter(PetActor& actor, const mode::Teetering& teeter, core::Date now) {
    if (now < teeter.until) return;
    const auto surface = parts_.controller.surface(actor);
    // Slipping needs a surface to hang from; if the window has gone meanwhile, even a pet due to
    // fall goes to stepBack, which copes without one.
    if (teeter.fallsOff && surface) return slip(actor, *surface, teeter.outward, now);
    stepBack(actor, teeter.outward);
}

void Tumbles::slip(PetActor& actor, const Surface& surface, double outward, core::Date now) {
    const QPointF anchor(outward > 0 ? surface.maxX : surface.minX, surface.y);
    const core::Date until = now.adding(parts_.random.uniform(2.5, 4.5));
    actor.mode = mode::EdgeHanging{anchor, outward, until, parts_.random.chance(0.7)};
    actor.setPose(core::Pose::hang, now);
    parts_.controller.emote(actor.pet.id, core::Mood::sad, 6);
    speak(actor, "edge.scared");
}

void Tumbles::stepBack(PetActor& actor, double outward) {
    actor.setPose(core::Pose::sit, parts_.clock.now());
    const auto surface = parts_.controller.surface(actor);
    if (!surface) return parts_.world.arrived(actor);
    // With size 100 on a top from 0 to 500, a pet at 497 facing right aims for 407, within the
    // limits 35 and 465. A top no wider than 70 gives its middle instead; this test also keeps
    // std::clamp from getting a lower bound above its upper one, which is undefined.
    const double margin = 0.35 * size();
    const double x = surface->width() > 2 * margin
                         ? std::clamp(actor.position.x() - 0.9 * size() * outward, surface->minX + margin,
                                      surface->maxX - margin)
                         : (surface->minX + surface->maxX) / 2;
    parts_.world.walk(actor, x, stepBackSpeed);
}

void Tumbles::letGoOfEdge(PetActor& actor, double outward) {
    actor.sprite->setRotation(0);
    actor.mode = mode::Falling{};
    actor.velocity = {40 * outward, 0};
    // The pet must stop belonging to the window top, or it would still count as standing there
    // while it falls.
    actor.surfaceID.reset();
    actor.windowOffset.reset();
    actor.setPose(core::Pose::grabbed, parts_.clock.now());
}

void Tumbles::rescue(PetActor& actor) {
    const auto* hang = std::get_if<mode::EdgeHanging>(&actor.mode);
    if (!hang) return;
    const auto surface = parts_.controller.surface(actor);
    if (!surface) return;
    // `hang` points into actor.mode, so the target is worked out before the hop, which may replace
    // the mode.
    const double x = hang->anchor.x() - 0.8 * size() * hang->outward;
    actor.sprite->setRotation(0);
    parts_.controller.emote(actor.pet.id, core::Mood::love, 4);
    speak(actor, "edge.rescued");
    parts_.hooks.bubbles().effect(actor.pet.id, brain::StageEffect::hearts);
    parts_.world.hop(actor, *surface, x);
}

bool Tumbles::landed(PetActor& actor, const Surface& surface, double impact, double rawX, core::Date now) {
    if (impact >= hardImpact) {
        landHard(actor, now);
    } else {
        const double reach = edgeReach * size();
        // With size 100 the reach is 28: on a top from 0 to 500, a rawX of 480 gives side 1 and
        // 472 gives 0. A rawX beyond an end counts as that end, and the left wins where both are
        // in reach.
        const double side = rawX - surface.minX < reach ? -1 : surface.maxX - rawX < reach ? 1 : 0;
        if (side == 0 || !surface.isWindowEdge(side) || parts_.random.chance(0.25)) return false;
        actor.position.setX(side > 0 ? surface.maxX - 3 : surface.minX + 3);
        actor.sprite->squash(0.15);
        startTeeter(actor, side);
    }
    // Emptied before it is called, so it runs once and may itself set a new `arrive`. On the false
    // return above it stays in place for the caller.
    if (auto then = std::exchange(actor.arrive, nullptr)) then();
    return true;
}

void Tumbles::landHard(PetActor& actor, core::Date now) {
    using scene::Action;
    actor.sprite->removeAction("squash");
    actor.sprite->run(
        Action::sequence({Action::scaleTo(1.3, 0.62, 0.05), Action::wait(0.08), Action::scaleTo(1, 1, 0.18)}),
        "squash");
    parts_.world.puff(actor, actor.position, 1.4 * size(), dustColour);
    actor.mode = mode::Dizzy{now.adding(parts_.random.uniform(1.8, 2.6))};
    actor.setPose(core::Pose::dizzy, now);
    // Later than the longest dizziness of 2.6 seconds, so the pet has a pause before its next
    // behaviour.
    actor.nextBehavior = now.adding(4);
    if (parts_.random.chance(0.6)) speak(actor, "land.hard");
}

} // namespace kobble::stage
