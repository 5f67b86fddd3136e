/*
 * Plays out the ways a runner gets out of reach, by leaping, climbing, hopping across, sliding
 * down or walking off screen, together with the chaser's answer to each. The moves without a leg
 * take a list of chasers and report through `done`, with the pet that followed or null. The moves
 * with a leg carry its ids through their callbacks and end in the next leg or in `finishChase`. In
 * between, `escaping` marks a runner in mid-move, and the landing step clears it. Callbacks run
 * later, so they look pets up again by id instead of keeping references.
 */
#include "stage/actors/PetActor.hpp"
#include "stage/chases/ChaseRules.hpp"
#include "stage/chases/StageChasesLive.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/world/Gait.hpp"
#include "stage/world/StageWorld.hpp"
#include "stage/world/WorldRandom.hpp"

#include <cmath>

namespace kobble::stage {

namespace {

// Seconds from the start of a leap, not from its landing, until the chasers answer it.
constexpr double leapDecision = 0.55;
// Counted from the moment the runner sets off for the exit, so the walk out is part of it.
constexpr double offScreenSeconds = 3.2;
// A pet's chances, each drawn on its own, to get out of reach of something rushing at it.
constexpr double rescueChance = 0.35;
// Drawn only when no rescue took place. With all three moves possible, a rescue comes up in 35% of
// cases, a climb in 0.65 * 0.3 = 19.5%, a leap in 0.65 * 0.7 * 0.35 = about 16%, and in the
// remaining 30% or so the pet stays put.
constexpr double climbChance = 0.3;
constexpr double leapChance = 0.35;

} // namespace

// Something rushing at a pet that is no chase: a rescue, a climb or a leap, the first that comes
// up and can be made.
void StageChasesLive::escapeFrom(PetActor& runner, double fromX) {
    // `escaping` stays set until the move's landing callback clears it, so a second rush cannot
    // start another move on top of the first.
    if (parts_.controller.reduceMotion || runner.hidden || runner.escaping || runner.isAirborne()) return;
    if (parts_.random.unit() < rescueChance) {
        // A lucky draw without a rescuer at hand is not the end: the climb and the leap still get
        // their own draws.
        if (const auto hero = surfaces_.rescuer(runner, {}); hero && parts_.controller.actor(*hero))
            return flights_.rescue(runner, *parts_.controller.actor(*hero), {}, [] {});
    }
    if (parts_.random.unit() < climbChance) {
        // A pet exactly at `fromX` counts as being to its right and climbs off that way.
        const double away = runner.position.x() >= fromX ? 1 : -1;
        // Without chasers `climbAway` ends by itself after a second, and the empty callback
        // ignores that. A walk speed of 50 gives a climb at 50 * 2.4 + 60 = 180.
        if (const auto plan = surfaces_.climbAwayPlan(runner, away, {}))
            return climbAway(runner, *plan, {}, runner.pet.walkSpeed * 2.4 + 60, false, [](PetActor*) {});
    }
    if (parts_.random.unit() < leapChance) {
        if (const auto spot = surfaces_.leapTarget(runner, fromX, {})) leap(runner, *spot, {}, false, [](PetActor*) {});
    }
}

// Sends the runner to `to` and, a moment later, lets the foremost chaser follow or the whole group
// hop below in vain. `done` gets the follower once it has arrived, or null when nobody follows.
void StageChasesLive::leap(PetActor& runner, const ChaseSpot& to, const std::vector<core::Uuid>& chasers,
                           bool determined, Followed done) {
    const core::Uuid id = runner.pet.id;
    // Set before the hop starts, so `escapeFrom` leaves the pet alone until the landing below
    // clears it.
    runner.escaping = true;
    runner.pursuit.reset();
    parts_.world.hop(runner, to.surface, to.x, parts_.world.withPet(id, [this](PetActor& pet) {
        pet.escaping = false;
        parts_.controller.emote(pet.pet.id, core::Mood::happy, 4);
        say(pet.pet.id, "chase.leap");
    }));
    // The target and the list of chasers are copied, because the references passed in may be gone
    // when the delay has run out.
    later(leapDecision, [to, chasers, determined, done = std::move(done)](StageChasesLive& self) {
        const double l = self.size();
        PetActor* first = nullptr;
        // The order of the list decides who leads: the first chaser that still exists and is not
        // hidden.
        for (const core::Uuid& id : chasers)
            if (PetActor* pet = self.parts_.controller.actor(id); pet && !pet->hidden) {
                first = pet;
                break;
            }
        const auto below = first ? self.surfaceOf(*first) : std::nullopt;
        // An empty list, as `escapeFrom` passes it, ends here with null.
        if (!first || !below) return done(nullptr);
        const double dir = first->position.x() <= to.x ? 1 : -1;
        // Height to gain, in pet sizes: a ledge at 340 seen from 100 with a size of 80 is a rise
        // of 3. A lower ledge gives a negative value.
        const double rise = (to.surface.y - first->position.y()) / l;
        // A determined chaser skips both the test of its kind and the draw. Any other needs a kind
        // that can manage the rise and then an even chance.
        const bool follows = determined || (ChaseRules::canFollowLeap(first->pet.look.kind, rise) &&
                                            self.parts_.random.chance(0.5));
        if (follows) {
            const core::Uuid id = first->pet.id;
            // Aims 0.8 sizes short of the runner's spot, on the side the chaser came from, so the
            // two do not end up on the same point.
            self.parts_.world.go(*first, to.surface, to.surface.clamp(to.x - 0.8 * dir * l, 0.4 * l),
                                 std::nullopt,
                                 self.parts_.world.withPet(id, [done](PetActor& pet) { done(&pet); }));
            return;
        }
        for (std::size_t j = 0; j < chasers.size(); ++j) {
            PetActor* pet = self.parts_.controller.actor(chasers[j]);
            if (!pet || pet->hidden) continue;
            pet->pursuit.reset();
            // The places line up behind the spot by list index. With a size of 80, a target of 300
            // and `dir` 1 they are 268, 220 and 172 before clamping. A skipped chaser leaves its
            // place empty, and the hops start 0.2 seconds apart.
            const double x = below->clamp(to.x - (0.4 + 0.6 * static_cast<double>(j)) * dir * l, 0.4 * l);
            self.later(0.2 * static_cast<double>(j),
                       [id = chasers[j], surface = *below, x, j, to](StageChasesLive& self) {
                           // The delay may outlast the pet, so it is looked up again by id.
                           PetActor* pet = self.parts_.controller.actor(id);
                           if (!pet) return;
                           self.parts_.world.hop(
                               *pet, surface, x, self.parts_.world.withPet(id, [&self, j, to](PetActor& pet) {
                                   pet.face(to.x);
                                   self.parts_.controller.emote(pet.pet.id, core::Mood::angry, 4);
                                   if (j == 0) self.say(pet.pet.id, "chase.toohigh");
                               }));
                       });
        }
        // Runs on its own timer from the decision and does not wait for the hops to land.
        self.later(1.4, [done](StageChasesLive&) { done(nullptr); });
    });
}

// Starts the runner's climb and sends the first visible chaser to the foot of it, where
// `chaserAtFoot` picks the answer. `done` gets the chaser that made it up, or null.
void StageChasesLive::climbAway(PetActor& runner, const ClimbPlan& plan, const std::vector<core::Uuid>& chasers,
                                double speed, bool determined, Followed done) {
    runner.escaping = true;
    runner.pursuit.reset();
    say(runner.pet.id, "chase.daring");
    parts_.world.climbing().climbUp(runner, plan, speed,
                                    parts_.world.withPet(runner.pet.id, [this](PetActor& pet) {
                                        pet.escaping = false;
                                        parts_.controller.emote(pet.pet.id, core::Mood::happy, 4);
                                        say(pet.pet.id, "chase.leap");
                                    }));
    PetActor* first = nullptr;
    // There is no early exit, but `!first` keeps the earliest match in the list.
    for (const core::Uuid& id : chasers)
        if (PetActor* pet = parts_.controller.actor(id); pet && !pet->hidden && !first) first = pet;
    if (!first) {
        later(1, [done = std::move(done)](StageChasesLive&) { done(nullptr); });
        return;
    }
    // Clears the pursuit of hidden chasers too, so none of them keeps tracking a runner that has
    // left the ground.
    for (const core::Uuid& id : chasers)
        if (PetActor* pet = parts_.controller.actor(id)) pet->pursuit.reset();
    const double l = size();
    const core::Uuid id = first->pet.id;
    // The walk may end after this object is gone. The token is therefore tested before any member
    // is used, while the copied `done` can be called either way.
    const auto alive = later_.alive();
    // The foot lies half a size from the ground point on the window's side: 500 with `windowSide`
    // -1 and a size of 80 gives 460 before clamping.
    parts_.world.go(*first, plan.lower, plan.lower.clamp(plan.groundX + 0.5 * plan.windowSide * l, 0.35 * l),
                    first->pet.walkSpeed * 2.2 + 60, [this, alive, id, plan, determined, done] {
                        if (!alive) return done(nullptr);
                        chaserAtFoot(id, plan, determined, done);
                    });
}

// Three answers are tried in order: climb after the runner, get to the top by another way if
// determined, or hop on the spot and give up. Only the last one reports null for a chaser that is
// still there.
void StageChasesLive::chaserAtFoot(const core::Uuid& id, const ClimbPlan& plan, bool determined, const Followed& done) {
    PetActor* chaser = parts_.controller.actor(id);
    if (!chaser) return done(nullptr);
    // A draw that succeeds but finds no climb plan falls through to the choices below.
    if (Gait::climbs(chaser->pet.look.kind) && (determined || parts_.random.chance(0.7)))
        if (const auto up = parts_.world.climbing().climbUpPlan(*chaser, plan.upper)) {
            say(id, "chase.wallchase");
            parts_.world.climbing().climbUp(*chaser, *up, std::nullopt,
                                            parts_.world.withPet(id, [done](PetActor& pet) { done(&pet); }));
            return;
        }
    if (determined) {
        // Reached by a determined chaser whose kind does not climb or that got no plan. It leaves
        // the route to the top to the world.
        parts_.world.go(*chaser, plan.upper, plan.topX, std::nullopt,
                        parts_.world.withPet(id, [done](PetActor& pet) { done(&pet); }));
        return;
    }
    chaser->face(plan.edgeX);
    const auto alive = later_.alive();
    // Same surface and same x, so the pet jumps up and comes down where it stood.
    parts_.world.hop(*chaser, plan.lower, chaser->position.x(), [this, alive, id, done] {
        if (!alive || !parts_.controller.actor(id)) return done(nullptr);
        parts_.controller.emote(id, core::Mood::angry, 4);
        say(id, "chase.toohigh");
        later(1.2, [done](StageChasesLive&) { done(nullptr); });
    });
}

// Walks the runner to the edge, hops it over to `to` and leaves the chaser's answer to
// `landedAcross`. `drop` is only passed on, to choose the test the chaser must pass there.
void StageChasesLive::hopAcross(Leg leg, const ChaseSpot& to, bool drop) {
    auto& [chaser, runner, run] = leg;
    runner.pursuit.reset();
    const auto from = surfaceOf(runner);
    if (!from) return this->leg(leg);
    const double l = size();
    const double dir = to.x >= runner.position.x() ? 1 : -1;
    // Takes off 0.3 sizes inside the edge it leaves by: with `maxX` 900 and a size of 80 that is
    // 876.
    const double takeOff = dir > 0 ? from->maxX - 0.3 * l : from->minX + 0.3 * l;
    const Ids ids = idsOf(leg);
    parts_.world.walk(runner, takeOff, runnerPace(leg),
                      then(ids, [ids, from = *from, to, dir, drop](StageChasesLive& self, Leg leg) {
                          self.say(leg.runner.pet.id, "chase.daring");
                          // Set at take-off, not before: during the run-up the runner does not
                          // count as escaping yet.
                          leg.runner.escaping = true;
                          // The landing gets bare ids instead of a leg, because `escaping` has to
                          // be cleared even if the chase ended in mid-air.
                          self.parts_.world.hop(leg.runner, to.surface, to.x,
                                                self.later_.guarded([&self, ids, from, to, dir, drop] {
                                                    self.landedAcross(ids, from, to, dir, drop);
                                                }));
                      }));
}

void StageChasesLive::landedAcross(const Ids& ids, const Surface& from, const ChaseSpot& to, double dir, bool drop) {
    PetActor* runner = parts_.controller.actor(ids.runner);
    if (!runner) return;
    runner->escaping = false;
    if (drop) runner->sprite->squash(0.18);
    auto leg = current(ids);
    // A chaser that has left the take-off surface loses the runner, unless it is determined.
    if (!leg || (leg->chaser.surfaceID != from.id && !leg->run.determined)) {
        event("chase over: the chaser was no longer on the window");
        if (leg) finishChase(leg->chaser, leg->runner, false, ids.token, true);
        return;
    }
    PetActor& chaser = leg->chaser;
    const double l = size();
    // Must match `takeOff` in `hopAcross`, or the gap below is measured from the wrong point.
    const double x = dir > 0 ? from.maxX - 0.3 * l : from.minX + 0.3 * l; // where it took off
    bool follows = leg->run.determined;
    if (!follows && drop) {
        follows = ChaseRules::canFollowDrop(chaser.pet.look.kind) && parts_.random.chance(0.45);
    } else if (!follows) {
        const Surface& g = to.surface;
        // The gap is zero where the target lies over or under the take-off point. From 876 to a
        // ledge starting at 1000 it is 124; if that ledge is also 40 higher, the effort is 164, or
        // 2.05 sizes at a size of 80. A lower ledge adds nothing.
        const double gap = g.minX > x ? g.minX - x : (x > g.maxX ? x - g.maxX : 0);
        const double effort = gap + std::max(0.0, g.y - from.y);
        follows = ChaseRules::canFollowGap(chaser.pet.look.kind, effort / l) && parts_.random.chance(0.6);
    }
    if (!follows) {
        balk(chaser, from, dir, then(ids, [](StageChasesLive& self, Leg leg) {
                 self.finishChase(leg.chaser, leg.runner, false, leg.run.token, true);
             }));
        return;
    }
    // Heads for a spot 1.2 sizes short of the runner's landing point. The next leg waits for its
    // arrival plus a quarter of a second.
    parts_.world.go(chaser, to.surface, to.surface.clamp(to.x - 1.2 * dir * l, 0.4 * l),
                    chaserPace(*leg, chaser), then(ids, [ids](StageChasesLive& self, Leg) {
                        self.regroup(ids, 8);
                        self.later(0.25, ids, [](StageChasesLive& self, Leg leg) { self.leg(leg); });
                    }));
}

// Walks the pet to the edge, where it refuses to go on, and calls `done` 1.4 seconds later. `done`
// also runs at once when the pet or this object is gone, so the caller is not left waiting.
void StageChasesLive::balk(PetActor& pet, const Surface& at, double outward, std::function<void()> done) {
    pet.pursuit.reset();
    const double edge = outward > 0 ? at.maxX - 3 : at.minX + 3;
    const auto alive = later_.alive();
    const core::Uuid id = pet.pet.id;
    parts_.world.walk(pet, at.clamp(edge, 2), std::max(pet.speed, 120.0),
                      [this, alive, id, at, edge, outward, done] {
                          if (!alive) return done();
                          PetActor* pet = parts_.controller.actor(id);
                          if (!pet) return done();
                          say(id, "chase.nope");
                          bool teeters = false;
                          // Teetering needs a real window edge and motion allowed. The pet is put
                          // exactly on the edge first, as the walk's target was clamped.
                          if (at.isWindowEdge(outward) && !parts_.controller.reduceMotion) {
                              pet->position.setX(edge);
                              teeters = parts_.hooks.extras().startTeeter(*pet, outward);
                          }
                          // Without a teeter it still looks out over the edge.
                          if (!teeters) pet->face(pet->position.x() + outward * size());
                          later(1.4, [done](StageChasesLive&) { done(); });
                      });
}

// The runner climbs down and the chaser then heads for the foot, with no draw on whether it
// follows. The next leg starts 0.6 seconds after the runner is down, wherever the chaser is by
// then.
void StageChasesLive::slideDown(Leg leg, const ClimbPlan& plan) {
    leg.chaser.pursuit.reset();
    leg.runner.pursuit.reset();
    say(leg.runner.pet.id, "chase.daring");
    leg.runner.escaping = true;
    const Ids ids = idsOf(leg);
    const auto alive = later_.alive();
    parts_.world.climbing().climbDown(leg.runner, plan, 3.2, [this, alive, ids, plan] {
        if (!alive) return;
        // Cleared before the chase is looked up, so a chase that ended meanwhile does not leave
        // the runner marked.
        if (PetActor* runner = parts_.controller.actor(ids.runner)) runner->escaping = false;
        auto leg = current(ids);
        if (!leg) return;
        parts_.world.go(leg->chaser, plan.lower, plan.lower.clamp(plan.groundX, 0.4 * size()),
                        chaserPace(*leg, leg->chaser));
        regroup(ids, 8);
        later(0.6, ids, [](StageChasesLive& self, Leg leg) { self.leg(leg); });
    });
}

// The runner walks out of sight while the chaser stops short and looks about. A timer then brings
// the runner back in and the chase ends.
void StageChasesLive::offScreen(Leg leg, const OffScreenCourse& course) {
    auto& [chaser, runner, run] = leg;
    chaser.pursuit.reset();
    runner.pursuit.reset();
    runner.escaping = true;
    const double l = size();
    const double dir = course.exitX >= runner.position.x() ? 1 : -1;
    const Ids ids = idsOf(leg);
    parts_.world.walk(runner, course.exitX, 1.1 * runnerPace(leg),
                      parts_.world.withPet(runner.pet.id, [this](PetActor& pet) {
                          pet.mode = mode::Scripted{};
                          // Only the sprite turns invisible. `hidden` is not touched, so code that
                          // tests that flag still sees the pet as present.
                          pet.sprite->setAlpha(0);
                          parts_.hooks.bubbles().removeBubble(pet.pet.id);
                      }));
    if (const auto own = surfaceOf(chaser)) {
        parts_.world.walk(
            chaser, own->clamp(course.exitX - 1.2 * dir * l, 0.4 * l), chaserPace(leg, chaser),
            then(ids, [dir](StageChasesLive& self, Leg leg) {
                PetActor& chaser = leg.chaser;
                chaser.mode = mode::Scripted{};
                chaser.setPose(core::Pose::sit, self.now());
                const double x = chaser.position.x();
                const core::Uuid id = chaser.pet.id;
                // Looks back, out and back again at 0.45, 0.9 and 1.35 seconds. With an exit on
                // the right that is left, right, left.
                for (const auto& [at, toward] : {std::pair{0.45, -dir}, {0.9, dir}, {1.35, -dir}})
                    self.later(at, [id, x, toward](StageChasesLive& self) {
                        if (PetActor* pet = self.parts_.controller.actor(id)) pet->face(x + 10 * toward);
                    });
                self.say(id, "chase.lost");
                self.parts_.controller.emote(id, core::Mood::sus, 4);
            }));
    }
    later(offScreenSeconds, ids, [course, dir](StageChasesLive& self, Leg leg) {
        PetActor& runner = leg.runner;
        // Beyond the floor's end it stands on nothing yet, or the stage would set it back onto it.
        runner.position = QPointF(course.backX - 2.6 * dir * self.size(), course.back.y);
        runner.surfaceID.reset();
        runner.windowOffset.reset();
        runner.escaping = false;
        runner.mode = mode::Idle{};
        self.parts_.controller.attach(runner);
        // Shown again only after the move, so it does not flash up at the exit.
        runner.sprite->setAlpha(1);
        const Ids ids = idsOf(leg);
        self.parts_.world.walk(
            runner, course.backX, runner.pet.walkSpeed,
            self.parts_.world.withPet(ids.runner, [&self, ids, back = course.back.id](PetActor& runner) {
                runner.surfaceID = back;
                // The chase may have ended during the walk in. The surface and the closing line do
                // not depend on it.
                if (auto leg = self.current(ids))
                    self.finishChase(leg->chaser, runner, false, ids.token, true);
                self.say(ids.runner, "chase.sneak");
            }));
    });
}

} // namespace kobble::stage
