/*
 * Runs the legs of a chase on one surface: the sprint, and the juke when the runner is cornered.
 * `sprintLeg` sets runner, chaser and followers off toward the same point and hands over to
 * `watchLeg`. With too little room ahead the runner flees to another surface, is closed in on, or
 * jukes, where `goOver` polls until the chaser is near enough to hop over. Most of these paths
 * come back to `leg`, which starts the next one.
 */
#include "stage/actors/PetActor.hpp"
#include "stage/chases/ChaseRules.hpp"
#include "stage/chases/StageChasesLive.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

constexpr double runStartSpeed = 125; // points per second: slower pets walk their leg
constexpr double jukeWait = 0.04;
// 40 polls of 0.04 seconds make 1.6 seconds, the same time `juke` stalls the runner. Change them
// together.
constexpr int jukePolls = 40;

} // namespace

// A pet already in its run pose only gets the new target and speed, so its stride goes on. Any
// other starts from a standstill, and if fast enough it changes to the run pose with a kick of
// dust.
void StageChasesLive::runningStart(PetActor& pet, double x, double speed) {
    if (pet.pose() == core::Pose::run) return parts_.world.walk(pet, x, speed);
    pet.speed = 0;
    pet.mode = mode::Idle{};
    parts_.world.walk(pet, x, speed);
    if (speed < runStartSpeed || parts_.controller.reduceMotion) return;
    pet.setPose(core::Pose::run, now());
    pet.runAge = 0;
    pet.sprite->showFrame(5);
    parts_.world.kickDust(pet, true);
}

void StageChasesLive::stall(PetActor& pet, double seconds) {
    // A pet that is not walking has nothing to pause and is left as it is.
    if (std::holds_alternative<mode::Walking>(pet.mode)) pet.stalledUntil = now().adding(seconds);
}

void StageChasesLive::sprintLeg(Leg leg) {
    auto& [chaser, runner, run] = leg;
    const auto surface = surfaceOf(runner);
    if (!surface) return this->leg(leg);
    const double l = size();
    const double x = runner.position.x();
    const double dir = x >= chaser.position.x() ? 1 : -1;
    const Ids ids = idsOf(leg);
    const double room = dir > 0 ? surface->maxX - x : x - surface->minX;
    // With a size of 80, less than 120 points ahead counts as cornered.
    if (room < 1.5 * l) {
        // Cornered: off to a nearby surface, or round the chaser.
        if (const auto escape = surfaces_.escapeSurface(runner, chaser)) {
            parts_.world.go(runner, escape->surface, escape->x, runnerPace(leg),
                            then(ids, [ids](StageChasesLive& self, Leg leg) {
                                self.regroup(ids, 8);
                                self.leg(leg);
                            }));
            return;
        }
        // A determined chase ends the leg by closing in, so its runner does not get to juke.
        if (run.determined) return closeIn(ids, 12);
        return juke(leg);
    }
    const double d = parts_.random.uniform(5, 9) * l;
    // Runs 5 to 9 sizes but stops half a size before the edge: from 1000 with a draw of 560,
    // `maxX` 1400 and a size of 80, the target is 1360 and not 1560.
    const double target = dir > 0 ? std::min(x + d, surface->maxX - 0.5 * l) : std::max(x - d, surface->minX + 0.5 * l);
    runningStart(runner, target, runnerPace(leg));
    if (chaser.surfaceID == runner.surfaceID) {
        runningStart(chaser, target, chaserPace(leg, chaser));
        // Set after the start of the run. The gap is wider for a determined chaser, 60 points
        // against 24 at a size of 80.
        chaser.pursuit = PetActor::Pursuit{runner.pet.id, (run.determined ? 0.75 : 0.3) * l};
    } else {
        // A chaser on another surface first has to get over, and aims one size behind where the
        // runner set off.
        parts_.world.go(chaser, *surface, surface->clamp(x - dir * l, 0.4 * l), chaserPace(leg, chaser));
    }
    for (std::size_t i = 0; i < run.followers.size(); ++i) {
        PetActor* follower = parts_.controller.actor(run.followers[i]);
        if (!follower || follower->hidden || follower->isAirborne()) continue;
        if (follower->surfaceID != runner.surfaceID) {
            regroup(ids, 8); // the ones after it keep their course this leg
            break;
        }
        // Each place further back is 12 points per second slower, which spreads the group out
        // along with the growing gaps.
        runningStart(*follower, target, chaserPace(leg, *follower) - 12.0 * static_cast<double>(i));
        follower->pursuit = PetActor::Pursuit{runner.pet.id, ChaseRules::followerGap(static_cast<int>(i) + 1) * l};
    }
    later(0.12, [ids](StageChasesLive& self) { self.watchLeg(ids); });
}

// The runner gets past a chaser that has it cornered. Near and on the same surface it waits and
// hops over; otherwise it walks to a point two sizes beyond the chaser.
void StageChasesLive::juke(Leg leg) {
    auto& [chaser, runner, run] = leg;
    const auto surface = surfaceOf(runner);
    if (!surface) return this->leg(leg);
    const double l = size();
    const double x = runner.position.x();
    const double chaserX = chaser.position.x();
    const double dir = x >= chaserX ? 1 : -1;
    const bool together = sameSurface(chaser, runner);
    const Ids ids = idsOf(leg);
    say(runner.pet.id, "chase.juke");
    chaser.pursuit.reset();
    if (together && std::abs(chaserX - x) < 4 * l) {
        // Waits for the chaser, then hops over it.
        stall(runner, 1.6);
        later(jukeWait, [ids, dir](StageChasesLive& self) { self.goOver(ids, dir, jukePolls); });
    } else {
        parts_.world.walk(runner, surface->clamp(chaserX - 2 * dir * l, 0.4 * l), runnerPace(leg),
                          then(ids, [](StageChasesLive& self, Leg leg) { self.leg(leg); }));
    }
    if (!together) return;
    // Reaches past the runner's own spot, so the chaser shoots by beneath the hop: a runner at 500
    // with `dir` 1 and a size of 80 gives 628, clamped to the surface.
    const double lunge = surface->clamp(x + 1.6 * dir * l, 0.35 * l);
    // Keeps the speed it already has if that is higher, so the lunge does not begin with a
    // slowdown.
    parts_.world.walk(chaser, lunge, std::max(chaser.speed, chaserPace(leg, chaser)),
                      then(ids, [](StageChasesLive& self, Leg leg) {
                          self.say(leg.chaser.pet.id, "chase.overshoot");
                          self.parts_.world.kickDust(leg.chaser, false);
                      }));
}

// Calls itself again with one poll less until the hop is due. It stops quietly if the chase is
// over or the runner is hidden.
void StageChasesLive::goOver(const Ids& ids, double dir, int polls) {
    auto leg = current(ids);
    if (!leg || leg->runner.hidden) return;
    auto& [chaser, runner, run] = *leg;
    const double l = size();
    const auto surface = surfaceOf(runner);
    const bool close = std::abs(chaser.position.x() - runner.position.x()) < 1.5 * l;
    // Hops when the chaser is within 1.5 sizes, but also when it has left the surface or the polls
    // are used up, so the wait has an end.
    if (close || !sameSurface(chaser, runner) || polls < 1 || !surface) {
        if (!surface) return;
        // Lifts the stall from `juke` before the hop.
        runner.stalledUntil = core::Date{};
        // Lands two sizes behind the chaser: with the chaser at 460, `dir` 1 and a size of 80 that
        // is 300.
        parts_.world.hop(runner, *surface, surface->clamp(chaser.position.x() - 2 * dir * l, 0.4 * l),
                         then(ids, [](StageChasesLive& self, Leg leg) { self.leg(leg); }));
        return;
    }
    later(jukeWait, [ids, dir, polls](StageChasesLive& self) { self.goOver(ids, dir, polls - 1); });
}

} // namespace kobble::stage
