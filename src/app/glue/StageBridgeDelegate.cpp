#include "app/glue/StageBridge.hpp"

#include "app/model/AppModel.hpp"

// The stage's reports and questions. Reports become one brain input and return at once; questions
// answer from the model's copy of the engine. Operations that the stage's delegate interface does
// not name yet (menus of held items, drags, helper and visitor cards, projects, chases,
// farewells) keep the interface's harmless defaults.

namespace kobble::app {

void StageBridge::stagePetClicked(const PetID& pet) { play_.stagePetClicked(pet); }
void StageBridge::stagePetPickedUp(const PetID& pet) { play_.stagePetPickedUp(pet); }
void StageBridge::stagePetThrown(const PetID& pet) { play_.stagePetThrown(pet); }

std::optional<brain::BehaviorAction> StageBridge::stageBehavior(const PetID& pet,
                                                                const stage::StageSituation& situation) {
    return play_.stageBehavior(pet, situation);
}

void StageBridge::stageBehaviorStarted(const PetID& pet, const brain::BehaviorAction& action) {
    play_.stageBehaviorStarted(pet, action);
}

void StageBridge::stageSpeak(const PetID& pet, const brain::LineRequest& line) {
    speak(pet, line, 0, std::nullopt, SoundReason::ambient);
}

void StageBridge::stageWhisper(const PetID& pet, const brain::LineRequest& line) {
    speak(pet, line, 0, audio::VoiceCall::whisper, SoundReason::moment);
}

void StageBridge::stageCallOut(const PetID& pet, const brain::LineRequest& line) {
    features_->bystanders.stageCallOut(pet, line);
}

void StageBridge::stageSound(audio::SoundEffect effect) { recordAndPlay(effect, SoundReason::moment); }

void StageBridge::stageLetOut(const PetID& pet) { model_.act(brain::BrainInput{brain::input::LetOut{pet}}); }

void StageBridge::stageBoxClicked(const PetID& pet) { model_.services().router->showLetter(pet); }

// The stage keeps who is near whom for itself; nothing here depends on it.
void StageBridge::stageNearbyChanged(const std::map<PetID, std::set<PetID>>&) {}

// A pet going home is told to the brain by the road that sent it.
void StageBridge::stagePetWentHome(const PetID&) {}

void StageBridge::stageOppRevealed(brain::OppKind kind) { features_->opps.stageOppRevealed(kind); }
void StageBridge::stageOppEnded(const OppResult& result) { features_->opps.oppEnded(result); }
std::vector<OppVisits::MenuItem> StageBridge::stageOppMenu() const { return features_->opps.oppMenu(); }

bool StageBridge::stageMomentReady(const stage::StageMoment& moment, const audio::MomentReel& reel) {
    return features_->moments.stageMomentReady(moment, std::make_shared<const audio::MomentReel>(reel));
}
void StageBridge::stageSaveMoment(const stage::StageMoment& moment) { features_->moments.stageSaveMoment(moment); }
void StageBridge::stageStudioEnded() { features_->studio.stageStudioEnded(); }
void StageBridge::stageLaserEnded() { features_->laser.stageLaserEnded(); }

std::vector<BystanderPlan> StageBridge::stageBystanderPlans(const brain::Trouble& trouble,
                                                            const std::vector<PetID>& among) {
    return features_->bystanders.stageBystanderPlans(trouble, among);
}
std::optional<core::Uuid> StageBridge::stageBystanderCaller(const brain::Trouble& trouble,
                                                            const std::vector<PetID>& among) {
    return features_->bystanders.stageBystanderCaller(trouble, among);
}
void StageBridge::stageBystandersActed(const brain::Trouble& trouble, const std::vector<brain::BystanderAct>& acts) {
    features_->bystanders.stageBystandersActed(trouble, acts);
}
void StageBridge::stageBystanderCall(const brain::Trouble& trouble, const PetID& reporter) {
    features_->bystanders.stageBystanderCall(trouble, reporter);
}

} // namespace kobble::app
