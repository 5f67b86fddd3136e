/*
 * Works out whether a pet can climb the side of a window and brings it from its walk to the first
 * phase on the wall. A plan is made from the present surfaces and kept in a run, which waits in
 * the pet's `climbAhead` while it walks; the walk's end moves the run to `climb` and switches the
 * mode. The per-frame steps then take over until the pet lands or lets go, and `finish` passes it
 * on to its goal or follow-up call. Heights grow upwards, and most lengths scale with the body
 * size.
 */
#include "stage/climb/WallClimbing.hpp"

#include "stage/climb/ClimbMath.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/world/Gait.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kobble::stage {

WallClimbing::WallClimbing(StageController& stage, StageWorld& world, StageHooks& hooks, StageClock& clock,
                           WorldRandom& random)
    : stage_(stage), world_(world), hooks_(hooks), clock_(clock), random_(random) {}

double WallClimbing::body() const { return stage_.pointSize(); }

// With a body of 100, a window top at 500 and a floor at 0, the foot is 45 points outside the
// edge, and the climb runs from 42 (or 15 above the window's lower edge, if that is higher) to
// 470. A window whose lower edge is at 100 puts the bottom at 115, above the limit of 92 for
// stepping off, so that plan ends in a drop.
std::optional<ClimbPlan> WallClimbing::climbPlan(const Surface& s, double side) const {
    const double p = body();
    const double d = side < 0 ? -1 : 1;
    const auto edge = s.climbEdge(d);
    if (s.kind != Surface::Kind::windowTop || !edge) return std::nullopt;
    const double edgeX = *edge;
    const double groundX = edgeX + d * 0.45 * p;
    const auto lower = world_.landingSurface(groundX, s.y - 1, std::numeric_limits<double>::lowest());
    // The foot itself has to lie on the lower surface, since the pet walks to it on the way up and
    // steps off near it on the way down.
    if (!lower || s.y - lower->y <= 1.2 * p || !(lower->minX <= groundX && groundX <= lower->maxX))
        return std::nullopt;
    const double bottomY = std::max(lower->y + 0.42 * p, s.windowMinY.value_or(lower->y) + 0.15 * p);
    const double topY = s.y - 0.3 * p;
    if (topY - bottomY <= 0.3 * p) return std::nullopt;
    // `std::clamp` needs a low bound not above the high one: on a top narrower than 0.7 body the
    // two margins of 0.35 would cross, so the middle is used.
    const double topX = s.width() > 0.7 * p ? std::clamp(edgeX - d * 0.45 * p, s.minX + 0.35 * p, s.maxX - 0.35 * p)
                                            : (s.minX + s.maxX) / 2;
    return ClimbPlan{.upper = s,
                     .lower = *lower,
                     .windowSide = d,
                     .edgeX = edgeX,
                     .bottomY = bottomY,
                     .topY = topY,
                     .groundX = groundX,
                     .topX = topX,
                     .dropsAtBottom = bottomY > lower->y + 0.92 * p};
}

namespace {

// The plan whose foot is nearest to `x`; the left side on a tie.
std::optional<ClimbPlan> nearest(std::optional<ClimbPlan> left, std::optional<ClimbPlan> right, double x) {
    if (!left || !right) return left ? left : right;
    return std::abs(right->groundX - x) < std::abs(left->groundX - x) ? right : left;
}

} // namespace

std::optional<ClimbPlan> WallClimbing::climbUpPlan(const PetActor& actor, const Surface& to) const {
    if (!Gait::climbs(actor.pet.look.kind) || stage_.reduceMotion || to.kind != Surface::Kind::windowTop ||
        !actor.surfaceID || *actor.surfaceID == to.id || !stage_.surfaceByID(*actor.surfaceID))
        return std::nullopt;
    // The pet has to walk to the foot, so the wall must rise from the very surface it stands on,
    // and it must start low enough to be reached.
    const auto usable = [&](std::optional<ClimbPlan> plan) {
        return plan && plan->lower.id == *actor.surfaceID && !plan->dropsAtBottom ? plan : std::nullopt;
    };
    return nearest(usable(climbPlan(to, -1)), usable(climbPlan(to, 1)), actor.position.x());
}

// Unlike on the way up, a side that ends in a drop is accepted, because the descent can finish
// with a jump.
std::optional<ClimbPlan> WallClimbing::climbDownPlan(const PetActor& actor, double towardX) const {
    if (!Gait::climbs(actor.pet.look.kind) || stage_.reduceMotion || !actor.surfaceID) return std::nullopt;
    const Surface* on = stage_.surfaceByID(*actor.surfaceID);
    if (!on || on->kind != Surface::Kind::windowTop) return std::nullopt;
    return nearest(climbPlan(*on, -1), climbPlan(*on, 1), towardX);
}

void WallClimbing::climbUp(PetActor& actor, const ClimbPlan& plan, std::optional<double> speed,
                           std::function<void()> then, std::optional<ClimbGoal> goal) {
    const auto style = ClimbStyle::of(actor.pet.look.kind);
    if (!style) {
        finish(actor, true, std::move(goal), std::move(then));
        return;
    }
    const double p = body();
    const double pace = speed.value_or(world_.calmSpeed(actor));
    const double runUp = plan.groundX + plan.windowSide * 0.9 * p;
    // The run-up spot is 0.9 body further out than the foot and must keep 0.2 body from both ends
    // of the lower surface; otherwise the pet starts at the foot without a leap.
    const bool takesRunUp =
        style->leap > 0 && plan.lower.minX + 0.2 * p <= runUp && runUp <= plan.lower.maxX - 0.2 * p;
    // Stored before the walk begins, because the call at its end takes the run from `climbAhead`
    // and does nothing when that is empty.
    actor.climbAhead = keep({.plan = plan,
                             .up = true,
                             .style = *style,
                             .runUp = takesRunUp,
                             .hurried = speed.has_value(),
                             .y = plan.bottomY,
                             .goal = std::move(goal),
                             .then = std::move(then)});
    readyLanding(actor);
    world_.walk(actor, takesRunUp ? runUp : plan.groundX, pace, atTheWall(actor));
}

void WallClimbing::climbDown(PetActor& actor, const ClimbPlan& plan, double speedFactor,
                             std::function<void()> then, std::optional<ClimbGoal> goal) {
    const auto style = ClimbStyle::of(actor.pet.look.kind);
    if (!style) {
        finish(actor, false, std::move(goal), std::move(then));
        return;
    }
    const double p = body();
    const bool hurried = speedFactor > 1.5;
    // A hurried pet always goes down tail first.
    const bool headDown = style->descent == ClimbStyle::Descent::headFirst && !hurried;
    const Surface& upper = plan.upper;
    const double target = upper.width() > 0.5 * p ? std::clamp(plan.edgeX - plan.windowSide * 0.3 * p,
                                                               upper.minX + 0.25 * p, upper.maxX - 0.25 * p)
                                                  : (upper.minX + upper.maxX) / 2;
    actor.climbAhead = keep({.plan = plan,
                             .up = false,
                             .style = *style,
                             .headDown = headDown,
                             .sliding = hurried,
                             .y = plan.topY,
                             .goal = std::move(goal),
                             .then = std::move(then)});
    readyLanding(actor);
    world_.walk(actor, target, actor.pet.walkSpeed * (hurried ? 1.6 : 1), atTheWall(actor));
}

void WallClimbing::readyLanding(const PetActor& actor) {
    // A climb may end in a hard landing: its puff is made ready with the plan, not in the frame
    // the pet lands in.
    world_.preparePuff(actor, ClimbMath::landingPuff * body(), ClimbMath::landingDust);
}

std::function<void()> WallClimbing::atTheWall(PetActor& actor) {
    // The walk's own call, held by the pet it moves and made by the world that moves it: the two
    // pointers need no guard, and the call fits in place without allocating.
    return [this, pet = &actor] { onto(*pet); };
}

void WallClimbing::onto(PetActor& actor) {
    // Empty when `start` has put the pet on a wall meanwhile; the move below also leaves nothing
    // for a second call.
    if (!actor.climbAhead) return;
    actor.climb = std::move(actor.climbAhead);
    ClimbRun& run = enterWall(actor);
    const ClimbPlan& plan = run.plan;
    const core::Date now = clock_.now();
    run.strideStart = now;
    if (run.up) {
        actor.face(plan.edgeX);
        if (run.runUp) {
            actor.setPose(core::Pose::sit, now);
            run.phase = climb_phase::Ready{now.adding(run.hurried ? 0.15 : 0.45)};
        } else {
            actor.setPose(core::Pose::climb, now);
            actor.sprite->showFrame(3);
            run.phase = climb_phase::Onto{actor.position, {plan.edgeX, plan.bottomY}, now, 0.34};
        }
        return;
    }
    actor.setPose(core::Pose::sit, now);
    double wait = 0;
    if (!run.headDown) {
        // Its back to the drop.
        actor.face(plan.edgeX - body() * plan.windowSide);
        wait = 0.2;
    }
    // For a tail-first pet the start lies 0.2 s ahead, and the step does nothing before it, so the
    // pet turns its back first.
    run.phase = climb_phase::Onto{
        actor.position, {plan.edgeX, plan.topY}, now.adding(wait), run.sliding ? 0.25 : 0.5};
}

// A record that a pet holds, waiting or climbing, has at least two owners and is passed over. The
// one being stepped is passed over too, as `stepWallClimb` keeps its own pointer: a climb begun by
// a landing's follow-up call can't overwrite the run that step is still using.
std::shared_ptr<ClimbRun> WallClimbing::keep(ClimbRun run) {
    // Held only here: its climb is over, or its pet went another way.
    const auto done = std::ranges::find_if(
        runs_, [](const std::shared_ptr<ClimbRun>& held) { return held.use_count() == 1; });
    if (done != runs_.end()) {
        **done = std::move(run);
        return *done;
    }
    return runs_.emplace_back(std::make_shared<ClimbRun>(std::move(run)));
}

ClimbRun& WallClimbing::start(PetActor& actor, ClimbRun run) {
    actor.climbAhead.reset();
    actor.climb = keep(std::move(run));
    return enterWall(actor);
}

// Needs `climb` to be set. Without a surface the pet gets no plan from `climbUpPlan` or
// `climbDownPlan` while it is on the wall.
ClimbRun& WallClimbing::enterWall(PetActor& actor) {
    actor.pursuit.reset();
    actor.speed = 0;
    actor.surfaceID.reset();
    actor.windowOffset.reset();
    actor.mode = mode::WallClimb{};
    return *actor.climb;
}

void WallClimbing::finish(PetActor& actor, bool up, std::optional<ClimbGoal> goal,
                          std::function<void()> then) {
    if (goal)
        world_.climbed(actor, up, *goal, std::move(then));
    else if (then)
        then();
}

void WallClimbing::setClimbFacing(PetActor& actor, const ClimbRun& run) const {
    // `turn` rotates both ways of climbing alike, so the facing alone decides which way the head
    // points. On a left edge (-1) a pet climbing head up faces right, towards the window, and one
    // going head down faces left.
    const bool left = run.headDown ? run.plan.windowSide < 0 : run.plan.windowSide > 0;
    if (left == actor.facingLeft && left == actor.sprite->facingLeft()) return;
    actor.facingLeft = left;
    actor.sprite->setFacingLeft(left);
}

void WallClimbing::turn(PetActor& actor, const ClimbRun& run, double fraction) const {
    actor.sprite->setRotation(-ClimbMath::quarterTurn * run.plan.windowSide * fraction);
}

bool WallClimbing::windowStillThere(const ClimbRun& run) const {
    const ClimbPlan& plan = run.plan;
    // The window is matched by its id and the x of the climbed edge: an edge shifted from 300 to
    // 302 still counts, one at 303 does not.
    return std::ranges::any_of(stage_.surfaces(), [&](const Surface& s) {
        if (s.windowID != plan.upper.windowID) return false;
        const auto edge = plan.windowSide < 0 ? s.windowMinX : s.windowMaxX;
        return edge && std::abs(*edge - plan.edgeX) < 3;
    });
}

void WallClimbing::letGoOfWall(PetActor& actor, double wallSide) {
    std::function<void()> then;
    // Goal and follow-up are taken out before the reset below, after which the record may be
    // reused for another climb.
    if (actor.climb && actor.climb->goal) {
        // After the fall, the rest of the way from where it lands.
        then = [this, pet = &actor, up = actor.climb->up, goal = std::move(*actor.climb->goal),
                after = std::move(actor.climb->then)]() mutable {
            finish(*pet, up, std::move(goal), std::move(after));
        };
    } else if (actor.climb) {
        then = std::move(actor.climb->then);
    }
    actor.sprite->setRotation(0);
    actor.climb.reset();
    actor.mode = mode::Falling{};
    actor.velocity = {wallSide * -60, 30};
    actor.surfaceID.reset();
    actor.setPose(core::Pose::grabbed, clock_.now());
    actor.arrive = std::move(then);
}

std::optional<std::string> WallClimbing::debugClimb() {
    const core::Date now = clock_.now();
    std::vector<PetActor*> climbers;
    for (const auto& [id, actor] : stage_.actors()) {
        const bool apart = actor->pet.simmer && actor->pet.simmer->isApart(now);
        if (!actor->hidden && actor->surfaceID && !actor->isHolding && !actor->isStationed && !apart &&
            isSettled(actor->mode) && Gait::climbs(actor->pet.look.kind))
            climbers.push_back(actor.get());
    }
    if (climbers.empty()) return "no climber out (cats, raccoons, mice, hamsters, pandas, foxes, hedgehogs, frogs, parrots)";
    // Sorted by name so that the choice does not hang on the order of the actors, unless two share
    // a name.
    std::ranges::stable_sort(climbers, {}, [](const PetActor* a) { return a->pet.name; });
    for (PetActor* climber : climbers) {
        // A pet on a window top goes down the side nearer to it; one without such a plan tries the
        // window tops on its own display in turn.
        if (const auto down = climbDownPlan(*climber, climber->position.x())) {
            climbDown(*climber, *down, 1, {});
            return std::nullopt;
        }
        for (const Surface& top : stage_.surfaces()) {
            if (top.kind != Surface::Kind::windowTop || top.display != climber->display) continue;
            if (const auto up = climbUpPlan(*climber, top)) {
                climbUp(*climber, *up, std::nullopt, {});
                return std::nullopt;
            }
        }
    }
    return "no clear window side next to a climber (put a window near the bottom of the screen)";
}

} // namespace kobble::stage
