// A running scare from frame to frame: its poll, the fixed scene of its arrival, the start of the
// planned roles and the release of a pet at the end.
#include "stage/opps/StageOppsLive.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;
using brain::OppRole;

// Drives a scare over time and returns its pets to ordinary life. tickOppScare enforces the
// overall limit and, at intervals, calls pollScare, which moves the hunt towards another victim, a
// rally or a retreat. A reduced scare isn't polled; scareArrived plays it as a fixed scene whose
// later steps are timers. startRoles spreads the pets' reactions over time, and releaseOpp clears
// what the scare left on a pet. Timed steps go through laterInScare, so none runs once the scare
// has ended.
constexpr double pollSeconds = 0.4;
// Shorter than the limit for the whole scare, which leaves the retreat 35 seconds before
// tickOppScare ends everything.
constexpr double huntLimit = 135;
constexpr double scareLimit = 170;

// A lower rank starts earlier in startRoles, so shields come first.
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

// The timer shares ownership of the scare, so the ended flag can be read even after scare_ has
// been replaced.
void StageOppsLive::laterInScare(const std::shared_ptr<OppScare>& scare, double seconds,
                                 std::function<void(StageOppsLive&, OppScare&)> body) {
    later(seconds, [scare, body = std::move(body)](StageOppsLive& self) {
        if (!scare->ended) body(self, *scare);
    });
}

void StageOppsLive::tickOppScare(core::Date at) {
    if (!scare_ || scare_->ended) return;
    OppScare& scare = *scare_;
    if (stage_.isHidden() || at.since(scare.started) > scareLimit) {
        // Finishing the visit is right only if the current run belongs to this scare; otherwise
        // the scare is ended alone.
        if (run_ && run_->scare == scare_)
            finishOpp("left");
        else
            endOppScare(scare);
        return;
    }
    if (at < scare.nextPoll) return;
    scare.nextPoll = at.adding(pollSeconds);
    if (run_ && run_->scare == scare_ && !scare.reduced) pollScare(scare, *run_, at);
}

void StageOppsLive::pollScare(OppScare& scare, OppRun& run, core::Date at) {
    const double S = size();
    driveVictim(scare, run);
    if (at.since(scare.started) > huntLimit && scare.hunting()) {
        beginRetreat(run, scare, scare.pulled && scare.rescuers.size() > 2 ? "teamedUp" : "bored", run.plan.leaveLine);
        return;
    }
    if (!scare.lastVictim()) {
        const double t = at.since(scare.stageStart);
        // A standoff is given up after 4.5 seconds, or after 3.2 once a shield has blocked the
        // visitor. If no handover comes about, the poll carries on.
        const bool dwelt = (scare.stage == Stage::unreachable && t > 3.5) || (scare.stage == Stage::standoff && t > (scare.blocks > 0 ? 3.2 : 4.5));
        if (dwelt && handOverVictim(scare, run, at)) return;
    }
    const bool standing = scare.stage == Stage::chase || scare.stage == Stage::cornered || scare.stage == Stage::standoff;
    if (standing && !stage_.reduceMotion) {
        for (std::size_t slot = 0; slot < scare.shields.size(); ++slot) {
            PetActor* shield = stage_.actor(scare.shields[slot]);
            // Only a pet in scripted mode is sent to its spot. The callback restores that mode on
            // arrival, which makes the shield eligible for the next correction.
            if (!shield || !std::holds_alternative<mode::Scripted>(shield->mode) || !shield->surfaceID) continue;
            const auto spot = shieldSpot(static_cast<int>(slot), scare, run);
            // The tolerance, 70.4 for S 64, keeps a shield from shuffling after every small move
            // of the visitor.
            if (!spot || spot->first.id != *shield->surfaceID || std::abs(shield->position.x() - spot->second) <= 1.1 * S)
                continue;
            stage_.walk(*shield, spot->second, 200, whileAlive([this, pet = shield->pet.id, scare = scare_] {
                PetActor* back = stage_.actor(pet);
                if (!back || scare->ended) return;
                back->mode = mode::Scripted{};
                back->setPose(core::Pose::standoff, now());
                if (run_) back->face(run_->body.x);
            }));
        }
    }
    if (!scare.pulled) {
        const bool cornered = scare.stage == Stage::cornered || scare.stage == Stage::standoff || scare.stage == Stage::unreachable;
        const bool policeComing = scare.plan.police == brain::PoliceResponse::helps && !scare.callFailed;
        // The last victim's friends rally once it is pinned down, but with police expected they
        // first give them 5 seconds of the current stage.
        if (scare.lastVictim() && cornered && (!policeComing || at.since(scare.stageStart) > 5))
            beginPullTogether(scare, &run);
        // A failed call lets the rally begin even during the chase.
        if (!scare.pulled && scare.stage == Stage::chase && scare.callFailed && scare.lastVictim())
            beginPullTogether(scare, &run);
        if (!scare.pulled) return;
    }
    if (scare.stage == Stage::retreat) return;
    const PetActor* victim = stage_.actor(scare.victim);
    const double x = victim ? victim->position.x() : run.body.x;
    // Rescuers still on the move don't count, so the visitor gives way only to pets that have
    // gathered.
    const auto near = std::ranges::count_if(scare.rescuers, [&](const core::Uuid& pet) {
        const PetActor* rescuer = stage_.actor(pet);
        return rescuer && std::abs(rescuer->position.x() - x) < 4.5 * S && !rescuer->isMoving();
    });
    const auto onDisplay = std::ranges::count_if(stage_.actors(), [&](const auto& entry) {
        const PetActor& pet = *entry.second;
        return !pet.hidden && !pet.isOutsider && pet.display == scare.display;
    });
    // One pet fewer than are on the display, held between 1 and 3: two pets need 1 rescuer, six
    // need 3, and an empty count of 0 still needs 1.
    const long needed = std::clamp<long>(onDisplay - 1, 1, 3);
    if (near >= needed && at.since(scare.pulledAt) > 1.2) {
        // Being enough isn't the same as winning: two rescuers on a display of three pets end the
        // scare, but as "bored".
        if (near >= 3)
            beginRetreat(run, scare, "teamedUp", run.plan.shooedLine);
        else
            beginRetreat(run, scare, "bored", run.plan.leaveLine);
    } else if (at.since(scare.pulledAt) > 10) {
        // Ends the wait when too few rescuers make it there within 10 seconds of the rally.
        beginRetreat(run, scare, "bored", run.plan.leaveLine);
    }
}

// Goes straight to a standoff without a hunt, then sets a rally at 5 seconds and the departure at
// 8.5. Both steps check the visit number, so they can't act on a later visitor.
void StageOppsLive::scareArrived(OppRun& run, core::Date at) {
    if (!run.scare) return;
    const std::shared_ptr<OppScare> scare = run.scare;
    setPhase(run, OppRun::Phase::lingering, at);
    run.pace.reset();
    run.targetX = run.body.x;
    scare->enter(Stage::standoff, at);
    oppSay(run, run.plan.arriveLine);
    roar(run);
    soundTheAlarm(*scare, run);
    startRoles(*scare, run);
    if (PetActor* victim = stage_.actor(scare->victim)) victimCowers(*victim, *scare);
    const std::uint64_t visit = run.visit;
    laterInScare(scare, 5, [visit](StageOppsLive& self, OppScare& s) {
        if (OppRun* still = self.current(visit); still && !s.pulled) self.beginPullTogether(s, still);
    });
    laterInScare(scare, 8.5, [visit](StageOppsLive& self, OppScare& s) {
        OppRun* still = self.current(visit);
        if (!still || s.stage == Stage::retreat) return;
        // An arrived crew takes precedence; otherwise 0 or 1 rescuers give "bored" and 2 or more
        // "teamedUp".
        const std::string outcome = s.crewHere ? "policeHelped" : s.rescuers.size() < 2 ? "bored" : "teamedUp";
        self.beginRetreat(*still, s, outcome, still->plan.leaveLine);
    });
}

void StageOppsLive::startRoles(OppScare& scare, OppRun& run) {
    if (scare.rolesStarted) return;
    scare.rolesStarted = true;
    std::vector<brain::OppRolePlan> roles = scare.plan.roles;
    std::ranges::stable_sort(roles, [](const brain::OppRolePlan& a, const brain::OppRolePlan& b) {
        const int ra = roleRank(a.role), rb = roleRank(b.role);
        // Ties are broken by the pet's id text, so the order doesn't depend on how the plan listed
        // them.
        return ra != rb ? ra < rb : a.pet.text() < b.pet.text();
    });
    int shields = 0;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        // Shields are numbered 0, 1 and so on in sorted order, and shieldSpot uses that number;
        // other roles pass 0.
        const int slot = roles[i].role == OppRole::shield ? shields++ : 0;
        // The third role, i = 2, waits 0.8 seconds plus its random part.
        const double delay = 0.2 + 0.3 * static_cast<double>(i) + 0.2 * uniform();
        laterInScare(run.scare, delay, [role = roles[i], slot, visit = run.visit](StageOppsLive& self, OppScare& s) {
            OppRun* still = self.current(visit);
            PetActor* pet = self.stage_.actor(role.pet);
            // Checked when the step fires, since the visit, the pet or the stage may have changed
            // during the delay.
            if (!still || s.retreating() || !pet || !self.canReactToOpp(*pet, s)) return;
            self.perform(role, slot, *pet, s, *still);
        });
    }
}

// Outsiders and pets no longer on the stage are left alone. Sprite effects, pursuit and phone are
// cleared whatever the pet's mode.
void StageOppsLive::releaseOpp(const core::Uuid& id) {
    PetActor* pet = stage_.actor(id);
    if (!pet || pet->isOutsider) return;
    for (const char* key : {"cheer", "wag", "shiver", "squash"}) pet->sprite->removeAction(key);
    pet->sprite->setRotation(0);
    pet->sprite->setScale(1);
    pet->pursuit.reset();
    pet->stalledUntil = core::Date{};
    hooks_.cases().stashPhone(id, true);
    const core::Date at = now();
    // Only a pet still under the scare's script is seated; one that has moved on to another mode
    // keeps it.
    if (std::holds_alternative<mode::Scripted>(pet->mode)) {
        pet->mode = mode::Sitting{at.adding(2 + 2 * uniform())};
        pet->setPose(core::Pose::sit, at);
    }
    if (!pet->hidden) stage_.attach(*pet);
    pet->nextBehavior = at.adding(3 + 4 * uniform());
}

} // namespace kobble::stage
