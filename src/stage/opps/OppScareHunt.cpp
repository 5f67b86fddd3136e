// The visitor's side of a scare's hunt: it stalks the victim, breaks cover with a roar, chases it
// (across surfaces as OppScareLeaps.cpp plans), corners it, stands off and menaces, and moves on
// to the next victim.
#include "content/text/Localization.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/opps/OppVisitors.hpp"
#include "stage/opps/StageScare.hpp"
#include "stage/projects/ProjectRules.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;
using render::OppEyes;
using render::OppPose;

// Limits in seconds, measured from the start of the current stage, which enter() resets. A stalk
// this long breaks into the burst however far off the victim is.
constexpr double stalkLimit = 24;
constexpr double burstSeconds = 0.6;
constexpr double cornerSeconds = 0.7;
constexpr double corneredSeconds = 1.6;
// Has to stay below standoffLimit, or the visitors would leave before the pets pull together; the
// difference gives the gathering 9 seconds.
constexpr double standoffPull = 15;
constexpr double standoffLimit = 24;
constexpr double unreachableLimit = 8;
// A chase ends sooner while more victims wait, and may run on to chaseLimit for the last one.
constexpr double chaseHandOver = 26;
constexpr double chaseLimit = 32;

void setEyes(OppRun& run, OppEyes eyes, core::Date until) {
    run.eyes = eyes;
    run.eyesUntil = until;
}

} // namespace

// Moves one visitor on by one frame. The stage belongs to the scare and not to the visitor, so a
// change made here for one of the pack holds for the others at their next step. A reduced scare
// has no hunt and returns at once.
void StageScare::huntStep(OppRun& run, OppScare& scare, core::Date at, double dt) {
    if (scare.ended || scare.reduced) return;
    const double S = size();
    PetActor* victim = parts_.controller.actor(scare.victim);
    if (!victim || victim->hidden) {
        // A vanished victim passes the hunt to the next one, and only when there is none to take
        // over do the visitors give up. A visitor already leaving is left to go.
        if (run.phase != OppRun::Phase::leaving && (scare.lastVictim() || !handOverVictim(scare, run, at)))
            beginRetreat(run, scare, "bored", std::nullopt);
        return;
    }
    const double dx = victim->position.x() - run.body.x;
    bystanders_.soundTheAlarm(scare, run);
    bystanders_.panicChatter(scare);
    const double t = at.since(scare.stageStart);
    switch (scare.stage) {
    case Stage::stalk:
        run.arriveStop = false;
        // Stops once, on first coming near, to give the pets on this display time to notice it.
        if (!scare.paused && std::abs(dx) < 6.5 * S && run.body.onGround()) {
            scare.paused = true;
            scare.pauseUntil = at.adding(0.9);
            staging_.oppSay(run, run.plan.arriveLine);
            for (const auto& [id, actor] : parts_.controller.actors())
                if (actor->display == scare.display && bystanders_.canReactToOpp(*actor, scare)) bystanders_.noticeOpp(*actor, scare);
        }
        if (at < scare.pauseUntil) {
            // Its own position as target keeps it standing still through the pause.
            run.targetX = run.body.x;
            run.pace = OppPace::creep;
            run.arriveStop = true;
            run.pose = OppPose::stalk;
            setEyes(run, OppEyes::focused, at.adding(1));
            return;
        }
        run.targetX = victim->position.x();
        // With S = 100 the approach runs: prowl beyond 900, creep within that, pause under 650,
        // noticed by the victim under 500, burst under 360.
        run.pace = std::abs(dx) > 9 * S ? OppPace::prowl : OppPace::creep;
        setEyes(run, OppEyes::focused, at.adding(0.5));
        if (!scare.victimNoticed && std::abs(dx) < 5 * S) {
            scare.victimNoticed = true;
            victim->face(run.body.x);
            parts_.hooks.bubbles().effect(victim->pet.id, brain::StageEffect::exclaim);
            parts_.controller.emote(victim->pet.id, core::Mood::sad, 12);
            parts_.controller.reports.send(report::Voice{victim->pet.id, audio::VoiceCall::startled});
            staging_.say(victim->pet.id, "opp.victim.notice");
        }
        // The clock includes the pause, as pausing does not restart the stage.
        if (std::abs(dx) < 3.6 * S || t > stalkLimit) scare.enter(Stage::burst, at);
        return;
    case Stage::burst:
        run.arriveStop = true;
        run.targetX = run.body.x;
        run.pace = OppPace::creep;
        // The first visitor to step in this stage roars, starts the other pets' parts and sets the
        // victim running; the flag keeps the rest of the pack and later frames from doing it
        // again.
        if (!scare.burstRoared) {
            scare.burstRoared = true;
            run.frame = 0;
            setEyes(run, OppEyes::angry, at.adding(1.2));
            staging_.roar(run);
            startRoles(scare, run);
            victim_.flees(*victim, scare, run);
        }
        if (t > burstSeconds) scare.enter(Stage::chase, at);
        return;
    case Stage::chase: {
        chaseStep(run, scare, *victim, at, dt);
        // The step may have cornered the victim, handed over to another or begun the retreat.
        // Going on would then act on the wrong stage, and `victim` might be the former one.
        if (scare.stage != Stage::chase) return;
        const auto opps = visitors_.oppsOf(scare);
        // Every visitor must have been blocked for over half a second, so a brief hold-up of one
        // does not call off the chase.
        const bool allBlocked = std::ranges::all_of(opps, [&](const OppRun* opp) {
            return opp->status == OppHunt::blocked && opp->blockedSince && at.since(*opp->blockedSince) > 0.5;
        });
        // all_of() is true for an empty pack, hence the extra check.
        if (!opps.empty() && allBlocked) {
            scare.enter(Stage::unreachable, at);
            staging_.say(victim->pet.id, "opp.victim.safe");
        }
        return;
    }
    case Stage::cornered:
    case Stage::standoff: {
        const bool beside = run.body.onGround() && run.body.surfaceID && victim->surfaceID && *run.body.surfaceID == *victim->surfaceID;
        // Closes up only on the victim's own surface; from anywhere else it stays put.
        run.targetX = beside ? queueTarget(run, scare, *victim) : run.body.x;
        run.arriveStop = true;
        if (scare.stage == Stage::cornered) {
            if (t > corneredSeconds) scare.enter(Stage::standoff, at);
            return;
        }
        menace(run, at, 2.2, 3.2);
        // With victims still to come, neither the pull nor the bored retreat starts from here.
        if (!scare.lastVictim()) return;
        if (t > standoffPull && !scare.pulled) beginPullTogether(scare, &run);
        if (t > standoffLimit) beginRetreat(run, scare, "bored", run.plan.leaveLine);
        return;
    }
    case Stage::unreachable:
        run.arriveStop = true;
        run.pace = OppPace::prowl;
        if (run.body.surfaceID) {
            // Follows the victim's x along its own surface, so it prowls beneath or above the one
            // it cannot get to.
            if (const Surface* ground = parts_.controller.surfaceByID(*run.body.surfaceID))
                run.targetX = ground->clamp(victim->position.x(), 0.6 * S);
        }
        menace(run, at, 3, 3);
        if (scare.lastVictim() && t > unreachableLimit) beginRetreat(run, scare, "bored", run.plan.leaveLine);
        return;
    case Stage::retreat:
    case Stage::aftermath:
    case Stage::over:
        return;
    }
}

// Takes the first case that applies: time is up, a move is still under way, a shield is in the
// lane, the victim is between places, both share a surface, or they are on different ones. The
// order matters, as each case relies on the earlier ones being ruled out.
void StageScare::chaseStep(OppRun& run, OppScare& scare, PetActor& victim, core::Date at, double dt) {
    const double S = size();
    const double dx = victim.position.x() - run.body.x;
    setEyes(run, OppEyes::wild, at.adding(0.5));
    // Only the leading visitor watches the clock, or each follower would hand over or retreat in
    // its turn.
    if (visitors_.run && &*visitors_.run == &run) {
        const double t = at.since(scare.stageStart);
        const bool further = !scare.lastVictim();
        // At 27 seconds with victims left, the hunt passes on, or ends if none of them is fit;
        // with the last victim it goes on to 32.
        if ((further && t > chaseHandOver) || (!further && t > chaseLimit)) {
            if (!further || !handOverVictim(scare, run, at)) beginRetreat(run, scare, "bored", run.plan.leaveLine);
            return;
        }
    }
    chasePace(run, scare, at);
    // These moves have to play out before a new target is set; the status stays as it was
    // meanwhile.
    if (run.body.is<OppBody::Turning>() || run.body.is<OppBody::Windup>() || run.body.is<OppBody::Landing>() ||
        run.body.is<OppBody::Tumbling>())
        return;
    run.status = OppHunt::travelling;
    if (run.body.onGround() && oppLane(run, scare, at)) return;
    // The victim has no settled place to be cornered at, so the visitor waits 1.4 S short of it,
    // on the side it is already on, and the corner timer starts afresh.
    if (OppStaging::unsettled(victim.mode) || victim.escaping || victim.carried || !victim.surfaceID) {
        run.arriveStop = true;
        run.cornerSince.reset();
        if (run.body.onGround() && run.body.surfaceID) {
            if (const Surface* ground = parts_.controller.surfaceByID(*run.body.surfaceID)) {
                const double x = victim.position.x() + (run.body.x <= victim.position.x() ? -1.4 : 1.4) * S;
                run.targetX = ground->clamp(x, 0.5 * S);
            }
        }
        return;
    }
    const Surface* own = run.body.surfaceID ? parts_.controller.surfaceByID(*run.body.surfaceID) : nullptr;
    const std::optional<Surface> theirs = parts_.controller.surface(victim);
    if (!own || !theirs) return;
    if (own->id == theirs->id) {
        run.blockedSince.reset();
        run.arriveStop = true;
        // The front visitor aims for 1.15 S from the victim, inside the 1.6 S below. If that
        // target lay further out, it would stop without ever cornering.
        run.targetX = queueTarget(run, scare, victim);
        if (std::abs(dx) < 1.6 * S) {
            run.status = OppHunt::cornering;
            if (!run.cornerSince) run.cornerSince = at;
            // The visitor must stay close for more than 0.7 seconds without a break; falling
            // behind clears the timer.
            if (at.since(*run.cornerSince) > cornerSeconds && scare.stage == Stage::chase) beginCornered(run, scare, victim);
        } else {
            run.cornerSince.reset();
        }
        return;
    }
    run.cornerSince.reset();
    // A crossing is planned only from the ground, not in mid-leap or on a wall.
    if (run.body.onGround()) chaseAcross(run, *own, *theirs, victim.position.x(), dt);
}

// Chooses the pace from the gait, so that a chase has bursts and lulls. Feinting and plain gaits
// follow the stage clock, which the pack shares; a lunger keeps its own two times.
void StageScare::chasePace(OppRun& run, const OppScare& scare, core::Date at) {
    const OppGaitProfile& gait = run.body.profile;
    const double t = at.since(scare.stageStart);
    if (gait.feints) {
        // Looks at the fraction of each second: sprints at 3.5, slows at 3.8.
        run.pace = t - std::floor(t) < 0.72 ? OppPace::sprint : OppPace::prowl;
    } else if (gait.mover == OppMover::lunger) {
        // A new lunge waits for the rest to end. With a burst of 0.5 and a rest of 1, a lunge
        // begun at 10 lasts to 10.5, and the creep to 11.5.
        if (at >= run.restUntil && at >= run.lungeUntil) {
            run.lungeUntil = at.adding(gait.burst);
            run.restUntil = run.lungeUntil.adding(gait.rest);
        }
        run.pace = at < run.lungeUntil ? OppPace::lunge : OppPace::creep;
    } else {
        // With a burst of 0.8 the cycle is 2 seconds: at 4.5 it is 0.5 in and sprints, at 5 it is
        // 1.0 in and prowls.
        run.pace = std::fmod(t, 1.2 + gait.burst) < gait.burst ? OppPace::sprint : OppPace::prowl;
    }
}

// Roars at random intervals between the two bounds, but only when on the ground and nearly still.
void StageScare::menace(OppRun& run, core::Date at, double everyFrom, double everyTo) {
    if (at >= run.nextRoar && run.body.onGround() && std::abs(run.body.vx) < 20) {
        run.nextRoar = at.adding(everyFrom + (everyTo - everyFrom) * staging_.uniform());
        staging_.roar(run);
    } else if (run.pose == OppPose::roar && at.since(run.nextRoar.adding(-2.6)) > 1.1) {
        run.pose = OppPose::stalk;
    }
}

// Gives the x to stand at so that the pack lines up in front of the victim without overlapping.
// Only the nearest packmate between this visitor and the victim counts, and not one that is in the
// air or climbing.
double StageScare::queueTarget(const OppRun& run, const OppScare& scare, const PetActor& victim) {
    const double S = size();
    const double v = victim.position.x();
    const double side = v >= run.body.x ? 1 : -1;
    const OppRun* ahead = nullptr;
    for (const OppRun* other : visitors_.oppsOf(scare)) {
        if (other == &run || other->body.surfaceID != run.body.surfaceID || other->body.is<OppBody::Air>() ||
            other->body.is<OppBody::Climbing>())
            continue;
        const double ox = other->body.x;
        // Multiplying by `side` makes both directions read alike: the packmate must be ahead of
        // this visitor and short of the victim.
        if ((ox - run.body.x) * side <= 0 || (v - ox) * side <= 0) continue;
        if (!ahead || std::abs(ox - run.body.x) < std::abs(ahead->body.x - run.body.x)) ahead = other;
    }
    if (!ahead) return v - 1.15 * S * side;
    // Sprites 200 and 100 wide with S = 100 give 102 + 15 = 117 between the two centres.
    const double gap = 0.34 * (ahead->sprite->size().width() + run.sprite->size().width()) + 0.15 * S;
    const double target = ahead->body.x - gap * side;
    // When already closer than the gap it stands still and does not back away from its packmate.
    return (target - run.body.x) * side < 0 ? run.body.x : target;
}

// Halts the visitor where it is and switches the stage for the whole pack, so the others stop
// chasing too.
void StageScare::beginCornered(OppRun& run, OppScare& scare, PetActor& victim) {
    const core::Date at = now();
    scare.enter(Stage::cornered, at);
    run.targetX = run.body.x;
    run.arriveStop = true;
    staging_.roar(run);
    setEyes(run, OppEyes::angry, at.adding(1.5));
    victim_.cowers(victim, scare);
}

bool StageScare::canBeNextVictim(const PetActor& pet, const OppScare& scare) const {
    if (pet.hidden || pet.isOutsider || pet.display != scare.display || pet.carried || pet.isHolding || pet.chaseToken ||
        OppStaging::unsettled(pet.mode) || !pet.surfaceID)
        return false;
    // A pet this scare is holding needs no further test: it is busy with the scare itself and can
    // be taken from its part.
    if (scare.holds.contains(pet.pet.id)) return true;
    return canJoinProject(pet, now());
}

// Looks for the next fit victim after the current one and starts on it. Those passed over are not
// returned to. False means nobody took over, and the caller decides what follows.
bool StageScare::handOverVictim(OppScare& scare, OppRun& run, core::Date at) {
    if (scare.ended || scare.reduced || scare.retreating()) return false;
    for (std::size_t index = scare.victimIndex + 1; index < scare.victims.size(); ++index) {
        PetActor* next = parts_.controller.actor(scare.victims[index]);
        if (next && canBeNextVictim(*next, scare)) {
            beginVictim(*next, index, scare, run, at);
            return true;
        }
    }
    // Moves to the end of the list, so lastVictim() is true from now on. The constructor puts in
    // the first victim, so the size is at least 1.
    scare.victimIndex = scare.victims.size() - 1;
    return false;
}

// Swaps the hunt over to `next`: frees the former victim, strips the new one of whatever it was
// doing, clears the progress made on the old one, and restarts from the burst without another
// stalk.
void StageScare::beginVictim(PetActor& next, std::size_t index, OppScare& scare, OppRun& run, core::Date at) {
    // Copied, because scare.victim is overwritten below while the old id is still needed, also by
    // a delayed step.
    const core::Uuid old = scare.victim;
    scare.survivors.insert(old);
    if (PetActor* former = parts_.controller.actor(old)) {
        former->sprite->removeAction("shiver");
        former->sprite->setScale(1);
    }
    scare.holds.erase(old);
    // Keeps the former order, which gives the slots for their return, and leaves the list empty
    // until they are back.
    const std::vector<core::Uuid> formerShields = std::exchange(scare.shields, {});
    scare.pulled = false;
    const core::Uuid id = next.pet.id;
    // The new victim may have been helping until now, and must not count as held or in place any
    // more.
    scare.holds.erase(id);
    scare.arrived.erase(id);
    scare.survivors.erase(id);
    for (const char* key : {"cheer", "wag", "shiver", "squash"}) next.sprite->removeAction(key);
    next.sprite->setRotation(0);
    next.sprite->setScale(1);
    // Drops the walk it was on, whose arrival would otherwise put it back into its former part.
    next.arrive = nullptr;
    next.pursuit.reset();
    parts_.hooks.cases().stashPhone(id, true);
    if (std::holds_alternative<mode::Scripted>(next.mode)) next.mode = mode::Idle{};
    scare.victim = id;
    scare.victimIndex = index;
    // The stalk is skipped, so noticing counts as done, while clearing the roar flag lets the next
    // burst step set this victim running.
    scare.victimNoticed = true;
    scare.burstRoared = false;
    scare.legs = 0;
    scare.nextLeg = core::Date{};
    scare.lastLegFrom.reset();
    // A corner timer left from the old victim could corner the new one the moment a visitor came
    // near.
    for (OppRun* opp : visitors_.oppsOf(scare)) {
        opp->status = OppHunt::travelling;
        opp->blockedSince.reset();
        opp->cornerSince.reset();
    }
    scare.enter(Stage::burst, at);
    if (parts_.controller.onEvent)
        parts_.controller.onEvent("opp scare: on to " + next.pet.name + " (" + std::to_string(index + 1) +
                                  " of " + std::to_string(scare.victims.size()) + ")");
    staging_.announce(content::L("It is going for {name} now.", {{"name", next.pet.name}}),
                      OppStaging::linePriority);
    for (OppRun* opp : visitors_.oppsOf(scare)) {
        // A visitor in mid-leap or on a wall keeps the pose of that movement.
        if (!opp->body.onGround()) continue;
        opp->pose = OppPose::roar;
        opp->frame = 0;
        setEyes(*opp, OppEyes::angry, at.adding(1.2));
    }
    staging_.roar(run);
    if (PetActor* former = parts_.controller.actor(old); former && !former->hidden) {
        bystanders_.panic(*former, std::nullopt, scare, run);
        laterInScare(run.scare, 1.4, [old](StageScare& self, OppScare&) {
            if (self.parts_.controller.actor(old)) self.staging_.say(old, "opp.survivor");
        });
    }
    // The former shields take their places again between the new victim and the visitor.
    for (std::size_t slot = 0; slot < formerShields.size(); ++slot) {
        const core::Uuid shield = formerShields[slot];
        // The new victim cannot shield itself. Its slot stays empty and the others keep their
        // numbers.
        if (shield == id) continue;
        // Shields return one after another, at 3.5, 4.1, 4.7 seconds and so on, when the burst is
        // over and the chase under way.
        laterInScare(run.scare, 3.5 + 0.6 * static_cast<double>(slot),
                     [shield, slot, id, visit = run.visit](StageScare& self, OppScare& s) {
                         OppRun* still = self.visitors_.current(visit);
                         PetActor* pet = self.parts_.controller.actor(shield);
                         const bool standing = s.stage == Stage::chase || s.stage == Stage::cornered ||
                                               s.stage == Stage::standoff;
                         // Much can change in the wait, so the shield goes only if the visit, the
                         // victim and a stage with something to shield from still hold, and the
                         // pet is free or already held by this scare.
                         if (!still || !pet || s.victim != id || !standing ||
                             !(self.bystanders_.canReactToOpp(*pet, s) || s.holds.contains(shield)))
                             return;
                         self.bystanders_.holdForOpp(*pet, s);
                         self.parts_.controller.emote(shield, core::Mood::angry, 12);
                         self.bystanders_.takeShieldSpot(*pet, static_cast<int>(slot), s, *still);
                     });
    }
    // The call was put off until the last victim. The flag is cleared first so that it is placed
    // once, and a caller who has become the victim does not dial.
    if (scare.lastVictim() && scare.dialPending) {
        scare.dialPending = false;
        laterInScare(run.scare, 2.2, [](StageScare& self, OppScare& s) {
            const auto caller = s.plan.caller();
            PetActor* pet = caller && *caller != s.victim ? self.parts_.controller.actor(*caller) : nullptr;
            if (pet) self.bystanders_.scareDial(*pet, s);
        });
    }
    std::vector<const PetActor*> quippers;
    for (const auto& [pet, actor] : parts_.controller.actors()) {
        if (pet != id && pet != old && !actor->hidden && !actor->isOutsider && actor->display == scare.display &&
            !OppStaging::unsettled(actor->mode))
            quippers.push_back(actor.get());
    }
    if (quippers.empty()) return;
    // Sorted so that the choice depends on the random pick alone and not on the order of the
    // actors.
    std::ranges::sort(quippers, {}, [](const PetActor* pet) { return pet->pet.id.text(); });
    // Picks now but keeps only the id, as the pet may be gone when the line is due.
    laterInScare(run.scare, 0.9, [quip = staging_.pick(quippers)->pet.id](StageScare& self, OppScare&) {
        if (self.parts_.controller.actor(quip)) self.staging_.say(quip, "opp.snark.next");
    });
}

} // namespace kobble::stage
