/*
 * Works out how pets move along the ground and how it looks: speed, stride, running frames,
 * turning, take-off, dust and standoffs. The walk step returns a distance and leaves the position
 * to its caller, while keeping the pet's speed, stride phase and pose up to date from one tick to
 * the next. A flight is only set up here; the pet's later steps carry it out. Reduced motion drops
 * the run, the squashes, the dust and the feints but keeps the movement itself.
 */
#include "stage/world/Gait.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::stage {

double StageWorld::walkStep(PetActor& actor, double targetX, double maxSpeed, double dt) {
    const double distance = std::abs(targetX - actor.position.x());
    double v = actor.speed;
    // Speeding up takes about a fifth of a second: a top speed of 60 gives 300 points per second
    // squared, and slow pets get at least 200.
    const double a0 = std::max(5 * maxSpeed, 200.0);
    // A running pet brakes at 0.55 of that rate, so it starts to brake earlier and slides further.
    const double a = actor.pose() == core::Pose::run ? 0.55 * a0 : a0;
    // v * v / (2 * a) is the distance needed to stop. A walker at 100 with a top speed of 100 has
    // a = 500 and needs 10 points, so with the spare point it brakes from 11 away.
    const bool braking = v * v / (2 * a) + 1 >= distance;
    // A braking pet never slows below a creep, so it always reaches its target.
    v = braking ? std::max(std::min(40.0, maxSpeed), v - a * dt) : std::min(v + a0 * dt, maxSpeed);
    actor.speed = v;

    // The clock is read only for a change of pose: most steps keep theirs.
    if (!stage_.reduceMotion) {
        const bool wasRunning = actor.pose() == core::Pose::run;
        // A run starts only from a walk at 125 or faster, never while braking or riding.
        if (actor.pose() == core::Pose::walk && !braking && v >= 125 && !actor.sprite->look().ride) {
            actor.setPose(core::Pose::run, now());
            actor.runAge = 0;
            actor.sprite->showFrame(5);
            kickDust(actor, true);
        } else if (wasRunning) {
            // The limits lie apart so the pose does not flicker: a run begins at 125 and falls
            // back to a walk below 75, or at 50 when braking. In its first 0.4 seconds low speed
            // alone does not end it.
            const bool youngRun = actor.runAge && *actor.runAge < 0.4;
            if ((!braking && v < 75 && !youngRun) || (v <= 50 && braking)) actor.setPose(core::Pose::walk, now());
        }
    }

    // Read again after the switch above, so a new pose already sets this step's stride and frames.
    const bool running = actor.pose() == core::Pose::run;
    const core::Kind kind = actor.pet.look.kind;
    const double length = actor.rideStride.value_or(Gait::stride(kind, running, body()));
    const double old = actor.stride;
    double phase = actor.stride + v * dt / length;
    // Keeps the phase within one stride: 0.95 plus 0.1 becomes 0.05. Being smaller than the old
    // phase is what marks a new stride.
    phase -= std::floor(phase);
    actor.stride = phase;
    const bool wrapped = phase < old;

    if (running) {
        runFrame(actor, braking, wrapped, dt);
        return dt * v;
    }
    if (actor.pose() == core::Pose::walk) {
        // Six frames are spread over a stride, so phase 0.4 shows frame 2. Tying them to distance
        // keeps the feet in time with the speed.
        const int frame = static_cast<int>(std::floor(6 * phase)) % 6;
        if (frame != actor.sprite->frameIndex()) actor.sprite->showFrame(frame);
    }
    // The positive half of a sine averages 1/pi over a stride, so the factor pi restores the
    // speed. At phase 0.25 the step is 3.14 times the usual one, and from 0.5 on it is zero.
    // Running hoppers have already returned above.
    if (kind == core::Kind::bunny || kind == core::Kind::frog) {
        // Hoppers move only in the first half of each stride, at the same average speed.
        return dt * v * std::numbers::pi * std::max(std::sin(2 * std::numbers::pi * phase), 0.0);
    }
    return dt * v;
}

void StageWorld::runFrame(PetActor& actor, bool braking, bool wrapped, double dt) {
    const double age = actor.runAge.value_or(0) + dt;
    actor.runAge = age;
    const bool settling = age < 0.16 || braking;
    // Frame 5 is shown for the first 0.16 seconds and frame 4 while braking; otherwise frames 0 to
    // 3 follow the stride, so phase 0.6 shows frame 2.
    const int frame = settling ? (braking ? 4 : 5) : static_cast<int>(std::floor(4 * actor.stride)) % 4;
    if (frame != actor.sprite->frameIndex()) actor.sprite->showFrame(frame);

    const double v = actor.speed;
    // The lean grows with speed up to 300: at 150 it is -0.075 and at most -0.1. Braking tips the
    // pet the other way, and facing left mirrors it.
    double lean = braking ? 0.13 : settling ? -0.17 : -0.05 - std::min(v / 6000, 0.05);
    if (actor.facingLeft) lean = -lean;
    const double r = actor.sprite->rotation();
    // Moves part of the way to the lean each step: at 60 steps a second about 23 percent of the
    // gap. The cap of 1 keeps a long step from overshooting.
    actor.sprite->setRotation(r + (lean - r) * std::min(14 * dt, 1.0));

    const core::Date now = this->now();
    // A fast run raises dust once a stride, behind the pet; braking raises it in front, at most
    // about every 0.07 seconds.
    if ((wrapped && v > 190) || (braking && now.since(actor.lastDust) > 0.07)) {
        actor.lastDust = now;
        kickDust(actor, !braking);
    }
}

void StageWorld::turn(PetActor& actor, double towardX) {
    const bool wasLeft = actor.facingLeft;
    actor.face(towardX);
    // stepWalk calls this every step, so nothing may happen unless the side really changes;
    // otherwise the slowdown below would apply over and over.
    if (actor.facingLeft == wasLeft) return;
    actor.sprite->setFacingLeft(actor.facingLeft);
    if (!std::holds_alternative<mode::Walking>(actor.mode)) return;
    // A walker loses most of its speed in a turn, 100 becoming 35, and has to pick it up again.
    actor.speed *= 0.35;
    if (!stage_.reduceMotion) {
        actor.sprite->run(scene::Action::sequence({scene::Action::scaleXTo(0.82, 0.05), scene::Action::scaleXTo(1, 0.08)}),
                          "turn");
    }
}

void StageWorld::fly(PetActor& actor, const Surface& to, double x, std::function<void()> then) {
    const core::Date now = this->now();
    const QPointF target(to.clamp(x, 0.35 * body()), to.y);
    const double d = std::hypot(target.x() - actor.position.x(), target.y() - actor.position.y());
    actor.arrive = std::move(then);
    actor.face(target.x());
    actor.sprite->setFacingLeft(actor.facingLeft);
    actor.setPose(core::Pose::fly, now);
    actor.surfaceID.reset();
    // The flight begins 0.1 seconds from now, leaving time for the squash. A distance of 320 takes
    // 1 second, 100 is raised to 0.7, and 1000 is held to 2.8.
    actor.mode = mode::Flying{actor.position, target, now.adding(0.1), std::clamp(d / 320, 0.7, 2.8), to.id};
    if (!stage_.reduceMotion) {
        actor.sprite->run(scene::Action::sequence({scene::Action::scaleTo(1.08, 0.9, 0.08), scene::Action::scaleTo(1, 1, 0.1)}),
                          "squash");
    }
    stage_.reports.send(report::Sound{audio::SoundEffect::whoosh});
    scheduleWorld(true);
}

void StageWorld::kickDust(PetActor& actor, bool behind) {
    if (stage_.reduceMotion || !stage_.scene(actor.display)) return;
    const double s = body();
    const double direction = actor.facingLeft ? -1 : 1;
    // With a body of 80 and the pet facing right, dust appears 36 points behind it or 28 ahead.
    const QPointF at(actor.position.x() + direction * s * (behind ? -0.45 : 0.35), actor.position.y() + 0.05 * s);
    puff(actor, at, 0.32 * s, "#E7DCCB");
}

// Only the sprite lunges and returns by the same distance; the pet's own position does not change.
// Both pets are looked up again because this runs after a delay.
void StageWorld::feint(const PetID& mover, const PetID& toward) {
    PetActor* a = stage_.actor(mover);
    PetActor* b = stage_.actor(toward);
    if (!a || !b || a->hidden) return;
    const double reach = 0.14 * body() * (b->position.x() >= a->position.x() ? 1 : -1);
    a->sprite->run(scene::Action::sequence({scene::Action::moveBy(reach, 0, 0.09), scene::Action::moveBy(-reach, 0, 0.14)}),
                   "feint");
}

void StageWorld::faceOff(PetActor& a, PetActor& b, double seconds, std::function<void()> then) {
    const core::Date now = this->now();
    for (auto [self, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        if (self->hidden) continue;
        // step does nothing in this mode, so the two hold still until something else gives them a
        // new one.
        self->mode = mode::Scripted{};
        self->speed = 0;
        // Pets within 2 points of each other have no clear side, so they keep the way they face.
        if (std::abs(other->position.x() - self->position.x()) > 2)
            self->facingLeft = other->position.x() < self->position.x();
        if (self->sprite->facingLeft() != self->facingLeft) {
            self->sprite->setFacingLeft(self->facingLeft);
            self->sprite->refresh();
        }
        self->setPose(core::Pose::standoff, now);
    }
    stage_.emote(a.pet.id, core::Mood::angry, seconds + 1);
    stage_.reports.send(report::Warning{a.pet.id});
    const PetID idA = a.pet.id, idB = b.pet.id;
    if (!stage_.reduceMotion) {
        later(0.3, idA, [this, idB](PetActor& self) { feint(self.pet.id, idB); });
        later(0.5, idB, [this](PetActor& self) {
            if (!self.hidden) stage_.reports.send(report::Warning{self.pet.id});
        });
        later(0.62 * seconds, idB, [this, idA](PetActor& self) { feint(self.pet.id, idA); });
    }
    // This is not bound to either pet's id, so `then` has to check for itself that the pets are
    // still there.
    later_.after(seconds, [then = std::move(then)] {
        if (then) then();
    });
}

} // namespace kobble::stage
