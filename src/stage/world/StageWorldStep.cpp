/*
 * Moves each pet on by one tick according to its mode, and handles the end of each movement.
 * Walks, chases and falls build on the last position and the tick's length, while hops, flights
 * and climbs are worked out from their start time and so land on target whatever the tick rate.
 * Walks, hops and flights end in one shared arrival, which seats the pet before running its
 * completion; a fall has its own landing. Since a completion or hook may change or remove the pet,
 * code after one looks it up again or returns. Frame timing, facing and straightening are separate
 * passes over the same pet.
 */
#include "stage/world/StageWorld.hpp"

#include "stage/geometry/Rect.hpp"
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StagePointer.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/reports/PetReports.hpp"
#include "stage/world/Gait.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

namespace {

constexpr double fallGravity = 2600; // points per second squared

// Seconds between frames by pose. The walk value is not used in walking mode, where the stride
// picks the frame, but it is for a pet walking after the pointer.
double frameInterval(core::Pose pose) {
    using core::Pose;
    switch (pose) {
    case Pose::walk:
        return 0.1;
    case Pose::clap:
    case Pose::fight:
    case Pose::fly:
        return 0.25;
    case Pose::grabbed:
        return 0.15;
    case Pose::sleep:
        return 0.9;
    case Pose::box:
        return 1.2;
    case Pose::standoff:
        return 0.35;
    case Pose::teeter:
        return 0.22;
    case Pose::dizzy:
        return 0.3;
    default:
        return 0.5;
    }
}

} // namespace

void StageWorld::step(PetActor& actor, double dt, core::Date now) {
    // Comes before the mode's own step, so a tilt left over from an earlier movement is cleared
    // even if this step starts a new one.
    straightenIfSettled(actor);
    std::visit(
        [&]<class M>(const M& current) {
            using namespace mode;
            // A copy of the mode's own case: the step replaces the mode it reads.
            const M m = current;
            if constexpr (std::is_same_v<M, Sitting>) {
                if (now >= m.until) actor.mode = Idle{};
            } else if constexpr (std::is_same_v<M, Napping>) {
                // A waking pet needs its pose put back to sitting; a pet that only sat changes
                // mode alone.
                if (now >= m.until) {
                    actor.mode = Idle{};
                    actor.setPose(core::Pose::sit, now);
                }
            } else if constexpr (std::is_same_v<M, Looking>) {
                const core::Date until = m.until;
                actor.face(stage_.pointer().x());
                if (now >= until) actor.mode = Idle{};
            } else if constexpr (std::is_same_v<M, Offscreen>) {
                if (now >= m.until) comeBack(actor);
            } else if constexpr (std::is_same_v<M, Dizzy>) {
                if (now >= m.until) shakeItOff(actor);
            } else if constexpr (std::is_same_v<M, Teetering>) {
                hooks_.extras().stepTeeter(actor, m, now);
            } else if constexpr (std::is_same_v<M, Swinging>) {
                hooks_.moments().stepSwing(actor, m, now);
            } else if constexpr (std::is_same_v<M, Walking>) {
                stepWalk(actor, m, dt, now);
            } else if constexpr (std::is_same_v<M, Hopping>) {
                stepHop(actor, m, now);
            } else if constexpr (std::is_same_v<M, Flying>) {
                stepFlight(actor, m, now);
            } else if constexpr (std::is_same_v<M, Climbing>) {
                stepClimb(actor, m, now);
            } else if constexpr (std::is_same_v<M, Chasing>) {
                stepChase(actor, m, dt, now);
            } else if constexpr (std::is_same_v<M, EdgeHanging>) {
                stepEdgeHang(actor, m, now);
            } else if constexpr (std::is_same_v<M, Falling>) {
                stepFall(actor, dt, now);
            } else if constexpr (std::is_same_v<M, WallClimb>) {
                climbing_.stepWallClimb(actor, now);
            }
            // Idle waits for a behaviour; dragged, peeking, scripted and boxed pets are moved by
            // their own features.
        },
        actor.mode.asVariant());
}

// Works in a fixed order: wait out a stall, aim at a pursued pet, check for being stuck, move,
// then check the surface underfoot. The mode is taken by value because a pursuit changes its
// target on the way.
void StageWorld::stepWalk(PetActor& actor, mode::Walking walking, double dt, core::Date now) {
    // A default date means no stall. While one lasts the pet stands at zero speed, and its target
    // is kept for afterwards.
    if (actor.stalledUntil != core::Date{}) {
        if (now < actor.stalledUntil) {
            actor.speed = 0;
            if (actor.pose() != core::Pose::standoff) actor.setPose(core::Pose::standoff, now);
            return;
        }
        actor.stalledUntil = core::Date{};
        // A pet that was running goes straight back into the run pose, without first having to
        // reach walkStep's limit of 125.
        if (actor.stalledRunning && !stage_.reduceMotion) {
            actor.setPose(core::Pose::run, now);
            actor.runAge = 0;
            actor.sprite->showFrame(5);
            kickDust(actor, true);
        } else {
            actor.setPose(core::Pose::walk, now);
        }
    }

    if (actor.pursuit) {
        const PetActor* target = stage_.actor(actor.pursuit->target);
        // A target that is gone, hidden, escaping, in the air or on another surface can no longer
        // be followed along this one.
        const bool counts = target && !target->hidden && !target->escaping && !target->isAirborne() &&
                            target->surfaceID == actor.surfaceID;
        if (counts) {
            const double dir = target->position.x() >= actor.position.x() ? 1 : -1;
            const double stop = target->position.x() - actor.pursuit->gap * dir;
            // With the target at 500 and a gap of 60, the pursuer heads for 440. From 300 there
            // are 140 points left; at 450 the result is -10, which means it is close enough.
            if ((stop - actor.position.x()) * dir <= 0) {
                // A target at rest ends the pursuit. One that still moves keeps it going: the
                // pursuer waits in place, no faster than the target, and sets off again once the
                // gap opens.
                if (target->speed < 1 && !target->isMoving()) {
                    actor.pursuit.reset();
                    actor.speed = 0;
                    actor.mode = mode::Sitting{now.adding(2)};
                    actor.setPose(core::Pose::sit, now);
                } else {
                    actor.face(target->position.x());
                    actor.speed = std::min(target->speed, actor.speed);
                    actor.mode = mode::Walking{actor.position.x(), walking.speed};
                }
                return;
            }
            walking.targetX = stop;
        } else {
            // The target got away: brake to a stop ahead.
            actor.pursuit.reset();
            // Uses the braking rate of walkStep, so the new target is where the pet can really
            // stop. Walking at 100 with a top speed of 100 that is 10 points ahead.
            const double a =
                std::max(5 * walking.speed, 200.0) * (actor.pose() == core::Pose::run ? 0.55 : 1.0);
            const double ahead = actor.speed * actor.speed / (2 * a);
            walking.targetX = actor.position.x() + (actor.facingLeft ? -ahead : ahead);
        }
        // Written back so that the next step, which reads the mode afresh, starts from the moved
        // target.
        actor.mode = walking;
    }
    // True means the walk has already been ended, so nothing more may be done with it. Pursuits
    // are left out: their target moves and they may wait in place.
    if (!actor.pursuit && watchWalk(actor, walking.targetX, now)) return;

    const double dx = walking.targetX - actor.position.x();
    // Comes before walkStep so that the speed lost in a turn already shortens this step.
    turn(actor, walking.targetX);
    const double q = walkStep(actor, walking.targetX, walking.speed, dt);
    const double distance = std::abs(dx);
    // Arrival is being on the target, a step that would reach or pass it, or being within 3 points
    // at creeping speed. The last case also catches a hopper in the still half of its stride; 41
    // lies just above walkStep's creep of 40.
    if ((q <= 0.5 && distance <= 0.5) || (q > 0.5 && q >= distance) || (distance < 3 && actor.speed <= 41)) {
        actor.position.setX(walking.targetX);
        actor.speed = 0;
        actor.stride = 0;
        arrived(actor);
        return;
    }
    const double x = actor.position.x() + (dx > 0 ? q : -q);
    actor.position.setX(x);
    const Surface* surface = stage_.surfaceOf(actor);
    if (surface && !surface->isGround) {
        // The ground has no edge to fall from. Elsewhere 2 points of overhang are allowed, and a
        // pet already outside but heading back in does not fall: with minX 100, one at 95 going
        // right walks on.
        const bool off = x < surface->minX - 2 || x > surface->maxX + 2;
        const bool comingBack = (x < surface->minX && dx > 0) || (x > surface->maxX && dx < 0);
        if (off && !comingBack) {
            const double outward = dx > 0 ? 1 : -1;
            // At a real window edge, 4 times in 10, the pet may teeter instead. It is put 2 points
            // inside the edge before asking, and back where it was if refused.
            if (!stage_.reduceMotion && surface->isWindowEdge(outward) && random_.chance(0.4)) {
                const double edgeX = outward > 0 ? surface->maxX - 2 : surface->minX + 2;
                const double overX = actor.position.x();
                actor.position.setX(edgeX);
                if (hooks_.extras().startTeeter(actor, outward)) return;
                actor.position.setX(overX); // no teetering here: the pet goes over
            }
            actor.mode = mode::Falling{};
            // Keeps 0.6 of the walking speed outward with a small lift: going left at 100 gives
            // -60 sideways and 60 up. The surface is dropped at once, since the pet no longer
            // stands on it.
            actor.velocity = {0.6 * walking.speed * outward, 60};
            actor.surfaceID.reset();
            actor.windowOffset.reset();
            actor.setPose(core::Pose::grabbed, now);
            return;
        }
    }
    if (surface) {
        // The height is taken from the surface every step, so the pet stays on it when it moves.
        actor.position.setY(surface->y);
        settle(actor, *surface);
    } else {
        actor.windowOffset.reset();
    }
}

void StageWorld::stepHop(PetActor& actor, const mode::Hopping& hop, core::Date now) {
    // A hop may be given a start in the future; until then the pet stays where it is.
    if (now < hop.start) return;
    const double e = now.since(hop.start);
    const double T = hop.duration;
    const double t = std::min(e, T);
    // The take-off speed that brings the pet to the target height exactly at T. With T 0.5 and a
    // rise of 100 it is a quarter of the gravity plus 200.
    const double u = (Gait::hopGravity * T * T / 2 + (hop.to.y() - hop.from.y())) / T;
    const double x = hop.from.x() + (hop.to.x() - hop.from.x()) * t / T;
    const double y = hop.from.y() + u * t - Gait::hopGravity * t * t / 2;
    const double v = u - Gait::hopGravity * t;
    actor.position = {x, y};
    if (actor.pose() == core::Pose::jump) actor.sprite->showFrame(v > 0 ? 0 : 1);
    if (!stage_.reduceMotion) {
        // The nose follows the path, up while rising and down while falling, mirrored for hops to
        // the left and held to 0.22 either way.
        const double tilt = hop.to.x() >= hop.from.x() ? -v / 2600 : v / 2600;
        actor.sprite->setRotation(std::clamp(tilt, -0.22, 0.22));
    }
    if (e < T) return;
    // The exact target replaces the computed point, and the surface is settled before arrived, so
    // the completion finds the pet where it belongs.
    actor.position = hop.to;
    actor.sprite->setRotation(0);
    settle(actor, hop.surface);
    // The squash grows with the landing speed: 520 points per second gives 0.1.
    if (!stage_.reduceMotion) actor.sprite->squash(std::abs(v) / 5200);
    actor.speed = 0;
    arrived(actor);
}

void StageWorld::stepFlight(PetActor& actor, const mode::Flying& flight, core::Date now) {
    if (now < flight.start) return;
    const double p = std::min(now.since(flight.start) / flight.duration, 1.0);
    actor.position = Gait::flight(flight.from, flight.to, p);
    // The wings beat fastest over the first 30 percent, slower in mid-flight and slowest in the
    // last 15 percent. They are advanced here because advanceFrames leaves flying pets alone.
    const double wingInterval = p < 0.3 ? 0.07 : p < 0.85 ? 0.12 : 0.2;
    if (!stage_.reduceMotion && now.since(actor.lastFrame) >= wingInterval) {
        actor.lastFrame = now;
        actor.sprite->advanceFrame();
    }
    if (!stage_.reduceMotion) {
        const double tilt = p > 0.85 ? 0 : (flight.to.x() >= flight.from.x() ? -0.06 : 0.06);
        actor.sprite->setRotation(tilt);
    }
    if (p < 1) return;
    actor.position = flight.to;
    actor.sprite->setRotation(0);
    settle(actor, flight.surface);
    actor.setPose(core::Pose::sit, now);
    if (!stage_.reduceMotion) actor.sprite->squash(0.07);
    arrived(actor);
}

void StageWorld::stepClimb(PetActor& actor, const mode::Climbing& climb, core::Date now) {
    const double p = std::min(now.since(climb.start) / climb.duration, 1.0);
    // Fast at first and slowing towards the end: halfway through the time, three quarters of the
    // way is done.
    const double e = 1 - (1 - p) * (1 - p);
    const double rise = climb.to.y() - climb.from.y();
    // Adds a bump that is zero at both ends and highest in the middle: a rise of 400 adds 60
    // points there, and rises under 200 add 30.
    const double arc = std::max(0.15 * std::abs(rise), 30.0) * 4 * p * (1 - p);
    actor.position = {climb.from.x() + e * (climb.to.x() - climb.from.x()), climb.from.y() + e * rise + arc};
    if (p < 1) return;
    // The climb leads into a swing instead of an arrival. It lasts 2.6 seconds, plus half a second
    // for each step of the bars: 4 steps make 4.6.
    const double hold = 2.6 + (actor.bars ? 0.5 * actor.bars->steps : 0);
    actor.mode = mode::Swinging{QPointF(climb.to.x(), climb.to.y() + 0.9 * body()), now, now.adding(hold)};
    actor.sprite->squash(0.15);
}

void StageWorld::stepChase(PetActor& actor, const mode::Chasing& chase, double dt, core::Date now) {
    if (now >= chase.until) {
        actor.mode = mode::Sitting{now.adding(2)};
        actor.setPose(core::Pose::sit, now);
        return;
    }
    double target = stage_.pointer().x();
    if (const auto surface = stage_.surface(actor)) {
        // Keeps the pet 10 points inside both ends. On a surface 20 points wide or less those
        // limits would meet or cross, so it heads for the middle.
        target = surface->width() > 20 ? std::clamp(target, surface->minX + 10, surface->maxX - 10)
                                       : (surface->minX + surface->maxX) / 2;
    }
    const bool laser = hooks_.chases().isLaserChaser(actor.pet.id);
    // A laser chaser with a walking speed of 50 runs at 200 points per second; a pet after the
    // plain pointer goes at 160.
    const double stepLength = (laser ? actor.pet.walkSpeed * 2.6 + 70 : 160) * dt;
    actor.face(target);
    const double gap = std::abs(target - actor.position.x());
    // Within one step of the target the pet sits down rather than stepping past it and back again
    // each tick.
    if (gap > stepLength) {
        actor.position.setX(actor.position.x() + (target > actor.position.x() ? stepLength : -stepLength));
        const core::Pose pose = laser && gap > 1.2 * body() ? core::Pose::run : core::Pose::walk;
        if (actor.pose() != pose) actor.setPose(pose, now);
    } else if (actor.pose() != core::Pose::sit) {
        actor.setPose(core::Pose::sit, now);
    }
}

void StageWorld::stepEdgeHang(PetActor& actor, const mode::EdgeHanging& hang, core::Date now) {
    const auto surface = stage_.surface(actor);
    // Without the surface there is nothing left to hold on to, so the pet lets go at once.
    if (!surface) {
        hooks_.extras().letGoOfEdge(actor, hang.outward);
        return;
    }
    const double edgeX = hang.outward > 0 ? surface->maxX : surface->minX;
    // Worked out from the edge every step, so the pet hangs along with a window that moves. With a
    // body of 80 it hangs 14.4 points out and 72 below the top.
    actor.position = {edgeX + body() * hang.outward * 0.18, surface->y - 0.9 * body()};
    actor.sprite->setRotation(0.06 * std::sin(14 * now.secondsSince1970));
    if (now < hang.until) return;
    // The wobble is cleared before both ways out, so neither a fall nor a hop starts tilted.
    actor.sprite->setRotation(0);
    if (!hang.climbsBack) {
        hooks_.extras().letGoOfEdge(actor, hang.outward);
        return;
    }
    stage_.reports.send(report::Speak{actor.pet.id, brain::LineRequest{.key = "edge.phew"}});
    hop(actor, *surface, edgeX - 0.8 * body() * hang.outward);
}

void StageWorld::stepFall(PetActor& actor, double dt, core::Date now) {
    // Up is positive, so gravity takes away: a tick of 0.02 seconds lowers the velocity by 52.
    actor.velocity.setY(actor.velocity.y() - fallGravity * dt);
    // Both ends of the step go into the landing search, because one step can cover a lot of
    // height: at 1500 points per second and 0.02 seconds it is 30 points.
    const double fromY = actor.position.y();
    actor.position += actor.velocity * dt;
    bounceOffSides(actor);
    if (actor.flungAt && !stage_.reduceMotion) {
        const double vx = actor.velocity.x();
        // A flung pet spins faster the faster it flies sideways: 800 gives 8 radians per second,
        // and from 1280 on it stays at 11. The sign makes it roll the way it travels.
        const double r = std::min(std::abs(vx) / 160 + 3, 11.0);
        actor.tumble -= dt * (vx < 0 ? -r : r);
    }
    // A pet still on its way up passes surfaces and lands only once it comes down.
    if (actor.velocity.y() > 0) return;
    const auto surface = landingSurface(actor.position.x(), fromY, actor.position.y());
    if (!surface) return;

    // Asked while the pet still has its raw position and speed; both are overwritten just below,
    // which is why the impact and rawX are saved too.
    PetActor* onto = hooks_.pointer().landedFromFling(actor, *surface, now);
    const double impact = -actor.velocity.y();
    const double rawX = actor.position.x();
    actor.position = {surface->clamp(rawX, 0.3 * body()), surface->y};
    actor.velocity = {};
    settle(actor, surface->id);
    // Down at last: only now may a thrown pet say how the landing was.
    if (std::exchange(actor.thrown, false)) stage_.reports.send(report::ThrownPetLanded{actor.pet.id});
    // Landing on another pet hands the rest over to the bonk: no puff, no sit and no completion
    // here.
    if (onto) {
        hooks_.pointer().bonk(actor, *onto, now);
        return;
    }
    if (!stage_.reduceMotion) {
        // Gets the unclamped x, from which it can still tell how near the edge the pet came down.
        // True means it has taken the pet over.
        if (hooks_.extras().landed(actor, *surface, impact, rawX, now)) return;
        actor.sprite->squash(0.15);
    }
    puff(actor, actor.position, body(), "#C9C3D3");
    actor.mode = mode::Sitting{now.adding(random_.uniform(1.5, 3))};
    actor.setPose(core::Pose::sit, now);
    actor.nextBehavior = now.adding(random_.uniform(2, 4) * activityFactor());
    const PetID id = actor.pet.id;
    // The completion is taken out before it runs, so it can store a new one without losing it. It
    // may also remove the pet, so the pet is looked up by id afterwards, and only one still
    // sitting makes room.
    if (auto then = std::exchange(actor.arrive, nullptr)) then();
    PetActor* after = stage_.actor(id);
    if (!after || !std::holds_alternative<mode::Sitting>(after->mode)) return;
    makeRoom(*after);
    hooks_.projects().checkWindowClaim(*after);
}

void StageWorld::shakeItOff(PetActor& actor) {
    const core::Date now = this->now();
    actor.setPose(core::Pose::sit, now);
    if (!stage_.reduceMotion) {
        using scene::Action;
        // The turns take 0.32 seconds in all and end upright, well within the shortest sit of 1.5.
        // straightenIfSettled leaves the sprite alone while they run.
        actor.sprite->run(Action::sequence({Action::rotateTo(0.18, 0.07), Action::rotateTo(-0.18, 0.1),
                                            Action::rotateTo(0.12, 0.08), Action::rotateTo(0, 0.07)}),
                          "shake");
    }
    actor.mode = mode::Sitting{now.adding(random_.uniform(1.5, 3))};
    makeRoom(actor);
}

// The sit is set first and the completion runs after it, so a completion can replace the sit with
// a longer one or a new movement.
void StageWorld::arrived(PetActor& actor) {
    const core::Date now = this->now();
    actor.walkWatch.reset();
    actor.pursuit.reset();
    actor.mode = mode::Sitting{now.adding(random_.uniform(2, 5))};
    actor.setPose(core::Pose::sit, now);
    const PetID id = actor.pet.id;
    if (auto then = std::exchange(actor.arrive, nullptr)) then();
    PetActor* after = stage_.actor(id);
    // A new completion or another mode means the pet is already busy with something else, so it
    // neither makes room nor claims the window.
    if (!after || after->arrive || !std::holds_alternative<mode::Sitting>(after->mode)) return;
    makeRoom(*after);
    hooks_.projects().checkWindowClaim(*after);
}

void StageWorld::advanceFrames(PetActor& actor, core::Date now) {
    const core::Pose pose = actor.pose();
    // These frames are picked elsewhere: by the stride for walks and runs, and by stepFlight for
    // flights. Advancing them here as well would make them skip.
    const bool gaitFrames =
        std::holds_alternative<mode::Walking>(actor.mode) && (pose == core::Pose::walk || pose == core::Pose::run);
    if (gaitFrames || isOneOf<mode::Flying, mode::WallClimb>(actor.mode) || pose == core::Pose::dance) return;
    const bool chaseRun = std::holds_alternative<mode::Chasing>(actor.mode) && pose == core::Pose::run;
    const double interval = chaseRun ? 0.07 : frameInterval(pose);
    if (now.since(actor.lastFrame) < interval) return;
    actor.lastFrame = now;
    // Reduced motion freezes sitting and sleeping pets. The time is noted first, so the check
    // still comes up only once per interval.
    if (stage_.reduceMotion && !chaseRun && (pose == core::Pose::sit || pose == core::Pose::sleep)) return;
    actor.sprite->advanceFrame();
}

// Turns a pet the way its sprite really moves on screen, which also covers movement that sets no
// facing of its own.
void StageWorld::faceTravel(PetActor& actor, double dt) {
    const double x = actor.sprite->position().x();
    if (dt > 0 && actor.lastSpriteX && !actor.hidden) {
        // A falling, dragged or boxed pet does not turn by its movement, and the speed is zeroed
        // so no old value turns it afterwards.
        if (isOneOf<mode::Falling, mode::Dragged, mode::Boxed>(actor.mode)) {
            actor.travelVelocity = 0;
        } else {
            // Smoothed so that a single jerk does not flip the pet: moving at 100 from rest, it
            // reads 30 after one step and 51 after two, and only the second passes the limit of
            // 45.
            actor.travelVelocity = 0.3 * (x - *actor.lastSpriteX) / dt + 0.7 * actor.travelVelocity;
            const bool left = actor.travelVelocity < 0;
            if (std::abs(actor.travelVelocity) > 45 && left != actor.facingLeft) {
                actor.facingLeft = left;
                actor.sprite->setFacingLeft(left);
            }
        }
    }
    actor.lastSpriteX = x;
}

void StageWorld::straightenIfSettled(PetActor& actor) {
    if (actor.sprite->rotation() == 0 && actor.tumble == 0) return;
    using namespace mode;
    // Falls, hops and flights set their own tilt and a running pet leans on purpose, so those are
    // left alone.
    const bool settled = isOneOf<Sitting, Napping, Looking, Idle, Dragged>(actor.mode) ||
                         (std::holds_alternative<Walking>(actor.mode) && actor.pose() != core::Pose::run);
    // A running action such as the shake may be turning the sprite; straightening waits until it
    // is done.
    if (!settled || actor.sprite->hasActions()) return;
    actor.tumble = 0;
    actor.sprite->setRotation(0);
}

void StageWorld::bounceOffSides(PetActor& actor) {
    // These limits hold only when there is no display; otherwise they are the outermost edges of
    // the displays together, so a pet can fly from one to the next.
    double left = 0, right = 1000;
    if (!stage_.displays().empty()) {
        left = std::ranges::min(stage_.displays(), {}, [](const DisplayInfo& d) { return minX(d.frame); }).frame.x();
        right = maxX(std::ranges::max(stage_.displays(), {}, [](const DisplayInfo& d) { return maxX(d.frame); }).frame);
    }
    const double m = 0.4 * body();
    // The size of the speed is used without its sign, so the pet leaves the side even if it was
    // already moving away. With the right edge at 1440 and a body of 80, a pet at 1420 going 300
    // is put at 1408 and sent back at 150.
    const double vx = std::abs(actor.velocity.x());
    if (actor.position.x() < left + m) {
        actor.position.setX(left + m);
        actor.velocity.setX(vx * 0.5);
    } else if (actor.position.x() > right - m) {
        actor.position.setX(right - m);
        actor.velocity.setX(-vx * 0.5);
    }
}

void StageWorld::comeBack(PetActor& actor) {
    const auto& displays = stage_.displays();
    // Without a display the pet stays off screen and keeps its mode, so the next step tries again.
    if (displays.empty()) return;
    const auto own = std::ranges::find(displays, actor.display, &DisplayInfo::id);
    // A pet whose own display is gone comes back on the first one.
    const DisplayInfo& d = own != displays.end() ? *own : displays.front();
    actor.reappear(stage_.isHidden());
    const bool fromRight = random_.chance(0.5);
    // Starts 40 points beyond the edge so that it walks into view instead of popping up.
    const double startX = fromRight ? maxX(d.frame) + 40 : minX(d.frame) - 40;
    actor.position = {startX, d.groundY(startX)};
    actor.surfaceID = d.floorID(startX);
    const double f = random_.uniform(0.08, 0.3);
    // Stops 8 to 30 percent of the width in from the side it came from: on a 1440 wide display
    // starting at 0, 0.1 from the right is 1296.
    double target = fromRight ? maxX(d.frame) - d.frame.width() * f : minX(d.frame) + d.frame.width() * f;
    if (const Surface* floor = stage_.surfaceByID(*actor.surfaceID)) target = floor->clamp(target, 0.4 * body());
    walk(actor, target, actor.pet.walkSpeed);
}

} // namespace kobble::stage
