// The scare's police call: the caller phones, and the brain's answer plays out as a call nobody
// answers or a crew that drives in, gathers round the victim and sends the visitor off.
#include "stage/opps/StageOppsLive.hpp"

#include "content/text/Localization.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/reports/SpeechReports.hpp"

namespace kobble::stage {
namespace {

using Stage = OppScare::Stage;

// Plays the scare's call for help, from dialling to its outcome. scareDial shows the call and then
// sets one timed step according to the planned response: scareSummonCrew, or the failure of the
// call. Both ways of failing set callFailed, which the scare's poll reads when deciding whether
// the pets must rally by themselves.
constexpr double callPhone = 14;
constexpr double crewAfter = 2.5;
constexpr double noAnswerAfter = 6;

} // namespace

// The dialled flag is set before anything is shown, so a scare gets one call at most.
void StageOppsLive::scareDial(PetActor& caller, OppScare& scare) {
    if (scare.ended || scare.dialled || scare.stage == Stage::aftermath || caller.hidden) return;
    scare.dialled = true;
    const core::Uuid id = caller.pet.id;
    if (run_) caller.face(run_->position.x());
    caller.setPose(core::Pose::sit, now());
    hooks_.cases().showPhone(caller, PhoneMode::call, callPhone);
    stage_.reports.send(report::Sound{audio::SoundEffect::ring});
    stage_.emote(id, core::Mood::angry, 8);
    say(id, "bystander.dial");
    if (announce_) announce_(content::L("{name} is calling the police.", {{"name", caller.pet.name}}), linePriority);
    if (stage_.onEvent)
        stage_.onEvent("opp scare: " + caller.pet.name + " is calling the police (" + std::string(core::enumId(scare.plan.police)) + ")");
    if (scare.plan.police == brain::PoliceResponse::helps) {
        laterInScare(scare_, crewAfter, [](StageOppsLive& self, OppScare& s) { self.scareSummonCrew(s); });
        return;
    }
    // The step holds the pet's id and looks the actor up again, as the pet may have gone during
    // the wait; then nothing happens.
    laterInScare(scare_, noAnswerAfter, [id](StageOppsLive& self, OppScare& s) {
        if (!self.stage_.actor(id)) return;
        s.callFailed = true;
        self.hooks_.cases().stashPhone(id, true);
        self.stage_.emote(id, core::Mood::sad, 6);
        self.say(id, "opp.noanswer");
    });
}

void StageOppsLive::scareSummonCrew(OppScare& scare) {
    PetActor* victim = stage_.actor(scare.victim);
    std::set<core::Uuid> cast = scare.rescuers;
    cast.insert(scare.victim);
    // The callback shares ownership of the scare, so it can still be read when the crew arrives
    // late. It starts a retreat only if the current run belongs to that same scare and isn't
    // retreating yet.
    const auto gathered = [this, held = scare_, id = scare.victim] {
        if (held->ended) return;
        held->crewHere = true;
        if (run_ && run_->scare == held && !held->retreating()) beginRetreat(*run_, *held, "policeHelped", run_->plan.shooedLine);
        stage_.reports.send(report::Voice{id, audio::VoiceCall::relief});
        say(id, "opp.police.thanks");
    };
    // The crew is requested last, after the checks on scare, plan and victim, so none is summoned
    // for a hidden or missing victim.
    const bool coming = !scare.ended && scare.plan.crew && victim && !victim->hidden &&
                        hooks_.cases().summonCrewFor(scare.id, *scare.plan.crew, *victim, cast, whileAlive(gathered));
    if (!coming) {
        scare.callFailed = true;
        return;
    }
    scare.crewSummoned = true;
}

} // namespace kobble::stage
