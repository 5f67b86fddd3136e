// When a visitor has arrived, and where it leaves.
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

} // namespace

// Moves the costumed visitor at a constant speed, without the body's physics, and copies x to the
// body so that both agree.
void StageOppsLive::walkDisguised(OppRun& run, core::Date now, double dt) {
    const double d = run.targetX - run.position.x();
    if (std::abs(d) > 2) run.facingLeft = d < 0;
    const double stride = run.speed * std::max(dt, 1.0 / 30);
    // When the rest of the way fits in one step it lands exactly on the target, so it can't
    // overshoot and turn back. At speed 60 a step is at least 2 points, so 1.5 left counts as
    // arrived.
    if (std::abs(d) <= stride || (parts_.controller.reduceMotion && run.phase == Phase::approaching)) {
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
    const DisplayInfo* display = staging_.displayOf(run);
    if (!display) return;
    const QRectF frame = display->frame;
    switch (run.phase) {
    case Phase::leaving:
    case Phase::fleeing: {
        const double half = run.sprite->size().width() / 2;
        // The visitor is gone once its whole sprite is past the edge. `leaveOpp` aims a full width
        // outside, so this comes before the target: 100 wide on a display ending at 1440, it ends
        // past 1490 on the way to 1540.
        const double x = run.body.x;
        if (parts_.controller.reduceMotion || x < frame.left() - half || x > frame.right() + half ||
            std::abs(x - run.targetX) <= 6)
            arrived(run, now);
        break;
    }
    case Phase::approaching:
        if (run.scare && !run.scare->reduced) break; // a hunting visitor has no spot of its own
        if (parts_.controller.reduceMotion ||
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
        // If a follower takes over, the visit goes on and isn't finished.
        if (!stageScare_.promoteFollower(run)) finishOpp(run.outcome);
        return;
    }
    if (run.phase != Phase::approaching) return;
    if (run.plan.trick == OppTrick::paws) {
        finishOpp("bored");
        return;
    }
    if (run.scare) {
        stageScare_.scareArrived(run, now);
        return;
    }
    const bool chasing = run.plan.trick == OppTrick::chase || (run.plan.trick == OppTrick::imposter && run.revealed);
    // A chase at step 1 is already under way, so this arrival ends in lingering instead of
    // starting the act again from step 0.
    if (chasing && run.step == 1) {
        run.enter(Phase::lingering, now);
        staging_.roar(run);
        return;
    }
    run.enter(Phase::acting, now);
    run.step = 0;
    run.targetX = run.position.x();
    run.pace.reset();
    // Both facings are set together, since the costume is drawn from the run's and the body keeps
    // its own.
    if (const PetActor* pet = target(run)) run.facingLeft = run.body.facingLeft = run.position.x() > pet->position.x();
    staging_.oppSay(run, run.plan.arriveLine);
    if (run.disguised()) {
        run.costumePose = core::Pose::clap;
        run.frame = 0;
    } else {
        reactToOpp(run, now);
    }
}

void StageOppsLive::leaveOpp(OppRun& run, const std::optional<std::string>& line, bool fast,
                             std::optional<double> exit) {
    const DisplayInfo* display = staging_.displayOf(run);
    if (!display) return;
    // A visitor already fleeing stays so, and a running pose isn't slowed to a walk.
    run.phase = run.phase == Phase::fleeing ? Phase::fleeing : Phase::leaving;
    if (run.pose != OppPose::run) run.pose = fast ? OppPose::run : OppPose::walk;
    run.pace.reset();
    run.arriveStop = false;
    const QRectF frame = display->frame;
    const double x = run.position.x();
    // With no exit given the nearer edge wins, and from the exact middle it goes right.
    const bool left = exit ? *exit < 0 : x - frame.left() < frame.right() - x;
    const double width = run.sprite->size().width();
    run.targetX = left ? frame.left() - width : frame.right() + width;
    staging_.oppSay(run, line);
    if (!parts_.controller.reduceMotion) return;
    // The fade ends before the 0.5 second fallback. The callback copies the outcome because the
    // run may be over by then, and `finishOpp` does nothing without a visit.
    run.sprite->run(scene::Action::fadeOut(0.4));
    // The arrival test ends it on the next frame; this is the fallback should frames stop.
    staging_.later().after(0.5, [this, outcome = run.outcome] { finishOpp(outcome); });
}

} // namespace kobble::stage
