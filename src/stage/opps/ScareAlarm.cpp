// The household's alarm: a wave of panic through the pets when the hunt begins, their chatter
// while it lasts and their quips at a climbing visitor, and the shields chasing the visitor off
// when it retreats.
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/opps/OppStaging.hpp"
#include "stage/opps/OppVisitors.hpp"
#include "stage/opps/ScareBystanders.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/world/StageWorld.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;
using brain::OppRole;

constexpr double climbQuipGap = 12;

// A pet without a role compares unequal to both values, so it counts as not brave and takes the
// panicking path.
bool brave(std::optional<OppRole> role) { return role == OppRole::shield || role == OppRole::rallier; }

} // namespace

// The filter asks less than canReactToOpp does, so a pet may chatter here and still be left out of
// the panic wave.
std::vector<PetActor*> ScareBystanders::chatterCandidates(const OppScare& scare) const {
    std::vector<PetActor*> pets;
    for (const auto& [id, actor] : parts_.controller.actors()) {
        if (id != scare.victim && !actor->hidden && !actor->isOutsider && actor->display == scare.display &&
            !OppStaging::unsettled(actor->mode) && !actor->isHolding)
            pets.push_back(actor.get());
    }
    // Makes the order independent of how actors() iterates; soundTheAlarm turns each pet's
    // position in this list into its delay in the wave.
    std::ranges::sort(pets, {}, [](const PetActor* pet) { return pet->pet.id.text(); });
    return pets;
}

// Works once per scare, because alarmed is set before anything is scheduled and a second call
// returns at once. It also sets the earliest time for panicChatter: with a draw of 0.5 the first
// cry may come 4.5 seconds from now.
void ScareBystanders::soundTheAlarm(OppScare& scare, OppRun& run) {
    if (scare.alarmed || scare.ended) return;
    scare.alarmed = true;
    scare.nextCry = now().adding(3.5 + 2 * staging_.uniform());
    std::vector<PetActor*> able;
    for (PetActor* pet : chatterCandidates(scare))
        if (canReactToOpp(*pet, scare)) able.push_back(pet);
    if (scare.plan.group().size() >= 2 && !able.empty()) {
        // Only the id is kept for later. The pet may leave or hide during the 1.6 seconds, so the
        // callback looks it up again instead of holding a pointer.
        const core::Uuid snark = staging_.pick(able)->pet.id;
        staging_.inScare(run.scare, 1.6, [this, snark](OppScare&) {
            if (const PetActor* pet = parts_.controller.actor(snark); pet && !pet->hidden)
                staging_.say(snark, "opp.snark.group");
        });
    }
    for (std::size_t k = 0; k < able.size(); ++k) {
        const core::Uuid id = able[k]->pet.id;
        const std::optional<OppRole> role = scare.plan.role(id);
        // The delay grows with the pet's place in the list, so the panic spreads instead of
        // striking everyone at once. The third pet (k = 2) with a draw of 0.5 starts after 0.56 +
        // 0.1 + 0.125 = 0.785 seconds.
        staging_.inScare(run.scare, 0.28 * static_cast<double>(k) + 0.1 + 0.25 * staging_.uniform(),
                     [this, id, role, visit = run.visit](OppScare& s) {
                         PetActor* pet = parts_.controller.actor(id);
                         // Comes back null once the visit has ended or another has replaced it, so
                         // a late step never panics a pet at the wrong visitor.
                         OppRun* still = visitors_.current(visit);
                         // A step that comes due after the hunt has moved past the chase is
                         // dropped, since its pet would otherwise start panicking during a
                         // standoff or a retreat.
                         const bool early = s.stage == Stage::stalk || s.stage == Stage::burst || s.stage == Stage::chase;
                         if (pet && still && early && canReactToOpp(*pet, s))
                             panic(*pet, role, s, *still);
                     });
    }
}

// Ends in one of three ways: brave pets stand their ground, freezers drop where they are, and the
// rest cry out and run to the far end of their surface to cower. noticeOpp must come first,
// because it sets the sitting pose and a short pause that the branches then override.
void ScareBystanders::panic(PetActor& pet, std::optional<OppRole> role, OppScare& scare, OppRun& run) {
    noticeOpp(pet, scare);
    const core::Uuid id = pet.pet.id;
    const core::Date at = now();
    if (brave(role)) {
        pet.setPose(core::Pose::standoff, at);
        parts_.controller.emote(id, core::Mood::angry, 8);
        staging_.say(id, "opp.snark.brave");
        return;
    }
    if (role == OppRole::freezer) {
        holdForOpp(pet, scare);
        pet.setPose(core::Pose::sleep, at);
        if (!parts_.controller.reduceMotion) pet.sprite->squash(0.14);
        parts_.controller.emote(id, core::Mood::sad, 8);
        parts_.controller.reports.send(report::Voice{id, audio::VoiceCall::startled});
        staging_.say(id, "opp.freeze");
        return;
    }
    parts_.controller.emote(id, core::Mood::sad, 8);
    parts_.controller.reports.send(report::Voice{id, audio::VoiceCall::help});
    staging_.say(id, staging_.uniform() < 0.5 ? "opp.panic" : "opp.beg");
    // Runs either at once or when the walk ends, so it finds the pet again and checks that the
    // scare is still on. Its own shared pointer keeps the scare alive until then. The pet is held
    // only here, not while it is still running.
    const auto cower = [this, id, scare = run.scare] {
        PetActor* there = parts_.controller.actor(id);
        if (!there || scare->ended) return;
        holdForOpp(*there, *scare);
        if (visitors_.run) there->face(visitors_.run->body.x);
        there->setPose(core::Pose::peek, now());
    };
    const std::optional<Surface> ground = parts_.controller.surface(pet);
    // Without motion, ground or a settled mode there is no run to make, so the pet cowers where it
    // is.
    if (parts_.controller.reduceMotion || !ground || OppStaging::unsettled(pet.mode)) {
        cower();
        return;
    }
    const double w = size();
    // Picks the end of the surface away from the visitor, 0.7 of a pet's size in from the edge.
    // With size 100, a surface from 0 to 1000, the pet at 400 and the visitor at 700, the target
    // is 70; the 330 to cover is more than 120, so the pet runs.
    const double target = run.body.x > pet.position.x() ? ground->minX + 0.7 * w : ground->maxX - 0.7 * w;
    if (std::abs(target - pet.position.x()) <= 1.2 * w) {
        cower();
        return;
    }
    parts_.controller.walk(pet, target, 235, staging_.later().guarded(cower));
    staging_.runningLook(pet);
}

// Meant to be called again and again: nextCry decides when a call may speak. It stays silent until
// soundTheAlarm has set alarmed, and in stages outside the listed ones.
void ScareBystanders::panicChatter(OppScare& scare) {
    const core::Date at = now();
    const bool talking = scare.stage == Stage::stalk || scare.stage == Stage::chase || scare.stage == Stage::cornered ||
                         scare.stage == Stage::standoff || scare.stage == Stage::unreachable;
    if (!scare.alarmed || at < scare.nextCry || scare.ended || !talking) return;
    // Moved on before the candidates are known, so a round with nobody to speak also waits its
    // full gap, 6.5 seconds for a draw of 0.5.
    scare.nextCry = at.adding(5 + 3 * staging_.uniform());
    const std::vector<PetActor*> candidates = chatterCandidates(scare);
    if (candidates.empty()) return;
    const core::Uuid id = staging_.pick(candidates)->pet.id;
    if (brave(scare.plan.role(id))) {
        staging_.say(id, "opp.snark.brave");
        return;
    }
    // One draw goes through the whole chain, so a line that doesn't apply leaves its share to the
    // next. A draw of 0.2 gives the group line against several visitors, the next-victim line
    // against one visitor after the first victim, and the plain snark otherwise.
    const double r = staging_.uniform();
    if (scare.plan.group().size() > 1 && r < 0.25)
        staging_.say(id, "opp.snark.group");
    else if (scare.victimIndex > 0 && r < 0.5)
        staging_.say(id, "opp.snark.next");
    else if (r < 0.75)
        staging_.say(id, "opp.snark");
    else
        staging_.say(id, staging_.uniform() < 0.5 ? "opp.beg" : "opp.panic");
}

void ScareBystanders::chaseOffTheOpp(OppScare& scare, OppRun& run, double exit) {
    const PetActor* victim = parts_.controller.actor(scare.victim);
    if (parts_.controller.reduceMotion || scare.ended || !victim) return;
    const double w = size();
    std::vector<core::Uuid> chasers;
    for (const core::Uuid& id : scare.shields) {
        const PetActor* pet = parts_.controller.actor(id);
        // Takes at most three chasers, in the order in which the shields took their stand.
        if (pet && !pet->hidden && !OppStaging::unsettled(pet->mode) && chasers.size() < 3) chasers.push_back(id);
    }
    const bool group = scare.plan.group().size() > 1;
    for (std::size_t i = 0; i < chasers.size(); ++i) {
        PetActor* pet = parts_.controller.actor(chasers[i]);
        const std::optional<Surface> ground = parts_.controller.surface(*pet);
        if (!ground) continue;
        // Each chaser aims one size further than the one before, and the result is kept 0.6 of a
        // size inside the edges. With size 100, a surface from 0 to 1000, exit +1 and the first
        // chaser at 300, the target is 750; from 600 it would be 1050, cut to 940. On a surface of
        // 1.2 sizes or less those margins would meet or cross, so the middle is used.
        const double x = ground->width() > 1.2 * w
                             ? std::min(std::max(pet->position.x() + (static_cast<double>(i) + 4.5) * w * exit, ground->minX + 0.6 * w),
                                        ground->maxX - 0.6 * w)
                             : (ground->minX + ground->maxX) / 2;
        // A run of 1.5 sizes or less isn't worth starting; that shield keeps its place.
        if (std::abs(x - pet->position.x()) <= 1.5 * w) continue;
        const core::Uuid id = chasers[i];
        const bool first = i == 0;
        staging_.inScare(run.scare, 0.25 * static_cast<double>(i),
                     [this, id, x, exit, first, group, w](OppScare&) {
                         PetActor* chaser = parts_.controller.actor(id);
                         if (!chaser) return;
                         parts_.controller.walk(
                             *chaser, x, 265,
                             staging_.later().guarded(
                                 [this, id, x, exit, first, group, w, scare = visitors_.scare] {
                                     // The scare was captured when the walk began and may be null
                                     // or over by its end, so both are tested before the pet takes
                                     // up its stance.
                                     PetActor* there = parts_.controller.actor(id);
                                     if (!there || !scare || scare->ended) return;
                                     there->mode = mode::Scripted{};
                                     there->face(x + w * exit);
                                     there->setPose(core::Pose::standoff, now());
                                     if (first)
                                         staging_.say(id, group && staging_.uniform() < 0.5
                                                                   ? "opp.chaseoff.group"
                                                                   : "opp.chaseoff");
                                 }));
                         staging_.runningLook(*chaser);
                     });
    }
}

void ScareBystanders::climbBanter(const std::shared_ptr<OppScare>& scare) {
    const core::Date at = now();
    if (scare->ended || at < scare->nextClimbQuip) return;
    // Claims the gap before looking for a speaker, so an attempt that finds no candidate also uses
    // it up.
    scare->nextClimbQuip = at.adding(climbQuipGap);
    const std::vector<PetActor*> candidates = chatterCandidates(*scare);
    if (candidates.empty()) return;
    // The speaker is chosen now but talks 0.6 seconds later, hence the second lookup by id.
    staging_.inScare(scare, 0.6, [this, quip = staging_.pick(candidates)->pet.id](OppScare&) {
        if (parts_.controller.actor(quip)) staging_.say(quip, "opp.snark.climb");
    });
}

} // namespace kobble::stage
