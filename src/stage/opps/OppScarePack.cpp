// A group scare's pack: the lead's companions come in behind it, hunt as it does, keep their
// distance from one another (leaping over one that turns back in their way), take the visit over
// when the lead has gone and leave one by one.
#include "stage/opps/StageOppsLive.hpp"

#include "render/opponents/OppKindSize.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/opps/OppAdmission.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;
using Phase = OppRun::Phase;

constexpr double heldBeforeLeap = 1.6; // seconds held up behind a packmate before leaping over it

} // namespace

void StageOppsLive::bringTheGroup(OppRun& lead, const DisplayInfo& display, scene::StageScene& scene, core::Date at) {
    const OppScare& scare = *lead.scare;
    const double S = size();
    const double g = lead.facingLeft ? 1 : -1; // the side it came from
    const QRectF frame = display.frame;
    double offset = lead.sprite->size().width() / 2 + 1.4 * S;
    const PetActor* target = stage_.actor(scare.victim);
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
        entry.floorID = display.floorID(std::min(frame.right() - 12, std::max(entry.startX, frame.left() + 12)));
        entry.facingLeft = lead.facingLeft;
        entry.speed = render::oppKindSize(kind).speed * S / 64;
        entry.targetX = stage_.reduceMotion ? lead.targetX + static_cast<double>(i + 1) * 2.6 * S * g
                                            : (target ? target->position.x() : lead.targetX);
        OppRun follower = stagedRun(std::move(entry), scene, at);
        follower.scare = lead.scare;
        follower.pose = render::OppPose::walk;
        follower.pace = OppPace::prowl;
        follower.arriveStop = false;
        followers_.push_back(std::move(follower));
        placeOpp(followers_.back(), at);
    }
    if (!stage_.onEvent || scare.plan.companions.empty()) return;
    std::string kinds;
    for (const content::OppKind kind : scare.plan.group()) kinds += (kinds.empty() ? "" : ", ") + std::string(core::enumId(kind));
    stage_.onEvent("opp scare: a group of " + std::to_string(scare.plan.group().size()) + ": " + kinds + "; victims " +
                   std::to_string(scare.plan.victims().size()));
}

void StageOppsLive::runPack(core::Date at) {
    if (!scare_ || scare_->ended || followers_.empty()) return;
    // A retired follower leaves the list; the others keep their order.
    std::vector<std::size_t> retired;
    for (std::size_t i = 0; i < followers_.size(); ++i) {
        OppRun& run = followers_[i];
        const double dt = std::clamp(at.since(run.lastTick), 0.0, longestFrame);
        run.lastTick = at;
        run.clock += dt;
        if ((run.phase == Phase::approaching || run.phase == Phase::lingering) && !scare_->reduced) packStep(run, *scare_, at, dt);
        moveOpp(run, at, dt);
        if (run.phase == Phase::leaving || run.phase == Phase::fleeing) {
            const DisplayInfo* display = displayOf(run);
            const double half = run.sprite->size().width() / 2;
            if (display && (stage_.reduceMotion || run.body.x < display->frame.left() - half ||
                            run.body.x > display->frame.right() + half || std::abs(run.body.x - run.targetX) <= 6)) {
                retired.push_back(i);
                continue;
            }
        }
        advanceOpp(run, at);
        placeOpp(run, at);
    }
    for (auto i = retired.rbegin(); i != retired.rend(); ++i) {
        removeOpp(followers_[*i]);
        followers_.erase(followers_.begin() + static_cast<std::ptrdiff_t>(*i));
    }
}

void StageOppsLive::packStep(OppRun& run, OppScare& scare, core::Date at, double dt) {
    PetActor* victim = stage_.actor(scare.victim);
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
        run.pace = scare.stage == Stage::stalk && std::abs(victim->position.x() - run.body.x) > 9 * S ? OppPace::prowl : OppPace::creep;
        return;
    case Stage::chase:
        chaseStep(run, scare, *victim, at, dt);
        return;
    case Stage::cornered:
    case Stage::standoff:
        run.targetX = onItsSurface && run.body.surfaceID && run.body.onGround() ? queueTarget(run, scare, *victim) : run.body.x;
        run.arriveStop = true;
        menace(run, at, 2.6, 4);
        return;
    case Stage::unreachable:
        run.arriveStop = true;
        run.pace = OppPace::prowl;
        if (run.body.surfaceID) {
            if (const Surface* ground = stage_.surfaceByID(*run.body.surfaceID)) run.targetX = ground->clamp(victim->position.x(), 0.6 * S);
        }
        menace(run, at, 3.2, 4.5);
        return;
    case Stage::retreat:
    case Stage::aftermath:
    case Stage::over:
        return;
    }
}

std::pair<double, bool> StageOppsLive::spacedGoal(OppRun& run, core::Date at) {
    if (!run.scare || !run.body.onGround()) return {run.targetX, run.arriveStop};
    const double S = size();
    const double dir = run.targetX >= run.body.x ? 1 : -1;
    std::optional<double> hold;
    const OppRun* holder = nullptr;
    double holderGap = 0;
    for (const OppRun* mate : oppsOf(*run.scare)) {
        if (mate == &run || mate->display != run.display || mate->body.surfaceID != run.body.surfaceID ||
            mate->body.is<OppBody::Air>() || mate->body.is<OppBody::Climbing>() || mate->disguised() ||
            (mate->body.x - run.body.x) * dir <= 0)
            continue;
        const double gap = 0.34 * (mate->sprite->size().width() + run.sprite->size().width()) + 0.15 * S;
        const double spot = mate->body.x - gap * dir;
        if ((run.targetX - spot) * dir <= 0) continue;
        if (!hold || std::abs(spot - run.body.x) < std::abs(*hold - run.body.x)) {
            hold = spot;
            holder = mate;
            holderGap = gap;
        }
    }
    if (!hold) {
        run.heldSince.reset();
        return {run.targetX, run.arriveStop};
    }
    // Held up behind a packmate that stopped or turns back: after a while it leaps over one that
    // turns back, and waits behind one that only stopped.
    const bool headingBack = (holder->targetX - holder->body.x) * dir < -4;
    const bool stopped = std::abs(holder->body.vx) < 8;
    if (std::abs(run.body.x - *hold) > S / 2 || (!headingBack && !stopped)) {
        run.heldSince.reset();
        return {*hold, true};
    }
    if (!run.heldSince) run.heldSince = at;
    const Surface* ground = run.body.surfaceID ? stage_.surfaceByID(*run.body.surfaceID) : nullptr;
    if (at.since(*run.heldSince) > heldBeforeLeap && headingBack && ground) {
        run.heldSince.reset();
        const QPointF land(ground->clamp(holder->body.x + dir * 1.1 * holderGap, 0.4 * S), ground->y);
        if (startOppLeap(run, land, *ground)) stage_.reports.send(report::Sound{audio::SoundEffect::whoosh});
    }
    return {*hold, true};
}

bool StageOppsLive::promoteFollower(const OppRun& lead) {
    if (!run_ || &*run_ != &lead || stage_.reduceMotion || !lead.scare || followers_.empty()) return false;
    removeOpp(*run_);
    OppRun next = std::move(followers_.front());
    followers_.erase(followers_.begin());
    next.visit = run_->visit; // the visit goes on under the lead's number, for its pending steps
    run_ = std::move(next);
    return true;
}

} // namespace kobble::stage
