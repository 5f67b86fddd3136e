// A group scare's pack: the lead's companions come in behind it, hunt as it does, keep their
// distance from one another (leaping over one that turns back in their way), take the visit over
// when the lead has gone and leave one by one.
#include "render/opponents/OppKindSize.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/opps/OppAdmission.hpp"
#include "stage/opps/OppVisitors.hpp"
#include "stage/opps/StageScare.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;
using Phase = OppRun::Phase;

} // namespace

// Brings a group's companions in behind the lead and runs them until they have gone. bringTheGroup
// stages each one with the lead's own scare object, so stage and victim are shared and a change
// made through one run is seen by all. runPack then advances every follower each frame: packStep
// chooses target and pace from the shared stage, the staging moves the body, and a follower that
// has left is dropped. When the lead goes, promoteFollower puts the first follower in its place.
void StageScare::bringTheGroup(OppRun& lead, const DisplayInfo& display, scene::StageScene& scene,
                               core::Date at) {
    const OppScare& scare = *lead.scare;
    const double S = size();
    const double g = lead.facingLeft ? 1 : -1; // the side it came from
    const QRectF frame = display.frame;
    double offset = lead.sprite->size().width() / 2 + 1.4 * S;
    const PetActor* target = parts_.controller.actor(scare.victim);
    for (std::size_t i = 0; i < scare.plan.companions.size(); ++i) {
        const content::OppKind kind = scare.plan.companions[i];
        OppEntry entry;
        entry.plan = {.kind = kind, .trick = OppTrick::chase, .target = scare.victim};
        entry.display = display;
        entry.spriteSize = oppSpriteSize(kind, S, false);
        const double w = entry.spriteSize.width();
        entry.startX = lead.body.x + g * (offset + w / 2);
        offset += w / 2 + 1.4 * S;
        entry.groundY = display.groundY(entry.startX);
        // The start may lie beyond the display, so the floor is looked up at a point at least 12
        // inside it: on a frame from 0 to 1440, a start at 1600 asks for the floor at 1428.
        entry.floorID = display.floorID(std::min(frame.right() - 12, std::max(entry.startX, frame.left() + 12)));
        entry.facingLeft = lead.facingLeft;
        // Speeds are given for a size of 64, so a speed of 100 becomes 150 at size 96.
        entry.speed = render::oppKindSize(kind).speed * S / 64;
        // With reduced motion each follower gets its own place behind the lead, 2.6 S apart:
        // 166.4, then 332.8 for S 64. Otherwise it heads for the victim, or for the lead's target
        // if the victim is gone.
        entry.targetX = parts_.controller.reduceMotion
                            ? lead.targetX + static_cast<double>(i + 1) * 2.6 * S * g
                            : (target ? target->position.x() : lead.targetX);
        OppRun follower = staging_.stagedRun(std::move(entry), scene, at);
        follower.scare = lead.scare;
        follower.pose = render::OppPose::walk;
        follower.pace = OppPace::prowl;
        follower.arriveStop = false;
        visitors_.followers.push_back(std::move(follower));
        // Placed through the list's element, since the local run has been moved from.
        staging_.placeOpp(visitors_.followers.back(), at);
    }
    if (!parts_.controller.onEvent || scare.plan.companions.empty()) return;
    std::string kinds;
    for (const content::OppKind kind : scare.plan.group()) kinds += (kinds.empty() ? "" : ", ") + std::string(core::enumId(kind));
    parts_.controller.onEvent("opp scare: a group of " + std::to_string(scare.plan.group().size()) + ": " +
                              kinds + "; victims " + std::to_string(scare.plan.victims().size()));
}

void StageScare::runPack(core::Date at) {
    if (!visitors_.scare || visitors_.scare->ended || visitors_.followers.empty()) return;
    // A retired follower leaves the list; the others keep their order.
    std::vector<std::size_t> retired;
    for (std::size_t i = 0; i < visitors_.followers.size(); ++i) {
        OppRun& run = visitors_.followers[i];
        // A clock that steps back gives 0, and a long pause counts as one longest frame, so no
        // follower jumps.
        const double dt = std::clamp(at.since(run.lastTick), 0.0, OppStaging::longestFrame);
        run.lastTick = at;
        run.clock += dt;
        // Leaving and fleeing followers skip the hunting step, which would overwrite the target
        // they are leaving for.
        if ((run.phase == Phase::approaching || run.phase == Phase::lingering) && !visitors_.scare->reduced)
            packStep(run, *visitors_.scare, at, dt);
        staging_.moveOpp(run, at, dt);
        if (run.phase == Phase::leaving || run.phase == Phase::fleeing) {
            const DisplayInfo* display = staging_.displayOf(run);
            const double half = run.sprite->size().width() / 2;
            // Gone means the whole sprite is past the frame's edge, or the body is within 6 of its
            // target. With a width of 80 and a left edge at 0, that is x below -40. Reduced motion
            // retires it at once; without a display it stays in the list.
            if (display &&
                (parts_.controller.reduceMotion || run.body.x < display->frame.left() - half ||
                 run.body.x > display->frame.right() + half || std::abs(run.body.x - run.targetX) <= 6)) {
                retired.push_back(i);
                continue;
            }
        }
        staging_.advanceOpp(run, at);
        staging_.placeOpp(run, at);
    }
    // Erasing from the back keeps the remaining indices valid: with 1 and 3 retired, removing 3
    // first leaves 1 in place.
    for (auto i = retired.rbegin(); i != retired.rend(); ++i) {
        staging_.removeOpp(visitors_.followers[*i]);
        visitors_.followers.erase(visitors_.followers.begin() + static_cast<std::ptrdiff_t>(*i));
    }
}

// Sets intentions only for the stages handled directly here; runPack moves the body straight
// afterwards, so this has to run first. A missing or hidden victim leaves the previous target
// standing.
void StageScare::packStep(OppRun& run, OppScare& scare, core::Date at, double dt) {
    PetActor* victim = parts_.controller.actor(scare.victim);
    if (scare.ended || !victim || victim->hidden) return;
    const double S = size();
    const bool onItsSurface = run.body.surfaceID == victim->surfaceID;
    switch (scare.stage) {
    case Stage::stalk:
    case Stage::burst:
        run.eyes = render::OppEyes::focused;
        run.eyesUntil = at.adding(0.5);
        run.arriveStop = false;
        run.targetX = onItsSurface ? queueTarget(run, scare, *victim) : victim->position.x();
        // Prowls only while stalking from more than 9 S away, which is 576 for S 64; nearer, or
        // during the burst, it creeps.
        run.pace = scare.stage == Stage::stalk && std::abs(victim->position.x() - run.body.x) > 9 * S ? OppPace::prowl : OppPace::creep;
        return;
    case Stage::chase:
        chaseStep(run, scare, *victim, at, dt);
        return;
    case Stage::cornered:
    case Stage::standoff:
        // Two empty surface ids also compare equal, so the follower's own id is checked as well.
        // In mid-leap or on a wall the target is its present place.
        run.targetX = onItsSurface && run.body.surfaceID && run.body.onGround() ? queueTarget(run, scare, *victim) : run.body.x;
        run.arriveStop = true;
        menace(run, at, 2.6, 4);
        return;
    case Stage::unreachable:
        run.arriveStop = true;
        run.pace = OppPace::prowl;
        if (run.body.surfaceID) {
            // Without a surface to clamp to, the earlier target is kept.
            if (const Surface* ground = parts_.controller.surfaceByID(*run.body.surfaceID))
                run.targetX = ground->clamp(victim->position.x(), 0.6 * S);
        }
        menace(run, at, 3.2, 4.5);
        return;
    case Stage::retreat:
    case Stage::aftermath:
    case Stage::over:
        return;
    }
}

// Succeeds only when lead is the very run held in visitors_, compared by address. After a true
// result the caller's reference names the promoted follower, because the new run is assigned into
// the same place. On false nothing has changed.
bool StageScare::promoteFollower(const OppRun& lead) {
    if (!visitors_.run || &*visitors_.run != &lead || parts_.controller.reduceMotion || !lead.scare ||
        visitors_.followers.empty())
        return false;
    // The old lead is removed while its run is still intact; the assignment below replaces it.
    staging_.removeOpp(*visitors_.run);
    OppRun next = std::move(visitors_.followers.front());
    visitors_.followers.erase(visitors_.followers.begin());
    next.visit = visitors_.run->visit; // the visit goes on under the lead's number, for its pending steps
    visitors_.run = std::move(next);
    return true;
}

} // namespace kobble::stage
