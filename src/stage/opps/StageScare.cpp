// A running scare from frame to frame: its poll, the fixed scene of its arrival, the start of the
// planned roles and the release of a pet at the end.
#include "stage/opps/StageScare.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/opps/OppVisitors.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;
using brain::OppRole;

constexpr double pollSeconds = 0.4;
// Shorter than scareLimit by 35 seconds, which leaves a hunt that is called off time to retreat
// before tickOppScare cuts the whole scare short.
constexpr double huntLimit = 135;
constexpr double scareLimit = 170;

// A lower rank starts sooner, as startRoles sorts by it and delays each role by its place in the
// list.
int roleRank(OppRole role) {
    switch (role) {
    case OppRole::shield:
        return 0;
    case OppRole::rallier:
        return 1;
    case OppRole::freezer:
        return 2;
    case OppRole::filmer:
        return 3;
    case OppRole::comforter:
        return 4;
    case OppRole::caller:
        return 5;
    case OppRole::glance:
        return 6;
    }
    return 6;
}

} // namespace

StageScare::StageScare(const StageParts& parts, OppVisitors& visitors, OppStaging& staging, OppExits& exits)
    : parts_(parts), visitors_(visitors), staging_(staging), exits_(exits) {}

double StageScare::size() const {
    return parts_.controller.pointSize();
}
core::Date StageScare::now() const {
    return parts_.clock.now();
}

// The body gets the scare back as an argument when it runs. The run may have ended by then, so
// callers capture the visit's number and look the run up again instead of keeping a reference.
void StageScare::laterInScare(const std::shared_ptr<OppScare>& scare, double seconds,
                              std::function<void(StageScare&, OppScare&)> body) {
    staging_.inScare(scare, seconds, [this, body = std::move(body)](OppScare& s) { body(*this, s); });
}

void StageScare::tickOppScare(core::Date at) {
    if (!visitors_.scare || visitors_.scare->ended) return;
    OppScare& scare = *visitors_.scare;
    if (parts_.controller.isHidden() || at.since(scare.started) > scareLimit) {
        // While the lead carries the scare, the ending must go through finishOpp so that the visit
        // is closed and reported too; otherwise only the scare is left to end.
        if (visitors_.leadScares())
            exits_.finishOpp("left");
        else
            endOppScare(scare);
        return;
    }
    if (at < scare.nextPoll) return;
    // Counted from this tick and not from the missed due time, so a long pause is followed by one
    // poll and not by a burst. A reduced scare gets no poll, but the time limit above still
    // applies to it.
    scare.nextPoll = at.adding(pollSeconds);
    if (visitors_.leadScares() && !scare.reduced) pollScare(scare, *visitors_.run, at);
}

void StageScare::pollScare(OppScare& scare, OppRun& run, core::Date at) {
    const double S = size();
    victim_.drive(scare);
    // Three rescuers after the pull together make this ending "teamedUp"; two, or no pull at all,
    // make it "bored".
    if (at.since(scare.started) > huntLimit && scare.hunting()) {
        beginRetreat(run, scare, scare.pulled && scare.rescuers.size() > 2 ? "teamedUp" : "bored", run.plan.leaveLine);
        return;
    }
    if (!scare.lastVictim()) {
        const double t = at.since(scare.stageStart);
        // The pack gives up on an unreachable victim after 3.5 seconds and on a standoff after
        // 4.5, or 3.2 once a block has happened. If no hand-over comes about, the poll simply goes
        // on.
        const bool dwelt = (scare.stage == Stage::unreachable && t > 3.5) || (scare.stage == Stage::standoff && t > (scare.blocks > 0 ? 3.2 : 4.5));
        if (dwelt && handOverVictim(scare, run, at)) return;
    }
    const bool standing = scare.stage == Stage::chase || scare.stage == Stage::cornered || scare.stage == Stage::standoff;
    if (standing && !parts_.controller.reduceMotion) {
        for (std::size_t slot = 0; slot < scare.shields.size(); ++slot) {
            PetActor* shield = parts_.controller.actor(scare.shields[slot]);
            // A shield that has left the scripted mode is busy with something else and is not
            // called back.
            if (!shield || !std::holds_alternative<mode::Scripted>(shield->mode) || !shield->surfaceID) continue;
            const auto spot = bystanders_.shieldSpot(static_cast<int>(slot), scare, run);
            // Corrects only shields on the right surface that have drifted: at size 80, one 88
            // points off stays and one 100 points off walks back.
            if (!spot || spot->first.id != *shield->surfaceID || std::abs(shield->position.x() - spot->second) <= 1.1 * S)
                continue;
            parts_.controller.walk(
                *shield, spot->second, 200,
                staging_.later().guarded([this, pet = shield->pet.id, scare = visitors_.scare] {
                    // The pet is looked up again because it may have left during the walk. The
                    // captured scare pointer keeps the ended flag readable even if visitors_ has
                    // let go of the scare. Restoring the scripted mode lets a later poll correct
                    // this shield again.
                    PetActor* back = parts_.controller.actor(pet);
                    if (!back || scare->ended) return;
                    back->mode = mode::Scripted{};
                    back->setPose(core::Pose::standoff, now());
                    if (visitors_.run) back->face(visitors_.run->body.x);
                }));
        }
    }
    if (!scare.pulled) {
        const bool cornered = scare.stage == Stage::cornered || scare.stage == Stage::standoff || scare.stage == Stage::unreachable;
        const bool policeComing = scare.plan.police == brain::PoliceResponse::helps && !scare.callFailed;
        // With the last victim cornered, the others gather at once, unless police help is still
        // expected; then they wait until the stage has lasted more than 5 seconds.
        if (scare.lastVictim() && cornered && (!policeComing || at.since(scare.stageStart) > 5))
            beginPullTogether(scare, &run);
        // A failed call lets them gather even in the open chase, without waiting for a corner.
        if (!scare.pulled && scare.stage == Stage::chase && scare.callFailed && scare.lastVictim())
            beginPullTogether(scare, &run);
        if (!scare.pulled) return;
    }
    if (scare.stage == Stage::retreat) return;
    const PetActor* victim = parts_.controller.actor(scare.victim);
    // Without a victim to measure from, closeness is taken from the lead visitor.
    const double x = victim ? victim->position.x() : run.body.x;
    // Rescuers still on their way do not count, even when they are already within 4.5 sizes.
    const auto near = std::ranges::count_if(scare.rescuers, [&](const core::Uuid& pet) {
        const PetActor* rescuer = parts_.controller.actor(pet);
        return rescuer && std::abs(rescuer->position.x() - x) < 4.5 * S && !rescuer->isMoving();
    });
    const auto onDisplay = std::ranges::count_if(parts_.controller.actors(), [&](const auto& entry) {
        const PetActor& pet = *entry.second;
        return !pet.hidden && !pet.isOutsider && pet.display == scare.display;
    });
    // One pet is taken off the count and the result held between 1 and 3: two pets on the display
    // need one rescuer, three need two, six need three, and a lone pet still gives 1.
    const long needed = std::clamp<long>(onDisplay - 1, 1, 3);
    if (near >= needed && at.since(scare.pulledAt) > 1.2) {
        // Enough rescuers for a small display may still be fewer than three, and then the visitor
        // leaves as "bored". Ten seconds after the pull it leaves in any case.
        if (near >= 3)
            beginRetreat(run, scare, "teamedUp", run.plan.shooedLine);
        else
            beginRetreat(run, scare, "bored", run.plan.leaveLine);
    } else if (at.since(scare.pulledAt) > 10) {
        beginRetreat(run, scare, "bored", run.plan.leaveLine);
    }
}

void StageScare::scareArrived(OppRun& run, core::Date at) {
    if (!run.scare) return;
    // A pointer of its own keeps the scare in being through the calls below, whatever becomes of
    // the run.
    const std::shared_ptr<OppScare> scare = run.scare;
    run.enter(OppRun::Phase::lingering, at);
    // With the pace cleared and the target set to where it stands, the visitor stays put for the
    // scene.
    run.pace.reset();
    run.targetX = run.body.x;
    scare->enter(Stage::standoff, at);
    staging_.oppSay(run, run.plan.arriveLine);
    staging_.roar(run);
    bystanders_.soundTheAlarm(*scare, run);
    startRoles(*scare, run);
    if (PetActor* victim = parts_.controller.actor(scare->victim)) victim_.cowers(*victim, *scare);
    const std::uint64_t visit = run.visit;
    laterInScare(scare, 5, [visit](StageScare& self, OppScare& s) {
        if (OppRun* still = self.visitors_.current(visit); still && !s.pulled)
            self.beginPullTogether(s, still);
    });
    // Runs 3.5 seconds after the pull together above, so the gathering has time to show. A crew on
    // the spot decides the outcome first; otherwise two rescuers are enough for "teamedUp" here,
    // while pollScare asks for three.
    laterInScare(scare, 8.5, [visit](StageScare& self, OppScare& s) {
        OppRun* still = self.visitors_.current(visit);
        if (!still || s.stage == Stage::retreat) return;
        const std::string outcome = s.crewHere ? "policeHelped" : s.rescuers.size() < 2 ? "bored" : "teamedUp";
        self.beginRetreat(*still, s, outcome, still->plan.leaveLine);
    });
}

void StageScare::startRoles(OppScare& scare, OppRun& run) {
    if (scare.rolesStarted) return;
    // Set before anything is scheduled, so a second call cannot start the roles twice.
    scare.rolesStarted = true;
    std::vector<brain::OppRolePlan> roles = scare.plan.roles;
    // Pets with the same role are ordered by id, so the order does not depend on how the plan
    // lists them.
    std::ranges::stable_sort(roles, [](const brain::OppRolePlan& a, const brain::OppRolePlan& b) {
        const int ra = roleRank(a.role), rb = roleRank(b.role);
        return ra != rb ? ra < rb : a.pet.text() < b.pet.text();
    });
    int shields = 0;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        // Shields are numbered 0, 1, 2 in starting order, and shieldSpot uses that number for
        // their places; other roles just pass 0.
        const int slot = roles[i].role == OppRole::shield ? shields++ : 0;
        // For draws from 0 to 1 the first role starts after 0.2 to 0.4 seconds and the second
        // after 0.5 to 0.7, so the random part never swaps two roles.
        const double delay = 0.2 + 0.3 * static_cast<double>(i) + 0.2 * staging_.uniform();
        laterInScare(run.scare, delay,
                     [role = roles[i], slot, visit = run.visit](StageScare& self, OppScare& s) {
                         OppRun* still = self.visitors_.current(visit);
                         PetActor* pet = self.parts_.controller.actor(role.pet);
                         // Checked when the role is due and not when it is planned; a pet that
                         // cannot react at that moment misses its turn.
                         if (!still || s.retreating() || !pet || !self.bystanders_.canReactToOpp(*pet, s)) return;
                         self.bystanders_.perform(role, slot, *pet, s, *still);
                     });
    }
}

void StageScare::releaseOpp(const core::Uuid& id) {
    PetActor* pet = parts_.controller.actor(id);
    if (!pet || pet->isOutsider) return;
    // An action cut off midway leaves the sprite tilted or stretched, so rotation and scale are
    // put back by hand afterwards.
    for (const char* key : {"cheer", "wag", "shiver", "squash"}) pet->sprite->removeAction(key);
    pet->sprite->setRotation(0);
    pet->sprite->setScale(1);
    pet->pursuit.reset();
    pet->stalledUntil = core::Date{};
    parts_.hooks.cases().stashPhone(id, true);
    const core::Date at = now();
    // Only a pet still held by the scene is made to sit; one that has moved on to another mode
    // keeps it.
    if (std::holds_alternative<mode::Scripted>(pet->mode)) {
        pet->mode = mode::Sitting{at.adding(2 + 2 * staging_.uniform())};
        pet->setPose(core::Pose::sit, at);
    }
    if (!pet->hidden) parts_.controller.attach(*pet);
    // The random part spreads out the pets' next moves, so a group released together does not stir
    // all at once.
    pet->nextBehavior = at.adding(3 + 4 * staging_.uniform());
}

} // namespace kobble::stage
