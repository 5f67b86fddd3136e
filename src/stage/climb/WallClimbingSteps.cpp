/*
 * Moves a climbing pet by one frame, with the run's phase deciding which motion applies. A way up
 * leads from a crouch and leap, or a plain reach for the wall, through strides to the pull over
 * the top; a way down leads through strides or a slide to a jump or a step off. Positions follow
 * from the time since a phase or stride began, not from the frame before, so the frame rate does
 * not change the path. `land` or `letGoOfWall` ends the run and hands on what should follow.
 */
#include "stage/climb/ClimbMath.hpp"
#include "stage/climb/WallClimbing.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageProjects.hpp"
#include "stage/world/Gait.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

using ClimbMath::landingDust;
using ClimbMath::landingPuff;
using ClimbMath::onArc;
using ClimbMath::quarterTurn;
using ClimbMath::smoothstep;
using ClimbMath::wobbleTime;

void WallClimbing::stepWallClimb(PetActor& actor, core::Date now) {
    if (!actor.climb) {
        actor.mode = mode::Idle{};
        return;
    }
    // The run stays alive through the step even when the step ends it.
    const std::shared_ptr<ClimbRun> run = actor.climb;
    using namespace climb_phase;
    // The crouch, the leap, the push-off and the step off are left out, so a closing window cuts
    // none of them short; a leap finds out once it has turned into a grip.
    const bool onWall = std::holds_alternative<Onto>(run->phase) || std::holds_alternative<Grip>(run->phase) ||
                        std::holds_alternative<Slip>(run->phase) || std::holds_alternative<Slide>(run->phase) ||
                        std::holds_alternative<Mantle>(run->phase) || std::holds_alternative<Climb>(run->phase);
    if (onWall && !windowStillThere(*run)) {
        // The plan gives the side as seen from the window, while `letGoOfWall` wants it as seen
        // from the pet: on the left edge (-1) the wall is to the pet's right (+1).
        letGoOfWall(actor, -run->plan.windowSide);
        return;
    }
    stepPhase(actor, *run, now);
}

void WallClimbing::stepPhase(PetActor& actor, ClimbRun& run, core::Date now) {
    const double p = body();
    const ClimbPlan& plan = run.plan;
    const double d = plan.windowSide;
    auto& sprite = *actor.sprite;
    std::visit(
        [&]<class P>(const P& phase) {
            using namespace climb_phase;
            if constexpr (std::is_same_v<P, Ready>) {
                if (now < phase.until) {
                    sprite.setRotation(0.04 * std::sin(24 * wobbleTime(now)));
                    return;
                }
                sprite.setRotation(0);
                actor.setPose(core::Pose::jump, now);
                sprite.showFrame(0);
                sprite.squash(0.12);
                // A cat (leap 1.3) with a body of 100 catches the wall 78 points above the bottom
                // of the climb.
                const QPointF target(plan.edgeX, plan.bottomY + run.style.leap * 0.6 * p);
                run.phase = Leap{actor.position, target, now.adding(0.1),
                                 ClimbMath::jumpDuration(actor.position, target, 0.3 * p)};
            } else if constexpr (std::is_same_v<P, Leap> || std::is_same_v<P, PushOff>) {
                if (now < phase.start) return;
                const double e = now.since(phase.start);
                const auto arc = onArc(phase.from, phase.to, phase.duration, std::min(e, phase.duration));
                actor.position = arc.at;
                if constexpr (std::is_same_v<P, Leap>) {
                    // The turn waits for the first 35 % of the flight: halfway through, `u` is
                    // about 0.14, and the climbing pose comes in once it passes 0.3, at about 59
                    // %.
                    const double u = smoothstep((e / phase.duration - 0.35) / 0.65);
                    setClimbFacing(actor, run);
                    if (u > 0.3 && actor.pose() != core::Pose::climb) {
                        actor.setPose(core::Pose::climb, now);
                        sprite.showFrame(0);
                    }
                    turn(actor, run, u);
                    if (e < phase.duration) return;
                    actor.position = phase.to;
                    turn(actor, run, 1);
                    sprite.squash(0.08);
                    sprite.showFrame(5);
                    run.phase = Grip{now, phase.to.y()};
                } else {
                    const double u = smoothstep(e / (0.45 * phase.duration));
                    if (u > 0.7 && actor.pose() != core::Pose::jump) {
                        actor.setPose(core::Pose::jump, now);
                        // Facing away from the wall.
                        actor.facingLeft = d < 0;
                        sprite.setFacingLeft(d < 0);
                    }
                    turn(actor, run, 1 - u);
                    if (actor.pose() == core::Pose::jump) sprite.showFrame(arc.vy > 0 ? 0 : 1);
                    if (e >= phase.duration) land(actor, run, phase.to, std::abs(arc.vy), std::nullopt, now);
                }
            } else if constexpr (std::is_same_v<P, Onto>) {
                if (now < phase.start) return;
                const double s = smoothstep(now.since(phase.start) / phase.duration);
                setClimbFacing(actor, run);
                actor.position = phase.from + s * (phase.to - phase.from);
                if (actor.pose() != core::Pose::climb) actor.setPose(core::Pose::climb, now);
                turn(actor, run, s);
                sprite.showFrame(!run.up && s < 0.5 ? 4 : 3);
                // `smoothstep` gives exactly 1 from the end time on, so this comparison is enough
                // to finish the move.
                if (s < 1) return;
                run.y = phase.to.y();
                if (run.sliding) {
                    run.phase = Slide{now, run.y};
                } else {
                    run.phase = Climb{};
                    run.strideStart = now;
                    run.strideFrom = run.y;
                }
            } else if constexpr (std::is_same_v<P, Grip>) {
                // The grip gives way by 0.12 body in 0.16 s, and the strides begin from that lower
                // height: with a body of 100, a catch at 78 points becomes a start at 66.
                const double u = now.since(phase.start) / 0.16;
                run.y = phase.fromY - 0.12 * p * std::min(u * u, 1.0);
                actor.position = {plan.edgeX, run.y};
                if (u >= 0.5) sprite.showFrame(3);
                if (u < 1) return;
                run.phase = Climb{};
                run.strideStart = now;
                run.strideFrom = run.y;
            } else if constexpr (std::is_same_v<P, Slip>) {
                const double e = now.since(phase.start);
                const double u = std::min(e / 0.18, 1.0);
                run.y = phase.fromY - 0.15 * p * u * u;
                // Pushed a little off the wall.
                actor.position = {plan.edgeX + (1 - 0.6 * u) * d * 0.05 * p, run.y};
                sprite.showFrame(e < 0.18 ? 5 : 3);
                if (e < 0.42) return;
                run.phase = Climb{};
                run.strideStart = now;
                run.strideFrom = run.y;
            } else if constexpr (std::is_same_v<P, Slide>) {
                const double e = now.since(phase.start);
                const double v = Gait::climbSpeed(actor.pet.look.kind) * p / 64;
                // The slide speeds up from 0.6 v to 3.4 v, then stays steady. For v = 100 the
                // speeding up takes 0.4 s and covers 80 points, the value at which both branches
                // below meet.
                const double vStart = 0.6 * v, vTop = 3.4 * v, accel = 700;
                const double ta = (vTop - vStart) / accel;
                const double slid = e < ta ? accel * e * e / 2 + vStart * e
                                           : vTop * (e - ta) + accel * ta * ta / 2 + vStart * ta;
                run.y = phase.fromY - slid;
                actor.position = {plan.edgeX, run.y};
                sprite.showFrame(3);
                sprite.setRotation(-quarterTurn * d + 0.02 * std::sin(40 * wobbleTime(now)));
                // A slide ends in a jump at this height whatever the kind's own `pushOff`, even
                // when that is 0.
                if (run.y <= plan.bottomY + 0.9 * p) pushOff(actor, run, now);
            } else if constexpr (std::is_same_v<P, Mantle>) {
                stepMantle(actor, run, phase.start, now);
            } else if constexpr (std::is_same_v<P, StepOff>) {
                const QPointF target(plan.groundX + 0.25 * p * d, plan.lower.y);
                const double s = smoothstep(now.since(phase.start) / 0.34);
                actor.position = phase.from + s * (target - phase.from);
                turn(actor, run, 1 - s);
                sprite.showFrame(s >= 0.5 ? 3 : 1);
                if (s >= 1) land(actor, run, target, 0, std::nullopt, now);
            } else {
                stepStrides(actor, run, now);
            }
        },
        ClimbPhase(run.phase)); // a copy: the step replaces the phase it reads
}

void WallClimbing::stepStrides(PetActor& actor, ClimbRun& run, core::Date now) {
    const double p = body();
    const ClimbPlan& plan = run.plan;
    const ClimbStyle& style = run.style;
    const double d = plan.windowSide;
    auto& sprite = *actor.sprite;

    // A fresh cat with a body of 100 goes up 55 points in 0.42 s, still for the first 0.21 s and
    // moving for the rest; on the way down it is 46.75 points in 0.483 s. Tiring reaches its cap
    // after 15 strides.
    const double length = (run.up ? 1 : 0.85) * style.stride * p;
    // Each stride tires the pet a little: up to 30 % slower.
    const double period = style.cycle * (run.up ? 1 : 1.15) * std::min(1 + 0.02 * run.strides, 1.3);
    const double u = now.since(run.strideStart) / period;
    const double hold = 1 - style.burst;
    double sway = 0;
    setClimbFacing(actor, run);
    if (u < hold) {
        run.y = run.strideFrom;
        sprite.showFrame(u < hold / 2 ? (style.bounds ? 1 : 3) : 0);
    } else {
        const double v = std::clamp((u - hold) / style.burst, 0.0, 1.0);
        // Halfway through the burst a bounding pet has covered 87.5 % of the stride, a smooth
        // climber 50 %.
        const double k = style.bounds ? 1 - std::pow(1 - v, 3) : smoothstep(v);
        run.y = run.strideFrom + (run.up ? length : -length) * k;
        sway = std::sin(std::numbers::pi * v);
        if (style.bounds)
            sprite.showFrame(v < 0.6 ? 2 : 3);
        else
            sprite.showFrame(v < 0.5 ? 1 : (run.strides % 2 == 1 ? 2 : 0));
    }
    // Adding half a turn per stride flips the rocking side from one stride to the next; it is zero
    // where strides meet, so they join without a jerk.
    const double rock = style.bounds ? 0 : 0.035 * std::sin(std::numbers::pi * u + std::numbers::pi * run.strides);
    const double gain = style.bounds ? 0.08 : 0.03;
    sprite.setRotation(-quarterTurn * d + rock + d * gain * sway);
    actor.position = {plan.edgeX + d * 0.04 * p * sway, run.y};

    // The ends of the climb are tested before the end of the stride, so a pet leaves the wall in
    // mid-stride instead of going on past them.
    if (run.up && run.y >= plan.topY) {
        run.phase = climb_phase::Mantle{now};
        return;
    }
    // For a cat (1.4) of 100 points the jump comes 140 above the bottom. A raccoon (0) goes all
    // the way down and steps off, unless the wall ends too high.
    if (!run.up && ((run.y <= plan.bottomY && plan.dropsAtBottom) ||
                    (style.pushOff > 0 && run.y <= plan.bottomY + style.pushOff * p))) {
        pushOff(actor, run, now);
        return;
    }
    if (!run.up && run.y <= plan.bottomY) {
        run.y = plan.bottomY;
        run.phase = climb_phase::StepOff{now, actor.position};
        return;
    }
    if (u < 1) return;
    ++run.strides;
    run.strideStart = now;
    run.strideFrom = run.y;
    if (random_.unit() < style.slip) run.phase = climb_phase::Slip{now, run.y};
}

// Aims 0.6 body beyond the foot, kept 0.35 body inside the lower surface, or at its middle when
// that is too narrow for both margins. The phase stores the whole jump, and later frames only read
// it.
void WallClimbing::pushOff(PetActor& actor, ClimbRun& run, core::Date now) {
    const double p = body();
    const ClimbPlan& plan = run.plan;
    const Surface& lower = plan.lower;
    const double landX = lower.width() > 0.7 * p
                             ? std::clamp(plan.groundX + 0.6 * p * plan.windowSide, lower.minX + 0.35 * p,
                                          lower.maxX - 0.35 * p)
                             : (lower.minX + lower.maxX) / 2;
    actor.sprite->showFrame(2);
    const QPointF to(landX, lower.y);
    run.phase = climb_phase::PushOff{actor.position, to, now,
                                     ClimbMath::jumpDuration(actor.position, to, 0.25 * p)};
}

// Two halves of 0.275 s meet at `hold`, 0.12 body below the top: the first pulls the pet straight
// up to it, the second moves it inwards to `topX` while it turns upright. Both must use the same
// point, or the pet would jump between them.
void WallClimbing::stepMantle(PetActor& actor, ClimbRun& run, core::Date start, core::Date now) {
    const double p = body();
    const ClimbPlan& plan = run.plan;
    auto& sprite = *actor.sprite;
    const double q = std::min(now.since(start) / 0.55, 1.0);
    const double hold = plan.upper.y - 0.12 * p;
    if (q < 0.5) {
        const double s = smoothstep(2 * q);
        run.y = plan.topY + (hold - plan.topY) * s;
        actor.position = {plan.edgeX, run.y};
        turn(actor, run, 1);
        sprite.showFrame(4);
        return;
    }
    const double s = smoothstep(2 * (q - 0.5));
    const QPointF grip(plan.edgeX, hold);
    actor.position = grip + s * (QPointF(plan.topX, plan.upper.y) - grip);
    turn(actor, run, 1 - s);
    if (s < 0.6)
        sprite.showFrame(static_cast<long long>(std::floor(wobbleTime(now) / 0.07)) % 2 == 0 ? 5 : 4);
    else
        sprite.showFrame(1);
    if (q >= 1) land(actor, run, {plan.topX, plan.upper.y}, 0, plan.upper, now);
}

void WallClimbing::land(PetActor& actor, ClimbRun& run, QPointF at, double impact, std::optional<Surface> on,
                        core::Date now) {
    const double p = body();
    const Surface planned = on.value_or(run.plan.lower);
    // The surface as it stands now, when it still exists.
    const Surface* current = stage_.surfaceByID(planned.id);
    const Surface& s = current ? *current : planned;
    actor.sprite->setRotation(0);
    const double x = s.width() > 0.6 * p ? std::clamp(at.x(), s.minX + 0.3 * p, s.maxX - 0.3 * p) : (s.minX + s.maxX) / 2;
    actor.position = {x, s.y};
    actor.surfaceID = s.id;
    actor.windowOffset = s.windowID && s.windowMinX ? std::optional(x - *s.windowMinX) : std::nullopt;
    actor.velocity = {};
    // A cat of 100 points jumping off 182 above the floor lands at about 887 points per second,
    // which gives a squash of 0.23 and a puff. A step off or a pull over the top passes 0, for
    // 0.06 and no puff.
    actor.sprite->squash(std::min(impact / 5200 + 0.06, 0.25));
    if (impact > 400) world_.puff(actor, actor.position, landingPuff * p, landingDust);

    // Taken out before the pet drops its climb; `run` itself stays valid, as `stepWallClimb` still
    // holds it.
    auto then = std::move(run.then);
    auto goal = std::move(run.goal);
    const bool up = run.up;
    actor.climb.reset();
    actor.speed = 0;
    actor.mode = mode::Sitting{now.adding(random_.uniform(0.8, 1.6))};
    actor.setPose(core::Pose::sit, now);
    // Cleared before `finish`, which may send the pet on a new walk with its own arrival call;
    // clearing it afterwards would lose that call.
    actor.arrive = nullptr;
    if (goal || then) {
        finish(actor, up, std::move(goal), std::move(then));
        return;
    }
    // Reached only by a pet that stays where it landed, since one with a goal or a follow-up has
    // left this method above.
    world_.makeRoom(actor);
    hooks_.projects().checkWindowClaim(actor);
}

} // namespace kobble::stage
