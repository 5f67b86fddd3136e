// The visitor's way off its own surface in a hunt: a leap onto a surface nearer the victim, a
// window wall climbed when no leap serves, and a leap over a pet standing in its running lane.
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/opps/StageScare.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;

} // namespace

// Steers the visitor from its own surface towards a victim on another one and gets it past pets in
// its lane. chaseAcross tries a leap first, a climb second, and otherwise parks the visitor as
// near below the victim as its surface allows. Until a take-off point or wall foot is reached it
// only writes targetX and arriveStop, so the same choice is made again on the next call. oppLane
// looks ahead along the present surface and stops at a shield or leaps over another pet.
// startOppClimb turns a climb plan into the body's climbing motion.
void StageScare::chaseAcross(OppRun& run, const Surface& own, const Surface& theirs, double victimX,
                             double dt) {
    const double S = size();
    OppBody& body = run.body;
    if (const auto hop = routes_.nextHop(own, theirs, victimX, body)) {
        // Any usable route clears the blocked time, so a later block is timed from its own start.
        run.blockedSince.reset();
        run.arriveStop = false;
        run.targetX = hop->takeoffX;
        // At the take-off point, or run past it at speed this frame.
        const double past = (body.x - hop->takeoffX) * (body.facingLeft ? -1 : 1);
        // The tolerance grows with the distance covered in a frame, so a fast runner can't step
        // over the point. With dt 0.02 and a speed of 600 it is 19.2; at a speed of 200 the floor
        // of 8 applies.
        const bool there = std::abs(body.x - hop->takeoffX) <= std::max(8.0, dt * std::abs(body.vx) * 1.6) ||
                           (past >= 0 && std::abs(body.vx) > 20);
        if (there && staging_.startOppLeap(run, hop->land, hop->onto))
            parts_.controller.reports.send(report::Sound{audio::SoundEffect::whoosh});
        return;
    }
    if (const auto climb = routes_.nextClimb(own, theirs, victimX, body)) {
        run.blockedSince.reset();
        run.arriveStop = true;
        run.targetX = climb->groundX;
        // A climb starts from near standstill, which is why arriveStop is set here but cleared for
        // a leap.
        if (std::abs(body.x - climb->groundX) <= 10 && std::abs(body.vx) < 40) startOppClimb(run, *climb);
        return;
    }
    // Nothing reaches the victim: the visitor waits below it, as near as its own surface lets it.
    run.status = OppHunt::blocked;
    // Only the first blocked frame sets the time; later frames keep it, so it measures the whole
    // wait.
    if (!run.blockedSince) run.blockedSince = now();
    run.arriveStop = true;
    run.targetX = own.clamp(victimX, 0.6 * S);
}

// Returns true when a pet in the lane has decided this frame's movement, by a stop or a leap, and
// false when the lane leaves the run as it was. A body off the ground or at a speed of 30 or less
// is ignored.
bool StageScare::oppLane(OppRun& run, OppScare& scare, core::Date at) {
    const OppBody& body = run.body;
    if (!body.onGround() || std::abs(body.vx) <= 30) return false;
    const double S = size();
    // Braking distance is v²/2a. With S 64, speed 200 and a braking rate of 400 the reach is 60.8
    // + 50 = 110.8. The floor of 1 keeps a zero brake from dividing by zero.
    const double dir = body.vx > 0 ? 1 : -1;
    // The stopping distance and almost a body more.
    const double reach = 0.95 * S + body.vx * body.vx / (2 * std::max(body.profile.brake * body.scale, 1.0));
    PetActor* met = nullptr;
    for (const auto& [id, actor] : parts_.controller.actors()) {
        // Multiplying by dir makes "in front" positive both ways: running left from 300, a pet at
        // 200 is 100 ahead.
        const double ahead = (actor->position.x() - body.x) * dir;
        if (actor->hidden || actor->isOutsider || id == scare.victim || actor->display != run.display ||
            actor->surfaceID != body.surfaceID || OppStaging::unsettled(actor->mode) || ahead <= 0 || ahead >= reach)
            continue;
        if (!met || ahead < (met->position.x() - body.x) * dir) met = actor.get();
    }
    if (!met) return false;
    const double x = met->position.x();
    if (std::ranges::find(scare.shields, met->pet.id) != scare.shields.end()) {
        run.targetX = x - 1.2 * S * dir;
        run.arriveStop = true;
        // A block is counted only out of the chase stage, so meeting the shield again during the
        // standoff still stops the visitor but adds no second block.
        if (std::abs(x - body.x) < 1.5 * S && scare.stage == Stage::chase) {
            ++scare.blocks;
            scare.enter(Stage::standoff, at);
            run.pose = render::OppPose::stalk;
            run.nextRoar = at.adding(0.3);
            staging_.say(met->pet.id, "opp.block");
            parts_.hooks.bubbles().effect(met->pet.id, brain::StageEffect::exclaim);
            parts_.controller.reports.send(report::Sound{audio::SoundEffect::boop});
        }
        return true;
    }
    const Surface* own = body.surfaceID ? parts_.controller.surfaceByID(*body.surfaceID) : nullptr;
    if (!own) return false;
    // The landing is 1.7 S beyond the pet, held 0.4 S inside the surface's ends. With S 64 and a
    // pet at 500, a run to the right lands at 608.8; if the leap is refused, the visitor aims for
    // 423.2 instead.
    if (staging_.startOppLeap(run, QPointF(own->clamp(x + 1.7 * S * dir, 0.4 * S), own->y), *own)) {
        if (!parts_.controller.reduceMotion) met->sprite->squash(0.14);
        parts_.hooks.bubbles().effect(met->pet.id, brain::StageEffect::exclaim);
    } else {
        run.targetX = x - 1.2 * S * dir;
        run.arriveStop = true;
    }
    return true;
}

// Does nothing unless the body stands on the ground, can climb and is below the top of the wall,
// so a stale plan leaves the run unchanged.
void StageScare::startOppClimb(OppRun& run, const ClimbPlan& plan) {
    OppBody& body = run.body;
    const double S = size();
    const double topOfWall = plan.upper.y - 0.2 * S;
    if (!body.onGround() || body.profile.climb <= 0 || body.y >= topOfWall) return;
    const double wallX = plan.edgeX + plan.windowSide * 0.1 * S;
    // The step over the edge takes the longest of a fixed minimum, the flight time for the height
    // and the time to cover the sideways distance.
    const double over = std::max({0.3, OppBody::flightTime(topOfWall, plan.upper.y + 0.2 * S, plan.upper.y),
                                  std::abs(plan.topX - wallX) / OppBody::acrossSpeed});
    body.facingLeft = plan.windowSide > 0;
    body.vx = 0;
    body.motion = OppBody::Climbing{OppClimb{.from = QPointF(body.x, body.y),
                                             .top = QPointF(wallX, topOfWall),
                                             .land = QPointF(plan.topX, plan.upper.y),
                                             .start = run.clock,
                                             .duration = std::max(0.6, (topOfWall - body.y) / (body.profile.climb * body.scale)),
                                             .surface = plan.upper.id,
                                             .wall = -plan.windowSide,
                                             .over = over}};
    // While climbing, the body stands on no surface; the one it is heading for is kept in the
    // climb.
    body.surfaceID.reset();
    run.pace = OppPace::sprint;
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::whoosh});
    if (run.scare) bystanders_.climbBanter(run.scare);
}

} // namespace kobble::stage
