// The visitor's way off its own surface in a hunt: a leap onto a surface nearer the victim, a
// window wall climbed when no leap serves, and a leap over a pet standing in its running lane.
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/opps/StageScare.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;

constexpr double climbQuipGap = 12;

} // namespace

void StageScare::chaseAcross(OppRun& run, const Surface& own, const Surface& theirs, double victimX,
                             double dt) {
    const double S = size();
    OppBody& body = run.body;
    if (const auto hop = oppNextHop(own, theirs, victimX, body)) {
        run.blockedSince.reset();
        run.arriveStop = false;
        run.targetX = hop->takeoffX;
        // At the take-off point, or run past it at speed this frame.
        const double past = (body.x - hop->takeoffX) * (body.facingLeft ? -1 : 1);
        const bool there = std::abs(body.x - hop->takeoffX) <= std::max(8.0, dt * std::abs(body.vx) * 1.6) ||
                           (past >= 0 && std::abs(body.vx) > 20);
        if (there && staging_.startOppLeap(run, hop->land, hop->onto))
            parts_.controller.reports.send(report::Sound{audio::SoundEffect::whoosh});
        return;
    }
    if (const auto climb = oppNextClimb(own, theirs, victimX, body)) {
        run.blockedSince.reset();
        run.arriveStop = true;
        run.targetX = climb->groundX;
        if (std::abs(body.x - climb->groundX) <= 10 && std::abs(body.vx) < 40) startOppClimb(run, *climb);
        return;
    }
    // Nothing reaches the victim: the visitor waits below it, as near as its own surface lets it.
    run.status = OppHunt::blocked;
    if (!run.blockedSince) run.blockedSince = now();
    run.arriveStop = true;
    run.targetX = own.clamp(victimX, 0.6 * S);
}

bool StageScare::oppLane(OppRun& run, OppScare& scare, core::Date at) {
    const OppBody& body = run.body;
    if (!body.onGround() || std::abs(body.vx) <= 30) return false;
    const double S = size();
    const double dir = body.vx > 0 ? 1 : -1;
    // The stopping distance and almost a body more.
    const double reach = 0.95 * S + body.vx * body.vx / (2 * std::max(body.profile.brake * body.scale, 1.0));
    PetActor* met = nullptr;
    for (const auto& [id, actor] : parts_.controller.actors()) {
        const double ahead = (actor->position.x() - body.x) * dir;
        if (actor->hidden || actor->isOutsider || id == scare.victim || actor->display != run.display ||
            actor->surfaceID != body.surfaceID || unsettled(actor->mode) || ahead <= 0 || ahead >= reach)
            continue;
        if (!met || ahead < (met->position.x() - body.x) * dir) met = actor.get();
    }
    if (!met) return false;
    const double x = met->position.x();
    if (std::ranges::find(scare.shields, met->pet.id) != scare.shields.end()) {
        run.targetX = x - 1.2 * S * dir;
        run.arriveStop = true;
        if (std::abs(x - body.x) < 1.5 * S && scare.stage == Stage::chase) {
            ++scare.blocks;
            scare.enter(Stage::standoff, at);
            run.pose = render::OppPose::stalk;
            run.nextRoar = at.adding(0.3);
            staging_.say(met->pet.id, "opp.block");
            parts_.hooks.bubbles().effect(met->pet.id, brain::StageEffect::exclaim);
            parts_.controller.reports.send(report::Sound{audio::SoundEffect::boop});
        }
        return true;
    }
    const Surface* own = body.surfaceID ? parts_.controller.surfaceByID(*body.surfaceID) : nullptr;
    if (!own) return false;
    if (staging_.startOppLeap(run, QPointF(own->clamp(x + 1.7 * S * dir, 0.4 * S), own->y), *own)) {
        if (!parts_.controller.reduceMotion) met->sprite->squash(0.14);
        parts_.hooks.bubbles().effect(met->pet.id, brain::StageEffect::exclaim);
    } else {
        run.targetX = x - 1.2 * S * dir;
        run.arriveStop = true;
    }
    return true;
}

double StageScare::hopScore(const Surface& s, const Surface& to, double victimX) const {
    const double gap = std::max(0.0, std::max(s.minX, to.minX) - std::min(s.maxX, to.maxX));
    const double near = s.clamp(victimX, size() / 2);
    return 0.5 * gap + std::abs(s.y - to.y) + 0.3 * std::abs(near - victimX);
}

std::optional<StageScare::OppHop> StageScare::oppNextHop(const Surface& from, const Surface& to,
                                                         double victimX, const OppBody& body) const {
    const double S = size();
    // Short of the victim, on the visitor's side of it.
    const double preferred = victimX + 1.9 * S * (victimX > body.x ? -1 : 1);
    const double bar = hopScore(from, to, victimX) - 0.5 * S;
    std::optional<OppHop> best;
    double bestScore = 0;
    for (const Surface& candidate : parts_.controller.surfaces()) {
        if (candidate.display != from.display || candidate.id == from.id) continue;
        const double landX = candidate.clamp(preferred, 0.6 * S);
        const double takeoffX = from.clamp(landX, 0.4 * S);
        if (!body.canLeap({takeoffX, from.y}, {landX, candidate.y}, S)) continue;
        const double score = hopScore(candidate, to, victimX);
        if (score >= bar || (best && score >= bestScore)) continue;
        best = OppHop{takeoffX, QPointF(landX, candidate.y), candidate};
        bestScore = score;
    }
    return best;
}

std::optional<ClimbPlan> StageScare::oppWall(const Surface& top, double side, const Surface& from) const {
    const double S = size();
    const auto edge = top.climbEdge(side);
    if (!edge) return std::nullopt;
    // The wall's foot must be on the visitor's own surface, well below the top.
    const double groundX = *edge + side * 0.45 * S;
    const auto lower = parts_.world.landingSurface(groundX, top.y - 1, std::numeric_limits<double>::lowest());
    if (!lower || lower->y >= top.y - 1.2 * S || !lower->contains(groundX) || lower->id != from.id) return std::nullopt;
    const double bottomY = std::max(lower->y + 0.42 * S, top.windowMinY.value_or(lower->y) + 0.15 * S);
    const double topY = top.y - 0.3 * S;
    if (topY - bottomY <= 0.3 * S || bottomY > lower->y + 0.92 * S) return std::nullopt;
    return ClimbPlan{.upper = top,
                     .lower = *lower,
                     .windowSide = side,
                     .edgeX = *edge,
                     .bottomY = bottomY,
                     .topY = topY,
                     .groundX = groundX,
                     .topX = top.clamp(*edge - side * 0.45 * S, 0.35 * S),
                     .dropsAtBottom = false};
}

std::optional<ClimbPlan> StageScare::oppNextClimb(const Surface& from, const Surface& to, double victimX,
                                                  const OppBody& body) const {
    const double S = size();
    if (body.profile.climb <= 0 || parts_.controller.reduceMotion) return std::nullopt;
    const double bar = hopScore(from, to, victimX) - 0.5 * S;
    std::optional<ClimbPlan> best;
    double bestScore = 0;
    for (const Surface& top : parts_.controller.surfaces()) {
        if (top.kind != Surface::Kind::windowTop || top.display != from.display || top.id == from.id ||
            top.y <= from.y + 0.8 * S || top.y >= from.y + 9 * S)
            continue;
        const double surfaceScore = hopScore(top, to, victimX);
        if (surfaceScore >= bar) continue;
        for (const double side : {-1.0, 1.0}) {
            const auto wall = oppWall(top, side, from);
            if (!wall) continue;
            const double score = surfaceScore + 0.05 * std::abs(wall->groundX - body.x);
            if (best && score >= bestScore) continue;
            best = wall;
            bestScore = score;
        }
    }
    return best;
}

bool StageScare::oppReaches(const OppRun& opp, const Surface& c) const {
    const OppBody& body = opp.body;
    const Surface* own = body.surfaceID ? parts_.controller.surfaceByID(*body.surfaceID) : nullptr;
    if (!own) return false;
    if (own->id == c.id) return true;
    const double S = size();
    const double landX = c.clamp(body.x, 0.6 * S);
    if (body.canLeap({own->clamp(landX, 0.4 * S), own->y}, {landX, c.y}, S)) return true;
    return body.profile.climb > 0 && c.kind == Surface::Kind::windowTop && c.y > own->y && c.y - own->y < 9 * S &&
           (oppWall(c, -1, *own) || oppWall(c, 1, *own));
}

void StageScare::startOppClimb(OppRun& run, const ClimbPlan& plan) {
    OppBody& body = run.body;
    const double S = size();
    const double topOfWall = plan.upper.y - 0.2 * S;
    if (!body.onGround() || body.profile.climb <= 0 || body.y >= topOfWall) return;
    const double wallX = plan.edgeX + plan.windowSide * 0.1 * S;
    const double over = std::max({0.3, OppBody::flightTime(topOfWall, plan.upper.y + 0.2 * S, plan.upper.y),
                                  std::abs(plan.topX - wallX) / OppBody::acrossSpeed});
    body.facingLeft = plan.windowSide > 0;
    body.vx = 0;
    body.motion = OppBody::Climbing{OppClimb{.from = QPointF(body.x, body.y),
                                             .top = QPointF(wallX, topOfWall),
                                             .land = QPointF(plan.topX, plan.upper.y),
                                             .start = run.clock,
                                             .duration = std::max(0.6, (topOfWall - body.y) / (body.profile.climb * body.scale)),
                                             .surface = plan.upper.id,
                                             .wall = -plan.windowSide,
                                             .over = over}};
    body.surfaceID.reset();
    run.pace = OppPace::sprint;
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::whoosh});
    if (run.scare) climbBanter(run.scare);
}

void StageScare::climbBanter(const std::shared_ptr<OppScare>& scare) {
    const core::Date at = now();
    if (scare->ended || at < scare->nextClimbQuip) return;
    scare->nextClimbQuip = at.adding(climbQuipGap);
    const std::vector<PetActor*> candidates = chatterCandidates(*scare);
    if (candidates.empty()) return;
    laterInScare(scare, 0.6, [quip = staging_.pick(candidates)->pet.id](StageScare& self, OppScare&) {
        if (self.parts_.controller.actor(quip)) self.staging_.say(quip, "opp.snark.climb");
    });
}

} // namespace kobble::stage
