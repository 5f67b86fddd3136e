// How a visitor's body moves from frame to frame: its pace, its goal among its packmates, its
// landings and falls, and its leaps.
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/opps/OppStaging.hpp"
#include "stage/opps/OppVisitors.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using Phase = OppRun::Phase;
using render::OppPose;

constexpr double tripImpact = 480;
constexpr double tripChance = 0.3;
constexpr double tumbleSeconds = 0.9;
constexpr double heldBeforeLeap = 1.6; // seconds held up behind a packmate before leaping over it

} // namespace

// The order decides: a pace set by a trick wins over phase and pose, and a fleeing visitor sprints
// whatever its pose. A leaving one never creeps: in the stalking pose it prowls, where in other
// phases it would creep.
OppPace OppStaging::oppPace(const OppRun& run) const {
    if (run.pace) return *run.pace;
    if (run.phase == Phase::fleeing) return OppPace::sprint;
    if (run.phase == Phase::leaving) return run.pose == OppPose::run ? OppPace::sprint : OppPace::prowl;
    if (run.pose == OppPose::run) return OppPace::sprint;
    return run.pose == OppPose::stalk ? OppPace::creep : OppPace::prowl;
}

// The ground is checked before the step and the landing after it. The body is what moves:
// run.position and run.facingLeft are only copies taken after each step, so a lasting change of
// place must be made in the body.
void OppStaging::moveOpp(OppRun& run, core::Date now, double dt) {
    if (run.disguised()) return;
    OppBody& body = run.body;
    const bool reduced = parts_.controller.reduceMotion;
    if (body.onGround() && body.surfaceID) {
        const Surface* surface = parts_.controller.surfaceByID(*body.surfaceID);
        if (!surface) {
            dropOpp(run);
        } else {
            // The height is taken from the surface anew each frame, so a visitor on a window
            // follows it up and down. Only a window top is checked for its ends, with 2 units to
            // spare.
            body.y = surface->y;
            if (surface->kind == Surface::Kind::windowTop &&
                (body.x < surface->minX - 2 || body.x > surface->maxX + 2))
                dropOpp(run);
        }
    }
    // Both states are noted before the step, so that a landing shows as a change between two
    // frames and touchdown runs once for it.
    const bool wasFlying = body.is<OppBody::Air>() || body.is<OppBody::Climbing>();
    const bool wasSkidding = body.skidding;
    if (!reduced || run.phase != Phase::approaching) {
        const auto [goal, arrive] = spacedGoal(run, now);
        body.step(dt, run.clock, goal, oppPace(run), arrive);
    } else {
        // With reduced motion an approaching visitor already stands at its goal, so the body gets
        // a step of no length and no goal. In later phases it moves as usual.
        body.step(0, run.clock, std::nullopt, OppPace::prowl, true);
    }
    run.position = QPointF(body.x, body.y);
    run.facingLeft = body.facingLeft;

    const bool flying = body.is<OppBody::Air>() || body.is<OppBody::Climbing>();
    if (wasFlying && !flying && !reduced) touchdown(run);
    if (!reduced) {
        // Skids and sprints share lastDust, so a puff from one also holds back the other: skids
        // wait 0.08 seconds, sprints 0.28. The frame in which a skid ends gives no sprint dust.
        if (body.skidding && now.since(run.lastDust) > 0.08) {
            run.lastDust = now;
            dust(run, 0.55, false);
        } else if (!wasSkidding && body.pace == OppPace::sprint && body.onGround() &&
                   std::abs(body.vx) > body.profile.sprint * body.scale * 0.6 &&
                   now.since(run.lastDust) > 0.28) {
            run.lastDust = now;
            dust(run, 0.4, true);
        }
    }
    run.squash = run.squash.springBack(dt);
}

// The thump of a landing: a squash, dust, a sound, and now and then a heavy animal trips.
void OppStaging::touchdown(OppRun& run) {
    OppBody& body = run.body;
    // A harder landing flattens more: an impact of 360 gives 0.1 + 0.08 = 0.18, and from 792 on it
    // stays at 0.3. The negative sign is what makes it flat rather than tall.
    run.squash = {.amount = -std::min(body.impact / 3600 + 0.08, 0.3)};
    dust(run, 1, false);
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::boop});
    const bool heavy = body.profile.mover == OppMover::charger || body.profile.mover == OppMover::lunger;
    if (body.impact <= tripImpact || !heavy) return;
    // It does not trip beside a visible pet that is no outsider, within three sizes across and
    // less than one up or down.
    const bool petNear = std::ranges::any_of(parts_.controller.actors(), [&](const auto& entry) {
        const PetActor& pet = *entry.second;
        return !pet.hidden && !pet.isOutsider && pet.display == run.display &&
               std::abs(pet.position.x() - body.x) < 3 * size() &&
               std::abs(pet.position.y() - body.y) < size();
    });
    // The draw comes last, so only a hard landing of a heavy kind with no pet near uses up a
    // random number.
    if (petNear || uniform() >= tripChance) return;
    if (body.is<OppBody::Landing>() || body.onGround()) {
        // The end of the tumble is counted on the run's own clock, the one body.step is given, not
        // on the date.
        body.motion = OppBody::Tumbling{run.clock + tumbleSeconds};
        body.skidding = false;
        dust(run, 1.4, false);
    }
}

void OppStaging::dropOpp(OppRun& run) {
    OppBody& body = run.body;
    if (!body.onGround() || parts_.controller.reduceMotion) return;
    const auto below = parts_.world.landingSurface(body.x, body.y - 1, -100000);
    if (!below) return;
    // It lands at least 6 in from either end: on a surface from 100 to 300, a body at 98 comes
    // down at 106. On a narrow surface those two limits would meet or cross, which std::clamp does
    // not allow, so the middle is taken.
    const double x = below->width() > 12 ? std::clamp(body.x, below->minX + 6, below->maxX - 6)
                                         : (below->minX + below->maxX) / 2;
    body.drop(QPointF(x, below->y), below->id, run.clock);
}

// Returns the run's own goal unless a packmate ahead on the same surface is in the way; then the
// goal is a spot short of that mate, with a stop there. Multiplying by dir lets the same
// comparisons serve both directions.
std::pair<double, bool> OppStaging::spacedGoal(OppRun& run, core::Date at) {
    if (!run.scare || !run.body.onGround()) return {run.targetX, run.arriveStop};
    const double S = size();
    const double dir = run.targetX >= run.body.x ? 1 : -1;
    std::optional<double> hold;
    const OppRun* holder = nullptr;
    double holderGap = 0;
    for (const OppRun* mate : visitors_.oppsOf(*run.scare)) {
        if (mate == &run || mate->display != run.display || mate->body.surfaceID != run.body.surfaceID ||
            mate->body.is<OppBody::Air>() || mate->body.is<OppBody::Climbing>() || mate->disguised() ||
            (mate->body.x - run.body.x) * dir <= 0)
            continue;
        // With both sprites 100 wide and a size of 60, the gap is 68 + 9 = 77. Heading right to
        // 500 behind a mate at 540, it is held at 463; behind a mate at 600 the spot would be 523,
        // past its goal, so that mate does not hold it.
        const double gap = 0.34 * (mate->sprite->size().width() + run.sprite->size().width()) + 0.15 * S;
        const double spot = mate->body.x - gap * dir;
        if ((run.targetX - spot) * dir <= 0) continue;
        if (!hold || std::abs(spot - run.body.x) < std::abs(*hold - run.body.x)) {
            hold = spot;
            holder = mate;
            holderGap = gap;
        }
    }
    if (!hold) {
        run.heldSince.reset();
        return {run.targetX, run.arriveStop};
    }
    // Held up behind a packmate that stopped or turns back: after a while it leaps over one that
    // turns back, and waits behind one that only stopped.
    const bool headingBack = (holder->targetX - holder->body.x) * dir < -4;
    const bool stopped = std::abs(holder->body.vx) < 8;
    // The wait counts only while it is within half a size of its spot and the mate blocks it. A
    // break in either clears the time, so the wait has to be unbroken.
    if (std::abs(run.body.x - *hold) > S / 2 || (!headingBack && !stopped)) {
        run.heldSince.reset();
        return {*hold, true};
    }
    if (!run.heldSince) run.heldSince = at;
    const Surface* ground = run.body.surfaceID ? parts_.controller.surfaceByID(*run.body.surfaceID) : nullptr;
    // Time spent behind a mate that had merely stopped counts too, so the leap can come at once
    // when that mate then turns back.
    if (at.since(*run.heldSince) > heldBeforeLeap && headingBack && ground) {
        // Cleared before the attempt, so a leap that is refused is tried again only after another
        // full wait.
        run.heldSince.reset();
        const QPointF land(ground->clamp(holder->body.x + dir * 1.1 * holderGap, 0.4 * S), ground->y);
        if (startOppLeap(run, land, *ground))
            parts_.controller.reports.send(report::Sound{audio::SoundEffect::whoosh});
    }
    return {*hold, true};
}

// A refusal returns before anything is changed, so the caller can carry on with the run as it was.
bool OppStaging::startOppLeap(OppRun& run, QPointF land, const Surface& onto) {
    OppBody& body = run.body;
    const double S = size();
    const QPointF from(body.x, body.y);
    if (!body.onGround() || !body.canLeap(from, land, S)) return false;
    const double rise = land.y() > body.y ? 0.55 : 0.3;
    // The top lies above the higher of the two ends. A level leap of 200 at a size of 60 rises 18
    // + 16 = 34, and the share that grows with distance stops at 70.
    const double apex = std::max(body.y, land.y()) + S * rise +
                        std::min(0.08 * std::hypot(land.x() - body.x, land.y() - body.y), 70.0);
    // The longest time wins, so a long flat leap does not cross faster than acrossSpeed and a tiny
    // one still takes 0.3 seconds.
    const double duration = std::max({OppBody::flightTime(body.y, apex, land.y()),
                                      std::abs(land.x() - body.x) / OppBody::acrossSpeed, 0.3});
    // A visitor already running springs off after a shorter crouch.
    const bool running = std::abs(body.vx) > body.profile.prowl * body.scale * 1.2;
    const double leapsAt = run.clock + body.profile.windup * (running ? 0.3 : 1.0);
    body.facingLeft = body.x > land.x();
    // The crouch carries the whole leap with it, and both hold the same start time, so the flight
    // begins just as the crouch ends.
    body.motion = OppBody::Windup{leapsAt, OppLeap{from, land, leapsAt, duration, onto.id}};
    return true;
}

} // namespace kobble::stage
