// The scare's police call: the caller phones, and the brain's answer plays out as a call nobody
// answers or a crew that drives in, gathers round the victim and sends the visitor off.
#include "content/text/Localization.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/opps/OppStaging.hpp"
#include "stage/opps/OppVisitors.hpp"
#include "stage/opps/ScareBystanders.hpp"
#include "stage/opps/StageScare.hpp"
#include "stage/reports/SpeechReports.hpp"

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;

constexpr double callPhone = 14;
constexpr double crewAfter = 2.5;
constexpr double noAnswerAfter = 6;

} // namespace

// Places at most one call per scare. The early return comes before dialled is set, so an attempt
// refused because the caller is hidden doesn't use up the call.
void ScareBystanders::scareDial(PetActor& caller, OppScare& scare) {
    if (scare.ended || scare.dialled || scare.stage == Stage::aftermath || caller.hidden) return;
    scare.dialled = true;
    const core::Uuid id = caller.pet.id;
    if (visitors_.run) caller.face(visitors_.run->position.x());
    caller.setPose(core::Pose::sit, now());
    parts_.hooks.cases().showPhone(caller, PhoneMode::call, callPhone);
    parts_.controller.reports.send(report::Sound{audio::SoundEffect::ring});
    parts_.controller.emote(id, core::Mood::angry, 8);
    staging_.say(id, "bystander.dial");
    staging_.announce(content::L("{name} is calling the police.", {{"name", caller.pet.name}}),
                      OppStaging::linePriority);
    if (parts_.controller.onEvent)
        parts_.controller.onEvent("opp scare: " + caller.pet.name + " is calling the police (" +
                                  std::string(core::enumId(scare.plan.police)) + ")");
    // Only the helping answer brings a crew, asked for after 2.5 seconds; any other answer leaves
    // the caller waiting 6 seconds before giving up.
    if (scare.plan.police == brain::PoliceResponse::helps) {
        staging_.inScare(visitors_.scare, crewAfter,
                     [this](OppScare& s) { scareSummonCrew(s); });
        return;
    }
    staging_.inScare(visitors_.scare, noAnswerAfter, [this, id](OppScare& s) {
        if (!parts_.controller.actor(id)) return;
        s.callFailed = true;
        parts_.hooks.cases().stashPhone(id, true);
        parts_.controller.emote(id, core::Mood::sad, 6);
        staging_.say(id, "opp.noanswer");
    });
}

// Ends with either crewSummoned or callFailed set. The cast is a copy of the rescuers, with the
// victim added, so the scare's own set stays as it was.
void ScareBystanders::scareSummonCrew(OppScare& scare) {
    PetActor* victim = parts_.controller.actor(scare.victim);
    std::set<core::Uuid> cast = scare.rescuers;
    cast.insert(scare.victim);
    // Runs once the crew has gathered, perhaps long after this method has returned, so it owns a
    // share of the scare instead of using the reference.
    const auto gathered = [this, held = visitors_.scare, id = scare.victim] {
        if (held->ended) return;
        held->crewHere = true;
        // The retreat starts only if the lead still plays this very scare and isn't already
        // leaving, which keeps it from being begun twice. The victim's thanks follow either way.
        if (visitors_.run && visitors_.run->scare == held && !held->retreating())
            scare_.beginRetreat(*visitors_.run, *held, "policeHelped", visitors_.run->plan.shooedLine);
        parts_.controller.reports.send(report::Voice{id, audio::VoiceCall::relief});
        staging_.say(id, "opp.police.thanks");
    };
    // The order of the tests matters: the crew and the victim are checked before they are
    // dereferenced, and the request to the hook comes last, so no crew is summoned for a scare
    // that is over or a victim that is gone or hidden.
    const bool coming = !scare.ended && scare.plan.crew && victim && !victim->hidden &&
                        parts_.hooks.cases().summonCrewFor(scare.id, *scare.plan.crew, *victim, cast,
                                                           staging_.later().guarded(gathered));
    if (!coming) {
        scare.callFailed = true;
        return;
    }
    scare.crewSummoned = true;
}

} // namespace kobble::stage
