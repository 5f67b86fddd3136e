#include "app/glue/StageBridge.hpp"

namespace kobble::app {

void StageBridge::handle(const episodes::EngineEvents&) {}
bool StageBridge::handleBrain(const brain::BrainEvent&) { return false; }
void StageBridge::refreshLater() {}
void StageBridge::presentEpisode(const episodes::Episode&) {}
void StageBridge::showMoment(const brain::MemoryMoment&) {}

void StageBridge::stagePetClicked(const PetID&) {}
void StageBridge::stagePetPickedUp(const PetID&) {}
void StageBridge::stagePetThrown(const PetID&) {}
bool StageBridge::stageCanHold(const PetID&) { return false; }
void StageBridge::stageHeldOpen(const PetID&) {}
std::optional<brain::BehaviorAction> StageBridge::stageBehavior(const PetID&, const stage::StageSituation&) {
    return std::nullopt;
}
void StageBridge::stageBehaviorStarted(const PetID&, const brain::BehaviorAction&) {}
void StageBridge::stageSpeak(const PetID& pet, const brain::LineRequest& line) {
    speak(pet, line, 0, std::nullopt, SoundReason::ambient);
}
void StageBridge::stageVoice(const PetID&, audio::VoiceCall) {}
void StageBridge::stageWhisper(const PetID& pet, const brain::LineRequest& line) {
    speak(pet, line, 0, audio::VoiceCall::whisper, SoundReason::moment);
}
void StageBridge::stageDeliveryLine(const PetID&, const std::string&, double, core::Mood) {}
void StageBridge::stageSurpriseChoice(const core::Uuid&, const std::string&) {}
void StageBridge::stageSurpriseEnded(const core::Uuid&) {}
void StageBridge::stageFightIntervened(const core::Uuid&) {}
void StageBridge::stageWarning(const PetID&) {}
void StageBridge::stageSound(audio::SoundEffect) {}
void StageBridge::stageDraggedOffWork(const PetID&) {}
void StageBridge::stageLetOut(const PetID&) {}
void StageBridge::stageMomentChoice(const brain::MemoryMoment&, brain::MemoryMomentChoice) {}
void StageBridge::stageBoxClicked(const PetID&) {}
void StageBridge::stageNearbyChanged(const std::map<PetID, std::set<PetID>>&) {}
void StageBridge::stagePetWentHome(const PetID&) {}
void StageBridge::stageOppRevealed(brain::OppKind) {}
void StageBridge::stageCallOut(const PetID& pet, const brain::LineRequest& line) {
    speak(pet, line, 0.65, std::nullopt, SoundReason::ambient);
}
void StageBridge::stageFarewellCall(const PetID& pet, audio::VoiceCall call) { stageVoice(pet, call); }

} // namespace kobble::app
