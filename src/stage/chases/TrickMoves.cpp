/*
 * Plays the runner's tricks: a decoy, a faked nap, a banana peel and a flight under balloons. A
 * trick that cannot be set up falls back to sprintLeg, so the chase always has a next step. The
 * chaser's part runs as a chain of callbacks that hold Ids and look the pets up afresh, and a
 * trick that works ends in finishChase with the runner away. Props belong to the scene's effects
 * layer and are taken out by their own actions.
 */
#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/chases/ChaseProps.hpp"
#include "stage/chases/ChaseRules.hpp"
#include "stage/chases/StageChasesLive.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/world/StageWorld.hpp"

#include <cmath>

namespace kobble::stage {

namespace {

constexpr double decoyZ = 38;
constexpr double peelZ = 37;
// An upper limit for a decoy the chaser never reaches; a hop onto it replaces this timer.
constexpr double decoyLasts = 8;
// 80 polls at 0.05 seconds apart watch the peel for about 4 seconds.
constexpr int peelPolls = 80;
constexpr double peelEvery = 0.05;

// The removal matters as much as the fade: without it the invisible node would stay in the scene.
void fadeAway(scene::Node& node, double seconds) {
    node.run(scene::Action::sequence({scene::Action::fadeOut(seconds), scene::Action::removeFromParent()}));
}

} // namespace

void StageChasesLive::decoy(Leg leg) {
    auto& [chaser, runner, run] = leg;
    const auto surface = surfaceOf(runner);
    const auto scene = parts_.controller.scene(runner.display);
    if (!surface || !scene || runner.sprite->texture().isNull()) return sprintLeg(leg);
    const double l = size();
    const double decoyX = runner.position.x();
    // The runner heads for the end of its surface that lies away from the chaser, stopping half a
    // size short of the edge.
    const double spot = surface->clamp(decoyX >= chaser.position.x() ? surface->maxX : surface->minX, 0.5 * l);
    // With a size of 40 and a surface ending at 600, a runner at 500 could only reach 580. That is
    // 80 away, under the 120 needed, so it sprints instead.
    if (std::abs(spot - decoyX) <= 3 * l) return sprintLeg(leg); // no room to slip away
    auto stand = ChaseProps::decoy(*runner.sprite);
    stand->setPosition(parts_.controller.localPoint(runner.position, runner.display));
    stand->setZPosition(decoyZ);
    scene->effects().addChild(stand);
    stand->run(scene::Action::sequence({scene::Action::wait(decoyLasts), scene::Action::removeFromParent()}));
    scene::Effects::puff(stand->position() + QPointF(0, 0.4 * l), scene->effects(), 1.2 * l, ChaseRules::dustColour);
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::pop});
    // Both pursuits are dropped so that neither pet goes on with the sprint while the trick moves
    // them.
    chaser.pursuit.reset();
    runner.pursuit.reset();
    // Also keeps escapeFrom from sending the runner elsewhere on its way. finishChase clears the
    // flag too, should the chase end before the hop.
    runner.escaping = true;
    parts_.world.walk(runner, spot, runnerPace(leg));
    // Stops 0.9 of a size before the decoy, on the chaser's side: with a size of 40, a decoy at
    // 300 and the chaser at 200, that is 264. The hop covers the rest.
    const double short_ = decoyX >= chaser.position.x() ? decoyX - 0.9 * l : decoyX + 0.9 * l;
    const Ids ids = idsOf(leg);
    parts_.world.go(chaser, *surface, short_, chaserPace(leg, chaser),
                    then(ids, [surface = *surface, decoyX, stand](StageChasesLive& self, Leg leg) {
                        self.say(leg.chaser.pet.id, "chase.pointer");
                        self.parts_.world.hop(
                            leg.chaser, surface, decoyX,
                            self.then(idsOf(leg), [stand](StageChasesLive& self, Leg leg) {
                                // Cancels the timed removal, which could otherwise take the decoy
                                // away in the middle of being squashed.
                                stand->removeAllActions();
                                stand->run(scene::Action::sequence(
                                    {scene::Action::scaleTo(1, 0.12, 0.12), scene::Action::wait(1.6),
                                     scene::Action::fadeOut(0.4), scene::Action::removeFromParent()}));
                                self.parts_.controller.emote(leg.chaser.pet.id, core::Mood::angry, 4);
                                self.say(leg.chaser.pet.id, "chase.decoy");
                                leg.runner.escaping = false;
                                self.finishChase(leg.chaser, leg.runner, false, leg.run.token, true);
                            }));
                    }));
}

void StageChasesLive::fakeNap(Leg leg) {
    auto& [chaser, runner, run] = leg;
    const auto surface = surfaceOf(runner);
    if (!surface) return sprintLeg(leg);
    const double l = size();
    chaser.pursuit.reset();
    runner.pursuit.reset();
    // Scripted and at speed 0, the runner stays asleep until the last step below wakes it or the
    // chase ends.
    runner.mode = mode::Scripted{};
    runner.speed = 0;
    runner.setPose(core::Pose::sleep, now());
    runner.sprite->squash(0.12);
    say(runner.pet.id, "chase.fakenap");
    const double t = runner.position.x() >= chaser.position.x() ? -1 : 1; // toward the chaser
    const Ids ids = idsOf(leg);
    // With a size of 40, the runner at 300 and the chaser at 200, t is -1 and the chaser stops at
    // 270, close enough to poke.
    parts_.world.go(
        chaser, *surface, surface->clamp(runner.position.x() + 0.75 * t * l, 0.35 * l),
        chaser.pet.walkSpeed * 1.4, then(ids, [t, surface = *surface](StageChasesLive& self, Leg leg) {
            PetActor& chaser = leg.chaser;
            const double l = self.size();
            chaser.mode = mode::Scripted{};
            chaser.face(leg.runner.position.x());
            chaser.setPose(core::Pose::sit, self.now());
            self.say(chaser.pet.id, "chase.poke");
            // t points away from the runner here, so the first move leans toward it. The two moves
            // cancel out and leave the sprite where it was.
            chaser.sprite->run(scene::Action::sequence({scene::Action::moveBy(-0.12 * t * l, 0, 0.12),
                                                        scene::Action::moveBy(0.12 * t * l, 0, 0.15)}));
            self.later(1.8, idsOf(leg), [t, surface](StageChasesLive& self, Leg leg) {
                const double l = self.size();
                self.parts_.controller.emote(leg.chaser.pet.id, core::Mood::neutral, 3);
                // Strolls off three sizes on the side it came from: from 270 to 150 with a size of
                // 40, if the surface reaches that far.
                self.parts_.world.walk(leg.chaser,
                                       surface.clamp(leg.chaser.position.x() + 3 * t * l, 0.4 * l),
                                       leg.chaser.pet.walkSpeed);
                // Wakes up even if the chase ended meanwhile; ending it again does nothing.
                self.later(1.6, [ids = idsOf(leg)](StageChasesLive& self) {
                    // This step runs without a check on the chase, so either pet may have gone.
                    // The runner alone is enough for the waking; the chaser is needed only to end
                    // the chase.
                    PetActor* runner = self.parts_.controller.actor(ids.runner);
                    PetActor* chaser = self.parts_.controller.actor(ids.chaser);
                    if (!runner) return;
                    runner->setPose(core::Pose::sit, self.now());
                    self.parts_.controller.emote(ids.runner, core::Mood::happy, 4);
                    // Ends quietly, so that the usual escape line does not compete with the peek
                    // line that follows.
                    if (chaser) self.finishChase(*chaser, *runner, false, ids.token, true);
                    self.say(ids.runner, "chase.peek");
                });
            });
        }));
}

void StageChasesLive::peel(Leg leg) {
    auto& [chaser, runner, run] = leg;
    const auto surface = surfaceOf(runner);
    const auto scene = parts_.controller.scene(runner.display);
    // A chaser on another surface would never cross the peel.
    if (!surface || !scene || chaser.surfaceID != surface->id) return sprintLeg(leg);
    auto peel = ChaseProps::bananaPeel(size());
    // Taken before the sprint, as the peel stays where the runner stood and not where it is now.
    const double x = runner.position.x();
    peel->setPosition(parts_.controller.localPoint(QPointF(x, surface->y), runner.display));
    peel->setZPosition(peelZ);
    scene->effects().addChild(peel);
    say(runner.pet.id, "chase.peel");
    // Copied before sprintLeg, so the watch does not depend on the leg's references once the
    // sprint has begun.
    const Ids ids = idsOf(leg);
    sprintLeg(leg); // the chaser runs over the peel's spot
    later(peelEvery, [ids, peel, id = surface->id, x](StageChasesLive& self) {
        self.watchPeel(ids, peel, id, x, peelPolls);
    });
}

// Polls by calling itself with one poll fewer until the chaser steps on the peel, the polls run
// out or the chase ends. In the last two cases the peel fades and a chase still running simply
// goes on.
void StageChasesLive::watchPeel(const Ids& ids, std::shared_ptr<scene::Node> peel, const std::string& surface,
                                double x, int polls) {
    auto leg = current(ids);
    if (!leg || polls == 0) return fadeAway(*peel, 0.3);
    const PetActor& chaser = leg->chaser;
    // With a size of 40 the chaser slips within 10 of the peel on either side. At a speed of 200
    // it covers 10 between polls, half that window. A chaser in the air passes over.
    if (chaser.surfaceID == surface && std::abs(chaser.position.x() - x) < 0.25 * size() && !chaser.isAirborne())
        return slip(*leg, peel);
    later(peelEvery, [ids, peel = std::move(peel), surface, x, polls](StageChasesLive& self) {
        self.watchPeel(ids, peel, surface, x, polls - 1);
    });
}

// Throws the chaser up and forward the way it faces, and leaves the ending to its arrive callback.
// The chase therefore stays current during the fall, and the watchdog can still end it.
void StageChasesLive::slip(Leg leg, const std::shared_ptr<scene::Node>& peel) {
    PetActor& chaser = leg.chaser;
    const double s = chaser.facingLeft ? -1 : 1;
    const double l = size();
    const core::Date at = now();
    chaser.pursuit.reset();
    chaser.mode = mode::Falling{};
    // Off its surface while it falls, so checks that compare surfaces no longer match it to the
    // one it slipped on.
    chaser.surfaceID.reset();
    chaser.velocity = QPointF(90 * s, 520);
    chaser.flungAt = at;
    chaser.setPose(core::Pose::grabbed, at);
    const Ids ids = idsOf(leg);
    const auto alive = later_.alive();
    chaser.arrive = [this, alive, ids] {
        // Tested before anything else, because the callback sits on the pet and holds a bare this.
        if (!alive) return;
        PetActor* chaser = parts_.controller.actor(ids.chaser);
        PetActor* runner = parts_.controller.actor(ids.runner);
        if (!chaser) return;
        // Comes before the dizzy mode, because finishChase may seat the chaser and would wipe it.
        // If the runner has gone, the chaser still ends up dizzy.
        if (runner) finishChase(*chaser, *runner, false, ids.token, true);
        chaser->mode = mode::Dizzy{now().adding(2)};
        chaser->setPose(core::Pose::dizzy, now());
    };
    say(chaser.pet.id, "chase.slip");
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::boop});
    // Slides, spins and fades all at once in 0.35 seconds, flying the same way as the chaser, and
    // only then leaves the scene.
    peel->run(scene::Action::sequence({scene::Action::group({scene::Action::moveBy(0.8 * s * l, 0.6 * l, 0.35),
                                                             scene::Action::rotateBy(3, 0.35),
                                                             scene::Action::fadeOut(0.35)}),
                                       scene::Action::removeFromParent()}));
    parts_.hooks.motion().scheduleWorld(true);
}

// The runner floats off under balloons; the chaser runs to where it left, hops and cannot reach.
void StageChasesLive::balloons(Leg leg, const ChaseSpot& to) {
    auto& [chaser, runner, run] = leg;
    const Ids ids = idsOf(leg);
    // Read before the flight begins, since the runner's position changes once it floats off.
    const double startX = runner.position.x();
    // The end of the flight ends the chase, whatever the chaser is doing by then. Only the two
    // pets are looked up here; finishChase itself turns away a token that is no longer carried.
    const bool flying = flights_.balloons(runner, to, later_.guarded([this, ids] {
        PetActor* runner = parts_.controller.actor(ids.runner);
        PetActor* chaser = parts_.controller.actor(ids.chaser);
        if (runner && chaser) finishChase(*chaser, *runner, false, ids.token, true);
    }));
    if (!flying) return sprintLeg(leg);
    chaser.pursuit.reset();
    const double l = size();
    // A chaser on no surface skips the run and the hop; the flight still ends the chase.
    if (const auto own = surfaceOf(chaser))
        parts_.world.go(chaser, *own, own->clamp(startX, 0.4 * l), chaserPace(leg, chaser),
                        then(ids, [own = *own](StageChasesLive& self, Leg leg) {
                            const core::Uuid id = leg.chaser.pet.id;
                            // Hops on the spot. withPet ties the reaction to the pet rather than
                            // the chase, so the chaser can still sulk if the flight ended the
                            // chase during the hop.
                            self.parts_.world.hop(leg.chaser, own, leg.chaser.position.x(),
                                                  self.parts_.world.withPet(id, [&self](PetActor& pet) {
                                                      self.parts_.controller.emote(pet.pet.id,
                                                                                   core::Mood::angry, 4);
                                                      self.say(pet.pet.id, "chase.toohigh");
                                                  }));
                        }));
}

} // namespace kobble::stage
