// Pets of a chase meeting on their surface, frame by frame: a pursuer that runs into its runner
// pounces (or the runner hops over it), one that runs into a blocker stops short, and a mover hops
// over a resting pet in its way. Every contact starts a pause for that pet, so it counts once.
#include "stage/trouble/StageTroubleLive.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

constexpr double moving = 25; // points per second
// Seconds before the same pet can make its next contact in this chase, by kind of contact.
constexpr double catchPause = 1.5;
constexpr double blockPause = 3;
constexpr double hopPause = 1.2;
constexpr double blockerLeaves = 1.5;

bool freeOnFeet(const PetActor& pet) {
    // A pet in the air, escaping, carried or without a surface makes no contact and cannot be
    // caught.
    return !pet.isAirborne() && !pet.escaping && !pet.carried && pet.surfaceID;
}

bool sameSurface(const PetActor& a, const PetActor& b) {
    // The first test matters: two pets without a surface would otherwise compare equal and count
    // as sharing one.
    return a.surfaceID && a.surfaceID == b.surfaceID;
}

bool paused(const ChaseRun& chase, const core::Uuid& pet, core::Date now) {
    // A pet without an entry has had no contact yet and is not paused.
    const auto until = chase.contactUntil.find(pet);
    return until != chase.contactUntil.end() && until->second > now;
}

bool stalled(const PetActor& pet) {
    return pet.stalledUntil != core::Date{};
}

bool resting(const PetActor& pet) {
    return isOneOf<mode::Sitting, mode::Napping, mode::Looking, mode::Idle>(pet.mode);
}

bool walkingOn(const PetActor& pet) {
    // The speed counts as well as the mode, since a stalled pet has its speed set to 0.
    return std::holds_alternative<mode::Walking>(pet.mode) && pet.speed > moving;
}

} // namespace

void StageTroubleLive::chaseContacts(core::Date now) {
    // Works from tokens and looks each chase up in turn, because handling contacts may end a
    // chase.
    for (const core::Uuid& token : parts_.hooks.chases().runningChases()) {
        ChaseRun* chase = parts_.hooks.chases().runningChase(token);
        if (!chase || !chase->chaser || !chase->runner) continue;
        PetActor* chaser = parts_.controller.actor(*chase->chaser);
        PetActor* runner = parts_.controller.actor(*chase->runner);
        // A stale chase is the chase code's to end; it makes no contact.
        if (!chaser || !runner || chaser->hidden || runner->hidden || chaser->chaseToken != token) continue;
        contacts(*chase, *chaser, *runner, now);
    }
}

void StageTroubleLive::contacts(ChaseRun& chase, PetActor& chaser, PetActor& runner, core::Date now) {
    // The chaser must stay first. Being first is what lets it pounce in catches, and what makes it
    // the one that speaks in blockers.
    std::vector<PetActor*> pursuers{&chaser};
    for (const core::Uuid& id : chase.followers)
        if (PetActor* follower = parts_.controller.actor(id); follower && !follower->hidden)
            pursuers.push_back(follower);
    const core::Uuid token = chase.token;
    catches(chase, runner, pursuers, now);
    // A pounce may have ended the chase: look it up again before going on.
    ChaseRun* still = parts_.hooks.chases().runningChase(token);
    if (!still) return;
    // A side is only good while both stay on one surface. If it were kept, a pursuer coming back
    // on the runner's other side would seem to have run past it.
    for (PetActor* p : pursuers)
        if (!freeOnFeet(*p) || !runner.surfaceID || !sameSurface(*p, runner)) still->sides.erase(p->pet.id);
    blockers(*still, pursuers, now);
    // Looked up once more, in case the chase ended while the blockers were handled.
    if ((still = parts_.hooks.chases().runningChase(token)))
        hopObstacles(*still, chaser, runner, pursuers, now);
}

// At most one catch per chase and frame.
void StageTroubleLive::catches(ChaseRun& chase, PetActor& runner, const std::vector<PetActor*>& pursuers,
                               core::Date now) {
    if (!freeOnFeet(runner)) return;
    const double s = size();
    for (PetActor* p : pursuers) {
        if (!freeOnFeet(*p) || !sameSurface(*p, runner)) continue;
        const double dx = runner.position.x() - p->position.x();
        const int side = dx >= 0 ? 1 : -1;
        // The side stored in an earlier frame shows that a fast pursuer passed the runner between
        // two frames. Say it was at 480 with the runner at 500, then at 530 with the runner at
        // 510: the side turns from 1 to -1 at a distance of 20, which is a contact.
        const auto stored = chase.sides.find(p->pet.id);
        const bool crossed = stored != chase.sides.end() && stored->second != side && std::abs(dx) < 1.2 * s;
        // Stored after the comparison, which needs the old value. Within 2 points nothing is
        // stored, so tiny shifts around the same spot do not flip the side.
        if (std::abs(dx) > 2) chase.sides[p->pet.id] = side;
        // They face each other: with the runner to the right, it looks left and the pursuer looks
        // right.
        const bool headOn = (runner.facingLeft == (dx > 0)) && (p->facingLeft == (dx < 0));
        // Being near and face to face counts only while both move. A runner that stands still is
        // caught only by being passed.
        const bool contact = runner.speed > moving ? crossed || (headOn && p->speed > moving && std::abs(dx) < s)
                                                   : crossed;
        if (!contact || paused(chase, p->pet.id, now)) continue;
        // Set before the pounce, which may end the chase.
        chase.contactUntil[p->pet.id] = now.adding(catchPause);
        // The runner hops away if the chase is determined, if a follower and not the chaser got
        // there, or if motion is reduced. Only what is left leads to a pounce.
        if (chase.determined || p != pursuers.front() || parts_.controller.reduceMotion) {
            hopOver(runner, *p);
        } else {
            parts_.controller.reports.send(report::Sound{audio::SoundEffect::boop});
            parts_.hooks.chases().pounce(chase.token);
        }
        return;
    }
}

void StageTroubleLive::blockers(ChaseRun& chase, const std::vector<PetActor*>& pursuers, core::Date now) {
    const double s = size();
    // A copy, so the calls in the loop may change the chase's list without disturbing it.
    const auto blocking = chase.blockers;
    for (const core::Uuid& id : blocking) {
        PetActor* b = parts_.controller.actor(id);
        if (!b || b->hidden || !b->surfaceID) continue;
        for (std::size_t i = 0; i < pursuers.size(); ++i) {
            PetActor& p = *pursuers[i];
            const double dx = b->position.x() - p.position.x();
            const bool toward = p.facingLeft ? dx < 0 : dx > 0;
            if (!freeOnFeet(p) || !sameSurface(p, *b) || stalled(p) || !walkingOn(p) || !toward ||
                std::abs(dx) >= 0.8 * s || paused(chase, p.pet.id, now))
                continue;
            // The pause of 3 seconds outlasts the chaser's stall of 1.5, which leaves it time to
            // get past the blocker without being stopped again.
            chase.contactUntil[p.pet.id] = now.adding(blockPause);
            p.face(b->position.x());
            // Pursuers stall for 1.5, 1.65, 1.8 seconds and so on, so they start again one after
            // another.
            stall(p, 1.5 + 0.15 * static_cast<double>(i));
            // Followers just stop. The sound, the lines and the blocker's leaving come from the
            // chaser alone, or they would repeat for every pursuer.
            if (i != 0) continue;
            parts_.controller.reports.send(report::Sound{audio::SoundEffect::boop});
            const Scene scene = scene_;
            // A blocker entered under peace speaks up instead, and gets no timer to step aside
            // here.
            if (scene && scene->peace.contains(id)) {
                speakPeace(*b, scene->peace.at(id), scene, true);
                continue;
            }
            say(p.pet.id, "bystander.blocked");
            parts_.hooks.bubbles().effect(id, brain::StageEffect::exclaim);
            parts_.controller.emote(id, core::Mood::happy, 5);
            // Only ids are kept, as the chase and the pet may both be gone by then. A blocker that
            // is still scripted claps even if the chase is over.
            later_.after(blockerLeaves, [this, id, token = chase.token] {
                PetActor* blocker = parts_.controller.actor(id);
                if (!blocker) return;
                if (ChaseRun* run = parts_.hooks.chases().runningChase(token)) std::erase(run->blockers, id);
                if (std::holds_alternative<mode::Scripted>(blocker->mode))
                    blocker->setPose(core::Pose::clap, parts_.clock.now());
            });
        }
    }
}

void StageTroubleLive::hopObstacles(ChaseRun& chase, PetActor& chaser, PetActor& runner,
                                    const std::vector<PetActor*>& pursuers, core::Date now) {
    const double s = size();
    std::vector<const PetActor*> obstacles;
    // Resting pets outside the chase. The chase's blockers are sorted out further down, since they
    // are to stop a mover and not be hopped over.
    for (const auto& [id, actor] : parts_.controller.actors())
        if (!actor->hidden && resting(*actor) && actor.get() != &chaser && actor.get() != &runner &&
            std::ranges::find(chase.followers, id) == chase.followers.end() && actor->surfaceID)
            obstacles.push_back(actor.get());
    std::vector<PetActor*> movers{&runner};
    movers.insert(movers.end(), pursuers.begin(), pursuers.end());
    for (PetActor* m : movers) {
        if (!freeOnFeet(*m) || m->speed <= moving || paused(chase, m->pet.id, now) || stalled(*m) ||
            !std::holds_alternative<mode::Walking>(m->mode))
            continue;
        // Only pets in front of the mover count, so one it has just passed does not set off
        // another hop.
        const double dir = m->facingLeft ? -1 : 1;
        const auto ahead = std::ranges::find_if(obstacles, [&](const PetActor* o) {
            const double dx = o->position.x() - m->position.x();
            return sameSurface(*o, *m) && o->display == m->display &&
                   std::ranges::find(chase.blockers, o->pet.id) == chase.blockers.end() && dir * dx > 0 &&
                   std::abs(dx) < 0.55 * s;
        });
        // Stays empty when nothing is ahead, so one check covers both cases.
        const auto surface = ahead != obstacles.end() ? parts_.controller.surface(*m) : std::nullopt;
        if (!surface) continue;
        chase.contactUntil[m->pet.id] = now.adding(hopPause);
        // The landing is measured from the mover: at a size of 100, one at 300 facing right with a
        // pet at 340 lands at 440, unless the surface ends sooner. The pending arrival is passed
        // on, so the walk's ending is not lost with the hop.
        parts_.world.hop(*m, *surface, surface->clamp(m->position.x() + dir * 1.4 * s, 0.4 * s), m->arrive);
    }
}

void StageTroubleLive::hopOver(PetActor& actor, const PetActor& other) {
    const auto surface = parts_.controller.surface(actor);
    if (!surface) return;
    using namespace mode;
    // A pet in one of these modes is off its feet or held, and its movement is not to be replaced
    // by a hop.
    if (isOneOf<Hopping, Flying, Climbing, Swinging, EdgeHanging, Falling, Dragged, WallClimb>(actor.mode)) return;
    // A stalled pet gets moving with the hop, so its stall is over.
    actor.stalledUntil = core::Date{};
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::whoosh});
    const double s = size();
    // Lands beyond the other pet. At a size of 100, an actor at 500 with the other at 450 comes
    // down at 290.
    const double d = actor.position.x() >= other.position.x() ? 1 : -1;
    parts_.world.hop(actor, *surface, surface->clamp(other.position.x() - 1.6 * s * d, 0.4 * s),
                     actor.arrive);
}

void StageTroubleLive::stall(PetActor& actor, double seconds) {
    if (!std::holds_alternative<mode::Walking>(actor.mode)) return;
    // Read before the pose changes below, which would hide whether the pet was running.
    actor.stalledRunning = actor.pose() == core::Pose::run;
    actor.stalledUntil = parts_.clock.now().adding(seconds);
    actor.speed = 0;
    parts_.world.kickDust(actor, false);
    actor.setPose(core::Pose::standoff, parts_.clock.now());
}

} // namespace kobble::stage
