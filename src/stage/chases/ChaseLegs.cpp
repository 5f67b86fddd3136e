/*
 * Runs a chase as a string of legs, each a single move picked from what the surroundings allow. A
 * leg checks whether the chase may go on, asks the planner for a move and starts it; the watch and
 * the landing callbacks then lead to the next leg, until a catch, a getaway or exhaustion ends in
 * finishChase. All legs share one stored run, which holds the move count, the deadline and the
 * forced move. Delayed steps carry ids and look the leg up again, so they do nothing once it can't
 * be found.
 */
#include "stage/actors/PetActor.hpp"
#include "stage/chases/ChasePlanner.hpp"
#include "stage/chases/ChaseRules.hpp"
#include "stage/chases/StageChasesLive.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/world/StageWorld.hpp"

#include <cmath>
#include <string>

namespace kobble::stage {

namespace {

constexpr double watchEvery = 0.12;
constexpr double tiredAt = 0.7; // of the chase's time
constexpr double busyAfterDeadline = 8;

std::string hopsPossible(const ChaseOptions& options) { return options.hops() ? " (hops possible)" : ""; }

} // namespace

double StageChasesLive::runnerPace(const Leg& leg) const {
    return ChaseRules::runnerPace(leg.run.legs, leg.runner.pet.walkSpeed);
}

// `mover` may be a follower too: the leg count and tiredness belong to the whole chase, the
// walking speed to the pet.
double StageChasesLive::chaserPace(const Leg& leg, const PetActor& mover) const {
    return ChaseRules::chaserPace(leg.run.legs, mover.pet.walkSpeed, leg.run.tired);
}

std::optional<Surface> StageChasesLive::surfaceOf(PetActor& pet) {
    return parts_.controller.surface(pet);
}

// Two pets that both lack a surface id compare as equal, so callers still have to ask for the
// surface itself.
bool StageChasesLive::sameSurface(const PetActor& a, const PetActor& b) { return a.surfaceID == b.surfaceID; }

bool StageChasesLive::runChase(PetActor& chaser, PetActor& runner, const ChaseRun& run) {
    // Only the chaser that carries this run's token may start it, and a pet cannot chase itself.
    if (chaser.chaseToken != run.token || &chaser == &runner) return false;
    // The leg refers to the stored copy, not to the argument, so counts and flags changed along
    // the way last from leg to leg. A run with the same token is replaced.
    ChaseRun& kept = active_.insert_or_assign(run.token, run).first->second;
    leg(Leg{chaser, runner, kept});
    return true;
}

void StageChasesLive::leg(Leg leg) {
    auto& [chaser, runner, run] = leg;
    run.chaser = chaser.pet.id;
    run.runner = runner.pet.id;
    if (run.calmed) return finishChase(chaser, runner, false, run.token, true);
    if (chaser.hidden || runner.hidden || !surfaceOf(chaser) || !surfaceOf(runner))
        return finishChase(chaser, runner, false, run.token, false);
    // Past the deadline a determined chase still ends in a catch, through closeIn; any other is
    // given up.
    if (now() >= run.deadline()) {
        if (run.determined) return closeIn(idsOf(leg), 12);
        return giveUp(leg);
    }
    surfaces_.noteSurface(run, runner);
    const ChaseOptions options = surfaces_.options(runner, chaser, &run);
    // The gap is in pet sizes: 320 apart at size 64 is 5. Hops are one fewer than the surfaces
    // visited, as the first is where the chase began, and an empty list gives 0 rather than -1.
    const ChaseSituation situation{
        .legs = run.legs,
        .elapsed = now().since(run.start),
        .gap = std::abs(chaser.position.x() - runner.position.x()) / size(),
        .motion = !parts_.controller.reduceMotion,
        .canLeap = options.leap.has_value(),
        .canClimb = options.climb.has_value(),
        .canGap = options.gap.has_value(),
        .canDrop = options.drop.has_value(),
        .canSlide = options.slide.has_value(),
        .canOffScreen = options.offScreen.has_value(),
        .canBalloons = options.balloons.has_value(),
        .hasHero = options.hero.has_value(),
        .used = run.used,
        .legsHere = run.legsHere,
        .hops = std::max(0, static_cast<int>(run.visited.size()) - 1),
        .determined = run.determined,
    };
    const ChaseMove move = ChasePlanner::next(situation, parts_.random.unit(), run.forced);
    event("chase leg " + std::to_string(run.legs + 1) + " " + std::string(core::enumId(move)) + " on " +
          runner.surfaceID.value_or("-") + " of " + std::to_string(parts_.controller.surfaces().size()) +
          hopsPossible(options));
    // A forced move counts for one leg; the next is planned freely.
    run.forced.reset();
    // Counted before the move starts, because the paces it uses depend on the number of legs.
    ++run.legs;
    run.used.push_back(move);
    if (isDaring(move)) parts_.hooks.moments().noteDaringChase(run.token);
    // Keeps both pets from starting something of their own until 8 s after the deadline.
    chaser.nextBehavior = runner.nextBehavior = run.deadline().adding(busyAfterDeadline);
    parts_.hooks.motion().scheduleWorld(true);
    startMove(leg, move, options);
}

void StageChasesLive::watchLeg(const Ids& ids) {
    auto leg = current(ids);
    if (!leg) return;
    auto& [chaser, runner, run] = *leg;
    // No new look is scheduled here; the landing of the ride or rescue has to continue or end the
    // chase.
    if (runner.escaping || runner.carried) return; // the move in progress carries the chase on
    const double l = size();
    // With a length of 20 s the chaser tires after 14 s. The flag makes this happen once per
    // chase.
    if (!run.tired && now().since(run.start) > tiredAt * run.length) {
        run.tired = true;
        if (chaser.pursuit) chaser.pursuit->gap = 0.6 * l;
    }
    // Tested before the deadline, so a chaser within reach when time runs out still pounces. At
    // size 64, reach is 57.6. A determined chase skips this and ends through closeIn.
    if (sameSurface(chaser, runner) && std::abs(chaser.position.x() - runner.position.x()) < 0.9 * l &&
        !chaser.isAirborne() && !runner.isAirborne() && !run.determined)
        return pounce(*leg);
    if (now() >= run.deadline() || chaser.hidden || runner.hidden) {
        if (run.determined && !chaser.hidden && !runner.hidden) return closeIn(ids, 12);
        return giveUp(*leg);
    }
    // The next leg starts 1.1 sizes before the walk's target, so the runner need not stop in
    // between. One that is neither walking nor airborne gets a new leg at once; an airborne one is
    // left to land.
    if (const auto* walking = std::get_if<mode::Walking>(&runner.mode)) {
        if (std::abs(walking->targetX - runner.position.x()) < 1.1 * l) return this->leg(*leg);
    } else if (!runner.isAirborne()) {
        return this->leg(*leg);
    }
    later(watchEvery, [ids](StageChasesLive& self) { self.watchLeg(ids); });
}

void StageChasesLive::closeIn(const Ids& ids, int tries) {
    auto leg = current(ids);
    if (!leg) return;
    auto& [chaser, runner, run] = *leg;
    const auto surface = surfaceOf(runner);
    if (!surface || chaser.hidden || runner.hidden) return finishChase(chaser, runner, false, run.token, false);
    const bool busy = runner.isAirborne() || runner.escaping || chaser.isAirborne();
    // Waits for both to be on the ground, 0.3 s at a time: 12 tries make 3.6 s, after which the
    // chaser goes in regardless.
    if (busy && tries > 0) {
        later(0.3, [ids, tries](StageChasesLive& self) { self.closeIn(ids, tries - 1); });
        return;
    }
    const double l = size();
    chaser.pursuit.reset();
    runner.pursuit.reset();
    runner.speed = 0;
    runner.mode = mode::Scripted{};
    runner.setPose(core::Pose::sit, now());
    const double x = runner.position.x();
    // The chaser stops on its own side of the runner: from 200 towards a runner at 500, with l =
    // 64, it goes to 448.8.
    const double spot = surface->clamp(x >= chaser.position.x() ? x - 0.8 * l : x + 0.8 * l, 0.4 * l);
    parts_.world.go(chaser, *surface, spot, 1.2 * chaserPace(*leg, chaser),
                    then(ids, [](StageChasesLive& self, Leg leg) {
                        self.finishChase(leg.chaser, leg.runner, true, leg.run.token, false);
                    }));
    regroup(ids, 8);
}

void StageChasesLive::giveUp(Leg leg) {
    leg.chaser.pursuit.reset();
    say(leg.chaser.pet.id, "chase.tired");
    finishChase(leg.chaser, leg.runner, false, leg.run.token, false);
}

void StageChasesLive::regroup(const Ids& ids, int tries) {
    auto leg = current(ids);
    if (!leg) return;
    const auto surface = surfaceOf(leg->runner);
    if (leg->run.followers.empty() || !surface) return;
    const double l = size();
    const double x = leg->runner.position.x();
    const double behind = x >= leg->chaser.position.x() ? -1 : 1;
    int position = 0;
    for (const core::Uuid& id : leg->run.followers) {
        // Counted before the checks, so a missing or hidden follower leaves its place empty and
        // the others keep their gaps.
        ++position;
        PetActor* follower = parts_.controller.actor(id);
        if (!follower || follower->hidden) continue;
        if (follower->isAirborne()) {
            // Goes through the whole list again with one try fewer; 8 tries cover 2.4 s.
            if (tries >= 1) later(0.3, [ids, tries](StageChasesLive& self) { self.regroup(ids, tries - 1); });
            continue;
        }
        const double gap = ChaseRules::followerGap(position) * l;
        const double spot = surface->clamp(x + behind * gap, 0.4 * l);
        later(ChaseRules::followerDelay(position), ids,
              [id, spot, gap, surface = *surface](StageChasesLive& self, Leg leg) {
                  // Looked up and checked again, since the follower may have left, hidden or
                  // jumped during its delay.
                  PetActor* follower = self.parts_.controller.actor(id);
                  if (!follower || follower->hidden || follower->isAirborne()) return;
                  const core::Uuid runner = leg.runner.pet.id;
                  self.parts_.world.go(*follower, surface, spot, self.chaserPace(leg, *follower),
                                       [&self, id, runner, gap, alive = self.later_.alive()] {
                                           // Tested before `self` is used, as the walk may outlast
                                           // this object. The pursuit starts only on arrival, so
                                           // the follower first takes its place and then keeps its
                                           // own gap.
                                           if (!alive) return;
                                           if (PetActor* f = self.parts_.controller.actor(id))
                                               f->pursuit = PetActor::Pursuit{runner, gap};
                                       });
              });
    }
}

void StageChasesLive::pounce(Leg leg) {
    auto& [chaser, runner, run] = leg;
    const auto surface = surfaceOf(runner);
    // Going back to leg ends the chase there, as it finds the runner without a surface.
    if (!surface) return this->leg(leg);
    const double l = size();
    chaser.pursuit.reset();
    say(chaser.pet.id, "chase.pointer");
    const double dir = runner.position.x() >= chaser.position.x() ? 1 : -1;
    const double chance = ChaseRules::dodgeChance(runner.pet.look.kind, run.tired, run.legs);
    // A chance of 0.3 and a draw of 0.2 make a dodge. With reduced motion or past the deadline
    // there is none, so a late pounce is a catch.
    const bool dodges =
        !parts_.controller.reduceMotion && parts_.random.unit() < chance && now() < run.deadline();
    const Ids ids = idsOf(leg);
    if (!dodges) parts_.world.walk(runner, surface->clamp(runner.position.x() + 0.2 * dir * l, 0.35 * l), 60);
    // With the runner at 500, the chaser at 450 and l = 64, the chaser aims for 519.2 while a
    // caught runner shuffles on to 512.8. This landing ends the chase only on a catch; after a
    // dodge the runner's own landing carries it on.
    parts_.world.hop(chaser, *surface, surface->clamp(runner.position.x() + 0.3 * dir * l, 0.35 * l),
                     then(ids, [dodges](StageChasesLive& self, Leg leg) {
                         if (!dodges) self.finishChase(leg.chaser, leg.runner, true, leg.run.token, false);
                     }));
    if (!dodges) return;
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::whoosh});
    // The runner jumps back over the chaser, here to 450 - 115.2 = 334.8, and so gains a lead in
    // the other direction.
    parts_.world.hop(runner, *surface, surface->clamp(chaser.position.x() - 1.8 * dir * l, 0.4 * l),
                     then(ids, [](StageChasesLive& self, Leg leg) {
                         self.say(leg.runner.pet.id, "chase.miss");
                         self.parts_.controller.emote(leg.chaser.pet.id, core::Mood::angry, 3);
                         self.later(0.35, idsOf(leg), [](StageChasesLive& self, Leg leg) { self.leg(leg); });
                     }));
}

void StageChasesLive::afterClimbOrLeap(const Ids& ids, PetActor* followed) {
    auto leg = current(ids);
    if (!leg) return;
    // A null pet means the chaser did not come along.
    if (!followed) return finishChase(leg->chaser, leg->runner, false, ids.token, true); // it got away
    regroup(ids, 8);
    later(0.25, ids, [](StageChasesLive& self, Leg leg) { self.leg(leg); });
}

void StageChasesLive::startMove(Leg leg, ChaseMove move, const ChaseOptions& options) {
    const Ids ids = idsOf(leg);
    // Handed to both leap and climb, which report back with the chaser if it followed.
    const auto followed = [this, ids](PetActor* chaser) { afterClimbOrLeap(ids, chaser); };
    switch (move) {
    case ChaseMove::sprint: return sprintLeg(leg);
    case ChaseMove::juke: return juke(leg);
    case ChaseMove::leapUp:
        if (!options.leap) break;
        // Each move that needs a target checks for it first; without one the `break` leads to the
        // sprint at the end.
        return leap(leg.runner, *options.leap, {leg.chaser.pet.id}, leg.run.determined, followed);
    case ChaseMove::climbUp:
        if (!options.climb) break;
        return climbAway(leg.runner, *options.climb, {leg.chaser.pet.id}, runnerPace(leg), leg.run.determined,
                         followed);
    case ChaseMove::gapJump:
        if (!options.gap) break;
        return hopAcross(leg, *options.gap, false);
    case ChaseMove::dropDown:
        if (!options.drop) break;
        return hopAcross(leg, *options.drop, true);
    case ChaseMove::slideDown:
        if (!options.slide) break;
        return slideDown(leg, *options.slide);
    case ChaseMove::offScreen:
        if (!options.offScreen) break;
        return offScreen(leg, *options.offScreen);
    case ChaseMove::decoy: return decoy(leg);
    case ChaseMove::fakeNap: return fakeNap(leg);
    case ChaseMove::peel: return peel(leg);
    case ChaseMove::balloons:
        if (!options.balloons) break;
        return balloons(leg, *options.balloons);
    case ChaseMove::rescue: {
        PetActor* hero = options.hero ? parts_.controller.actor(*options.hero) : nullptr;
        if (!hero) break;
        // The chaser goes first because the rescue treats the front of the list as the lead: it
        // flees from that pet, gives it the line to say and names it in the report.
        std::vector<core::Uuid> chasers{leg.chaser.pet.id};
        chasers.insert(chasers.end(), leg.run.followers.begin(), leg.run.followers.end());
        return flights_.rescue(leg.runner, *hero, chasers, then(ids, [](StageChasesLive& self, Leg leg) {
                          self.finishChase(leg.chaser, leg.runner, false, leg.run.token, true);
                      }));
    }
    }
    sprintLeg(leg); // a move whose target is missing runs instead
}

} // namespace kobble::stage
