/*
 * Plays the victim of a scare, which cries out and then either flees or cowers on the spot.
 * Fleeing starts with one immediate drive, and further calls to drive replan at most every half
 * second: behind a shield first, then a leap to another surface, then a perch out of reach, and
 * last the far end of its own ground. The scare carries the state between these calls: the replan
 * time, the leaps made and the surface last left. Moves finish in guarded callbacks that look the
 * victim up again and do nothing once the scare has ended.
 */
#include "stage/opps/ScareVictim.hpp"

#include "scene/graph/Action.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/opps/OppRoutes.hpp"
#include "stage/opps/OppStaging.hpp"
#include "stage/opps/OppVisitors.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;
using scene::Action;

constexpr double replanSeconds = 0.5;
constexpr int mostLegs = 3;
constexpr double legGap = 2.4;

bool sameSurface(const std::optional<std::string>& a, const std::optional<std::string>& b) { return a == b; }

// How far the victim's x lies outside the surface: 0 within it.
double gapTo(const Surface& surface, double x) { return std::max({0.0, surface.minX - x, x - surface.maxX}); }

} // namespace

ScareVictim::ScareVictim(const StageParts& parts, OppVisitors& visitors, OppStaging& staging,
                         const OppRoutes& routes)
    : parts_(parts), visitors_(visitors), staging_(staging), routes_(routes) {}

double ScareVictim::size() const {
    return parts_.controller.pointSize();
}
core::Date ScareVictim::now() const {
    return parts_.clock.now();
}

// Being on another surface counts as three sizes more. With size 100, a visitor 250 away on the
// victim's surface is nearer than one right above or below it on another, which counts as 300.
double ScareVictim::distanceTo(const OppRun& run, const PetActor& victim) const {
    const double apart = std::abs(run.body.x - victim.position.x());
    return sameSurface(run.body.surfaceID, victim.surfaceID) ? apart : apart + 3 * size();
}

// The stage must already be burst or chase, since drive does nothing in other stages and the
// victim would cry out without running.
void ScareVictim::flees(PetActor& victim, OppScare& scare, OppRun& run) {
    const core::Uuid id = victim.pet.id;
    victim.nextBehavior = now().adding(170);
    parts_.controller.emote(id, core::Mood::sad, 14);
    parts_.controller.reports.send(report::Voice{id, audio::VoiceCall::help});
    staging_.say(id, scare.victimIndex < 1 ? "opp.victim.flee" : "opp.victim.next");
    staging_.inScare(run.scare, 1.9, [this, id](OppScare& s) {
        // The victim may have changed or been cornered in the 1.9 seconds, and the plea would then
        // come from the wrong pet or at the wrong moment.
        if ((s.stage == Stage::burst || s.stage == Stage::chase) && s.victim == id) staging_.say(id, "opp.victim.beg");
    });
    victim.face(run.body.x);
    if (!parts_.controller.reduceMotion) victim.sprite->squash(0.1);
    // Clears a replan time left by an earlier drive, which could otherwise turn away the call
    // below and delay the flight.
    scare.nextReplan = core::Date{};
    drive(scare);
}

void ScareVictim::cowers(PetActor& victim, OppScare& scare) {
    const core::Uuid id = victim.pet.id;
    // Drops the arrival callback of a flight still under way, which would otherwise change the
    // pose and speak as if the victim had reached its hiding place.
    victim.arrive = nullptr;
    victim.speed = 0;
    victim.mode = mode::Scripted{};
    scare.holds.insert(id);
    if (visitors_.run) victim.face(visitors_.run->position.x());
    victim.setPose(core::Pose::sleep, now());
    parts_.controller.emote(id, core::Mood::sad, 14);
    parts_.controller.reports.send(report::Voice{id, audio::VoiceCall::help});
    staging_.say(id, "opp.victim.cornered");
    if (parts_.controller.reduceMotion) return;
    victim.sprite->squash(0.16);
    // The moves add up to zero (1.5 - 3 + 1.5), so the sprite doesn't drift however long the
    // shiver repeats. It is started under a key, by which it can be told from the sprite's other
    // actions.
    victim.sprite->run(Action::repeatForever(Action::sequence(
                           {Action::moveBy(1.5, 0, 0.05), Action::moveBy(-3, 0, 0.1), Action::moveBy(1.5, 0, 0.05), Action::wait(0.5)})),
                       "shiver");
}

void ScareVictim::drive(OppScare& scare) {
    const core::Date at = now();
    if (at < scare.nextReplan) return;
    PetActor* victim = parts_.controller.actor(scare.victim);
    if (!victim || victim->hidden || (scare.stage != Stage::burst && scare.stage != Stage::chase)) return;
    // Set before the checks below, so a victim that is carried, escaping or unsettled is looked at
    // again only after the next half second.
    scare.nextReplan = at.adding(replanSeconds);
    const std::optional<Surface> ground = parts_.controller.surface(*victim);
    const std::vector<OppRun*> opps = visitors_.oppsOf(scare);
    if (OppStaging::unsettled(victim->mode) || victim->escaping || victim->carried || !ground || opps.empty())
        return;
    const double S = size();
    const double vx = victim->position.x();
    // Dereferencing the result relies on the check for an empty list above.
    const OppRun* nearest = *std::ranges::min_element(opps, {}, [&](const OppRun* opp) { return distanceTo(*opp, *victim); });
    const double away = vx >= nearest->body.x ? 1 : -1;
    // The victim rests only when every visitor is on its own surface and at least six sizes away;
    // one on another surface is a threat at any distance.
    const bool threat = std::ranges::any_of(opps, [&](const OppRun* opp) {
        return std::abs(opp->body.x - vx) < 6 * S || !sameSurface(opp->body.surfaceID, victim->surfaceID);
    });
    if (!threat) return;
    // A walking speed of 100 gives 240, while one of 70 would give 168 and is raised to 190.
    const double speed = std::max(190.0, victim->pet.walkSpeed * 2.4);
    const double opponentX = nearest->body.x;
    const core::Uuid id = victim->pet.id;
    // Builds the callback for the end of a move. The visitor's x is the one from planning time, so
    // the victim turns to where the visitor stood when the move began.
    const auto arrival = [this, id, opponentX, scare = visitors_.scare](std::optional<core::Pose> pose,
                                                                        std::optional<std::string> line) {
        return staging_.later().guarded([this, id, opponentX, scare, pose, line] {
            PetActor* there = parts_.controller.actor(id);
            if (!there || !scare || scare->ended) return;
            there->mode = mode::Scripted{};
            there->face(opponentX);
            if (pose) there->setPose(*pose, now());
            if (line) staging_.say(id, *line);
        });
    };

    const PetActor* cover = nullptr;
    for (const core::Uuid& shieldID : scare.shields) {
        const PetActor* shield = parts_.controller.actor(shieldID);
        // The product is positive when the shield is on the victim's side of the nearest visitor.
        // With the visitor at 200, the victim at 500 and a shield at 350, it is 150 and the shield
        // counts; one at 100 gives -100 and is skipped.
        if (!shield || shield->hidden || shield->surfaceID != victim->surfaceID || (shield->position.x() - nearest->body.x) * away <= 0)
            continue;
        if (!cover || std::abs(shield->position.x() - vx) < std::abs(cover->position.x() - vx)) cover = shield;
    }
    if (cover) {
        // Aims just behind the shield, seen from the visitor: with size 100 and the shield at 350,
        // at 445. A victim already within 0.4 of a size stays put, and either way cover rules out
        // the other moves.
        const double spot = ground->clamp(cover->position.x() + away * 0.95 * S, 0.5 * S);
        if (std::abs(spot - vx) > 0.4 * S)
            parts_.world.go(*victim, *ground, spot, speed, arrival(core::Pose::sit, "opp.victim.hide"));
        return;
    }

    // Leaps are limited to three per scare and spaced 2.4 seconds apart. The time moves on only
    // when a surface was found, so a failed search may be tried again at the next replan.
    if (scare.legs < mostLegs && at >= scare.nextLeg && staging_.uniform() < 0.8) {
        if (const auto leg = pursuitLeg(*ground, *victim, opps, scare, away)) {
            ++scare.legs;
            scare.nextLeg = at.adding(legGap);
            scare.lastLegFrom = ground->id;
            // The count has already been raised, so the first two leaps say the hiding line and
            // the third the plea.
            const std::string line = scare.legs < mostLegs ? "opp.victim.hide" : "opp.victim.beg";
            parts_.world.go(*victim, leg->first, leg->second, speed, arrival(core::Pose::sit, line));
            staging_.runningLook(*victim);
            return;
        }
    }

    if (const auto perch = safePerch(*ground, *victim, opps, away)) {
        parts_.world.go(*victim, perch->first, perch->second, speed,
                        arrival(core::Pose::peek, "opp.victim.safe"));
        return;
    }

    // Last resort: the end of the same surface away from the nearest visitor. Within 1.2 sizes of
    // it the victim has nowhere further to run and stays.
    const double target = nearest->body.x <= vx ? ground->maxX - 0.7 * S : ground->minX + 0.7 * S;
    if (std::abs(target - vx) <= 1.2 * S) return;
    parts_.controller.walk(*victim, target, speed, arrival(std::nullopt, std::nullopt));
    staging_.runningLook(*victim);
}

std::optional<std::pair<Surface, double>> ScareVictim::pursuitLeg(const Surface& from, const PetActor& victim,
                                                                  const std::vector<OppRun*>& pack,
                                                                  const OppScare& scare, double away) {
    if (parts_.controller.reduceMotion) return std::nullopt;
    const double S = size();
    const double vx = victim.position.x(), vy = victim.position.y();
    std::optional<std::pair<Surface, double>> best;
    double bestScore = -std::numeric_limits<double>::infinity();
    for (const Surface& c : parts_.controller.surfaces()) {
        // Leaving out the surface of the last leap keeps the victim from hopping back and forth
        // between two. The least width leaves room for the 0.8 margins on both sides of the
        // landing.
        if (c.display != from.display || c.id == from.id || c.id == scare.lastLegFrom || c.width() <= 1.8 * S) continue;
        if (c.y - vy > 3 * S || vy - c.y > 7 * S || gapTo(c, vx) > 6.5 * S) continue;
        const double landing = c.clamp(vx + 2 * S * away, 0.8 * S);
        double nearestOpp = pack.empty() ? 0 : std::numeric_limits<double>::infinity();
        bool occupied = false;
        for (const OppRun* opp : pack) {
            nearestOpp = std::min(nearestOpp, std::abs(landing - opp->body.x));
            occupied = occupied || opp->body.surfaceID == c.id;
        }
        // The highest score wins; distance from the visitors counts most, and the random part
        // varies the route. With size 100, a landing 400 from the nearest visitor on an unoccupied
        // surface whose y is 100 greater, and a draw of 0.5, it is 400 + 200 + 60 + 50 = 710.
        const double score =
            nearestOpp + (occupied ? 0 : 2 * S) + (c.y > vy + 0.8 * S ? 0.6 * S : 0) + S * staging_.uniform();
        if (score > bestScore) {
            bestScore = score;
            best = std::pair{c, landing};
        }
    }
    return best;
}

std::optional<std::pair<Surface, double>> ScareVictim::safePerch(const Surface& from, const PetActor& victim,
                                                                 const std::vector<OppRun*>& pack,
                                                                 double away) const {
    // Only a visitor on the victim's own surface sends it looking for a perch.
    if (std::ranges::none_of(pack, [&](const OppRun* opp) { return opp->body.surfaceID == from.id; })) return std::nullopt;
    const double S = size();
    const double vx = victim.position.x(), vy = victim.position.y();
    const Surface* best = nullptr;
    double bestScore = 0;
    for (const Surface& c : parts_.controller.surfaces()) {
        if (c.display != from.display || c.id == from.id || c.width() <= 1.5 * S || std::abs(c.y - vy) > 3.4 * S ||
            gapTo(c, vx) > 8 * S)
            continue;
        // One visitor able to reach the surface rules it out, while pursuitLeg only scores such a
        // surface lower if a visitor is on it.
        if (std::ranges::any_of(pack, [&](const OppRun* opp) { return routes_.reaches(*opp, c); })) continue;
        // Here the lowest score wins, so the victim takes the closest perch; on a tie the one
        // found first stays.
        const double score = std::abs(c.y - vy) + gapTo(c, vx);
        if (best && score >= bestScore) continue;
        best = &c;
        bestScore = score;
    }
    if (!best) return std::nullopt;
    return std::pair{*best, best->clamp(vx + 2 * S * away, 0.8 * S)};
}

} // namespace kobble::stage
