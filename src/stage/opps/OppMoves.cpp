// How a visitor moves from frame to frame, when it has arrived and where it leaves.
#include "stage/opps/StageOppsLive.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using Phase = OppRun::Phase;
using render::OppPose;

constexpr double tripImpact = 480;
constexpr double tripChance = 0.3;
constexpr double tumbleSeconds = 0.9;

} // namespace

OppPace StageOppsLive::oppPace(const OppRun& run) const {
    if (run.pace) return *run.pace;
    if (run.phase == Phase::fleeing) return OppPace::sprint;
    if (run.phase == Phase::leaving) return run.pose == OppPose::run ? OppPace::sprint : OppPace::prowl;
    if (run.pose == OppPose::run) return OppPace::sprint;
    return run.pose == OppPose::stalk ? OppPace::creep : OppPace::prowl;
}

void StageOppsLive::moveOpp(OppRun& run, core::Date now, double dt) {
    if (run.disguised()) return;
    OppBody& body = run.body;
    const bool reduced = stage_.reduceMotion;
    if (body.onGround() && body.surfaceID) {
        const Surface* surface = stage_.surfaceByID(*body.surfaceID);
        if (!surface) {
            dropOpp(run);
        } else {
            body.y = surface->y;
            if (surface->kind == Surface::Kind::windowTop && (body.x < surface->minX - 2 || body.x > surface->maxX + 2))
                dropOpp(run);
        }
    }
    const bool wasFlying = body.is<OppBody::Air>() || body.is<OppBody::Climbing>();
    const bool wasSkidding = body.skidding;
    if (!reduced || run.phase != Phase::approaching) {
        const auto [goal, arrive] = spacedGoal(run, now);
        body.step(dt, run.clock, goal, oppPace(run), arrive);
    } else {
        body.step(0, run.clock, std::nullopt, OppPace::prowl, true);
    }
    run.position = QPointF(body.x, body.y);
    run.facingLeft = body.facingLeft;

    const bool flying = body.is<OppBody::Air>() || body.is<OppBody::Climbing>();
    if (wasFlying && !flying && !reduced) touchdown(run);
    if (!reduced) {
        if (body.skidding && now.since(run.lastDust) > 0.08) {
            run.lastDust = now;
            dust(run, 0.55, false);
        } else if (!wasSkidding && body.pace == OppPace::sprint && body.onGround() &&
                   std::abs(body.vx) > body.profile.sprint * body.scale * 0.6 && now.since(run.lastDust) > 0.28) {
            run.lastDust = now;
            dust(run, 0.4, true);
        }
    }
    run.squashV += (-18 * run.squashV - 260 * run.squash) * dt;
    run.squash += dt * run.squashV;
    if (std::abs(run.squashV) < 0.01 && std::abs(run.squash) < 0.002) run.squash = 0;
}

// The thump of a landing: a squash, dust, a sound, and now and then a heavy animal trips.
void StageOppsLive::touchdown(OppRun& run) {
    OppBody& body = run.body;
    run.squash = -std::min(body.impact / 3600 + 0.08, 0.3);
    run.squashV = 0;
    dust(run, 1, false);
    stage_.reports.send(report::Sound{audio::SoundEffect::boop});
    const bool heavy = body.profile.mover == OppMover::charger || body.profile.mover == OppMover::lunger;
    if (body.impact <= tripImpact || !heavy) return;
    const bool petNear = std::ranges::any_of(stage_.actors(), [&](const auto& entry) {
        const PetActor& pet = *entry.second;
        return !pet.hidden && !pet.isOutsider && pet.display == run.display &&
               std::abs(pet.position.x() - body.x) < 3 * size() && std::abs(pet.position.y() - body.y) < size();
    });
    if (petNear || uniform() >= tripChance) return;
    if (body.is<OppBody::Landing>() || body.onGround()) {
        body.motion = OppBody::Tumbling{run.clock + tumbleSeconds};
        body.skidding = false;
        dust(run, 1.4, false);
    }
}

void StageOppsLive::dropOpp(OppRun& run) {
    OppBody& body = run.body;
    if (!body.onGround() || stage_.reduceMotion) return;
    const auto below = world_.landingSurface(body.x, body.y - 1, -100000);
    if (!below) return;
    const double x = below->width() > 12 ? std::clamp(body.x, below->minX + 6, below->maxX - 6)
                                          : (below->minX + below->maxX) / 2;
    body.drop(QPointF(x, below->y), below->id, run.clock);
}

void StageOppsLive::walkDisguised(OppRun& run, core::Date now, double dt) {
    const double d = run.targetX - run.position.x();
    if (std::abs(d) > 2) run.facingLeft = d < 0;
    const double stride = run.speed * std::max(dt, 1.0 / 30);
    if (std::abs(d) <= stride || (stage_.reduceMotion && run.phase == Phase::approaching)) {
        run.position.setX(run.targetX);
        run.body.x = run.targetX;
        arrived(run, now);
        return;
    }
    const double x = run.position.x() + std::copysign(stride, d);
    run.position.setX(x);
    run.body.x = x;
}

void StageOppsLive::checkArrival(OppRun& run, core::Date now) {
    const DisplayInfo* display = displayOf(run);
    if (!display) return;
    const QRectF frame = display->frame;
    switch (run.phase) {
    case Phase::leaving:
    case Phase::fleeing: {
        const double half = run.sprite->size().width() / 2;
        const double x = run.body.x;
        if (stage_.reduceMotion || x < frame.left() - half || x > frame.right() + half ||
            std::abs(x - run.targetX) <= 6)
            arrived(run, now);
        break;
    }
    case Phase::approaching:
        if (run.scare && !run.scare->reduced) break; // a hunting visitor has no spot of its own
        if (stage_.reduceMotion ||
            (run.body.onGround() && std::abs(run.body.x - run.targetX) <= 3 && std::abs(run.body.vx) < 30))
            arrived(run, now);
        break;
    case Phase::acting:
    case Phase::lingering:
        break;
    }
}

void StageOppsLive::arrived(OppRun& run, core::Date now) {
    if (run.phase == Phase::leaving || run.phase == Phase::fleeing) {
        if (!promoteFollower(run)) finishOpp(run.outcome);
        return;
    }
    if (run.phase != Phase::approaching) return;
    if (run.plan.trick == OppTrick::paws) {
        finishOpp("bored");
        return;
    }
    if (run.scare) {
        scareArrived(run, now);
        return;
    }
    const bool chasing = run.plan.trick == OppTrick::chase || (run.plan.trick == OppTrick::imposter && run.revealed);
    if (chasing && run.step == 1) {
        setPhase(run, Phase::lingering, now);
        roar(run);
        return;
    }
    setPhase(run, Phase::acting, now);
    run.step = 0;
    run.targetX = run.position.x();
    run.pace.reset();
    if (const PetActor* pet = target(run)) run.facingLeft = run.body.facingLeft = run.position.x() > pet->position.x();
    oppSay(run, run.plan.arriveLine);
    if (run.disguised()) {
        run.costumePose = core::Pose::clap;
        run.frame = 0;
    } else {
        reactToOpp(run, now);
    }
}

void StageOppsLive::leaveOpp(OppRun& run, const std::optional<std::string>& line, bool fast,
                             std::optional<double> exit) {
    const DisplayInfo* display = displayOf(run);
    if (!display) return;
    run.phase = run.phase == Phase::fleeing ? Phase::fleeing : Phase::leaving;
    if (run.pose != OppPose::run) run.pose = fast ? OppPose::run : OppPose::walk;
    run.pace.reset();
    run.arriveStop = false;
    const QRectF frame = display->frame;
    const double x = run.position.x();
    const bool left = exit ? *exit < 0 : x - frame.left() < frame.right() - x;
    const double width = run.sprite->size().width();
    run.targetX = left ? frame.left() - width : frame.right() + width;
    oppSay(run, line);
    if (!stage_.reduceMotion) return;
    run.sprite->run(scene::Action::fadeOut(0.4));
    // The arrival test ends it on the next frame; this is the fallback should frames stop.
    later(0.5, [outcome = run.outcome](StageOppsLive& self) { self.finishOpp(outcome); });
}

} // namespace kobble::stage
