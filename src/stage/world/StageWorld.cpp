#include "stage/world/StageWorld.hpp"

#include "scene/effects/Effects.hpp"
#include "stage/hooks/StageExtras.hpp"
#include "stage/world/Gait.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobble::stage {

StageWorld::StageWorld(StageController& stage, StageHooks& hooks, StageClock& clock, WorldRandom& random,
                       core::Calendar calendar)
    : stage_(stage), hooks_(hooks), clock_(clock), random_(random), calendar_(std::move(calendar)),
      climbing_(stage, *this, hooks, clock, random), loop_(stage, hooks, clock, *this) {}

double StageWorld::activityFactor() const {
    switch (stage_.settings().activity) {
    case brain::ActivityLevel::calm:
        return 2.0;
    case brain::ActivityLevel::normal:
        return 1.0;
    case brain::ActivityLevel::lively:
        return 0.6;
    }
    return 1.0;
}

double StageWorld::calmSpeed(const PetActor& actor) const {
    return hooks_.extras().calmSpeed(actor).value_or(actor.pet.walkSpeed);
}

void StageWorld::later(double seconds, const PetID& pet, std::function<void(PetActor&)> body) {
    clock_.after(seconds, withPet(pet, std::move(body)));
}

std::function<void()> StageWorld::withPet(const PetID& pet, std::function<void(PetActor&)> body) {
    return later_.guarded([this, pet, body = std::move(body)] {
        if (PetActor* actor = stage_.actor(pet)) body(*actor);
    });
}

void StageWorld::settle(PetActor& actor, const std::string& surfaceID) {
    if (const Surface* s = stage_.surfaceByID(surfaceID)) {
        settle(actor, *s);
        return;
    }
    actor.surfaceID = surfaceID;
    actor.windowOffset.reset();
}

void StageWorld::settle(PetActor& actor, const Surface& surface) {
    // A walker settles on its surface each step: the id is written only when it changes.
    if (actor.surfaceID != surface.id) actor.surfaceID = surface.id;
    if (surface.windowMinX)
        actor.windowOffset = actor.position.x() - *surface.windowMinX;
    else
        actor.windowOffset.reset();
}

void StageWorld::puff(const PetActor& actor, QPointF at, double size, std::string_view colour) {
    const auto scene = stage_.scene(actor.display);
    if (!scene) return;
    scene::Effects::puff(stage_.localPoint(at, actor.display), scene->effects(), size, colour);
}

void StageWorld::preparePuff(const PetActor& actor, double size, std::string_view colour) {
    if (const auto scene = stage_.scene(actor.display)) scene::Effects::preparePuff(scene->effects(), size, colour);
}

// Going between surfaces.

void StageWorld::go(PetActor& actor, const Surface& to, double x, std::optional<double> speed,
                    std::function<void()> then) {
    actor.reappear(stage_.isHidden());
    const double s = body();
    const double pace = speed.value_or(calmSpeed(actor));
    const double standX = to.clamp(x, 0.35 * s);
    if (actor.surfaceID == to.id) {
        walk(actor, standX, pace, std::move(then));
        return;
    }
    const double distance = std::hypot(x - actor.position.x(), to.y - actor.position.y());
    if (Gait::flies(actor.pet.look.kind) && !stage_.reduceMotion && distance > 1.5 * s) {
        fly(actor, to, x, std::move(then));
        return;
    }
    if (climbThere(actor, to, x, speed, then)) return;
    if (const auto current = stage_.surface(actor)) {
        const double widened = std::clamp(actor.position.x(), to.minX - 60, to.maxX + 60);
        const double takeOff = current->clamp(widened, 0.35 * s);
        if (std::abs(takeOff - actor.position.x()) > 30 && !stage_.reduceMotion) {
            walk(actor, takeOff, pace, withPet(actor.pet.id, [this, to, x, then](PetActor& pet) {
                     hop(pet, to, x, then);
                 }));
            return;
        }
    }
    hop(actor, to, x, std::move(then));
}

bool StageWorld::climbThere(PetActor& actor, const Surface& to, double x, std::optional<double> speed,
                            const std::function<void()>& then) {
    // Only climbing kinds ever get a plan: others draw no chance.
    if (!Gait::climbs(actor.pet.look.kind) || stage_.reduceMotion || !stage_.surface(actor)) return false;
    const double s = body();
    const double dy = to.y - actor.position.y();
    const double threshold = 1.8 * s;
    const double pace = speed.value_or(calmSpeed(actor));
    if (dy > threshold && random_.chance(0.65)) {
        const auto plan = climbing_.climbUpPlan(actor, to);
        if (!plan) return false;
        climbing_.climbUp(actor, *plan, speed, then, ClimbGoal{to, x, pace});
        return true;
    }
    if (dy < -threshold && random_.chance(0.4)) {
        const auto plan = climbing_.climbDownPlan(actor, x);
        if (!plan) return false;
        climbing_.climbDown(actor, *plan, 1, then, ClimbGoal{to, x, speed});
        return true;
    }
    return false;
}

void StageWorld::climbed(PetActor& actor, bool up, const ClimbGoal& goal, std::function<void()> then) {
    const double s = body();
    const double offBy = std::abs(actor.position.x() - goal.x);
    if (up) {
        // Walks the rest of the way on the window top once up.
        if (offBy > 0.3 * s)
            walk(actor, goal.to.clamp(goal.x, 0.35 * s), goal.speed.value_or(calmSpeed(actor)),
                 std::move(then));
        else if (then)
            then();
        return;
    }
    // Starts over when the climb left the pet short of the target.
    if (actor.surfaceID != goal.to.id || offBy >= 0.3 * s)
        go(actor, goal.to, goal.x, goal.speed, std::move(then));
    else if (then)
        then();
}

void StageWorld::walk(PetActor& actor, double toX, double speed, std::function<void()> then) {
    if (!std::holds_alternative<mode::Walking>(actor.mode)) {
        actor.speed = 0;
        if (!actor.sprite->look().ride) {
            render::PetLook look = actor.sprite->look();
            look.faceView = random_.chance(0.15);
            if (look != actor.sprite->look()) actor.sprite->setLook(std::move(look));
        }
    }
    stage_.walk(actor, toX, speed, std::move(then));
}

void StageWorld::hop(PetActor& actor, const Surface& to, double x, std::function<void()> then) {
    const core::Date now = this->now();
    const double s = body();
    const QPointF target(to.clamp(x, 0.35 * s), to.y);
    actor.arrive = std::move(then);
    if (stage_.reduceMotion) {
        const auto alive = later_.alive();
        const PetID id = actor.pet.id;
        actor.mode = mode::Scripted{};
        actor.sprite->run(scene::Action::sequence(
            {scene::Action::fadeOut(0.2), scene::Action::perform([this, alive, id, target, to](scene::Node&) {
                 if (!alive) return;
                 PetActor* pet = stage_.actor(id);
                 if (!pet) return;
                 pet->position = target;
                 settle(*pet, to.id);
                 stage_.attach(*pet);
                 arrived(*pet);
             }),
             scene::Action::fadeIn(0.2)}));
        return;
    }
    const QPointF from = actor.position;
    const double d = std::hypot(target.x() - from.x(), target.y() - from.y());
    turn(actor, target.x());
    actor.setPose(core::Pose::jump, now);
    actor.sprite->removeAction("squash");
    actor.sprite->run(scene::Action::sequence({scene::Action::scaleTo(1.12, 0.8, 0.1),
                                               scene::Action::scaleTo(0.94, 1.08, 0.08),
                                               scene::Action::scaleTo(1, 1, 0.25)}),
                      "squash");
    const double apex = s * (target.y() > from.y() ? 0.45 : 0.25) + std::min(0.08 * d, 60.0);
    const double peak = std::max(from.y(), target.y()) + apex;
    const double rise = std::max(peak - from.y(), 1.0);
    const double fall = std::max(peak - target.y(), 1.0);
    const double airborne = std::sqrt(2 * rise / Gait::hopGravity) + std::sqrt(2 * fall / Gait::hopGravity);
    const double duration = std::max(0.3, std::max(airborne, std::abs(target.x() - from.x()) / 650));
    actor.mode = mode::Hopping{from, target, now.adding(0.12), duration, to.id};
}

std::optional<Surface> StageWorld::landingSurface(double x, double fromY, double toY) const {
    const auto& surfaces = stage_.surfaces();
    const Surface* best = nullptr;
    for (const Surface& s : surfaces) {
        if (s.minX <= x && x <= s.maxX && s.y >= toY - 0.5 && s.y <= fromY + 0.5 && (!best || s.y > best->y))
            best = &s;
    }
    if (best) return *best;

    const auto isFloor = [](const Surface& s) { return s.kind == Surface::Kind::floor; };
    const auto firstNear = std::ranges::find_if(surfaces, [&](const Surface& s) { return isFloor(s) && s.contains(x, 40); });
    if (firstNear != surfaces.end() && firstNear->y > toY) return *firstNear;

    const Surface* ground = nullptr;
    double groundGap = std::numeric_limits<double>::infinity();
    for (const Surface& s : surfaces) {
        if (!isFloor(s) || !s.isGround || !(s.y + 0.5 > toY)) continue;
        const double gap = s.distance(x);
        if (gap < groundGap) {
            ground = &s;
            groundGap = gap;
        }
    }
    if (ground && groundGap < 160) return *ground;

    const Surface* lowest = nullptr;
    const Surface* nearestStart = nullptr;
    for (const Surface& s : surfaces) {
        if (!isFloor(s)) continue;
        if (!lowest || s.y < lowest->y) lowest = &s;
        if (!nearestStart || std::abs(s.minX - x) < std::abs(nearestStart->minX - x)) nearestStart = &s;
    }
    // A pet that fell far below every floor is put back on one.
    if (lowest && toY < lowest->y - 400) return *nearestStart;
    return std::nullopt;
}

} // namespace kobble::stage
