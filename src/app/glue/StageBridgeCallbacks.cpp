#include "app/glue/StageBridge.hpp"

#include "app/model/AppModel.hpp"
#include "stage/hooks/StageMoments.hpp"

namespace kobble::app {

namespace {
constexpr double quietLine = 0.25;
constexpr double angryLine = 0.7;
constexpr double warningLine = 0.85;
} // namespace

void StageBridge::stageVoice(const PetID& pet, audio::VoiceCall call) {
    voice(
        pet, [&](const brain::Pet& record) { return audio::PetVoice::fromCall(record.kind, call, pitch(pet)); },
        call == audio::VoiceCall::whisper ? 0.5f : 1.0f, SoundReason::moment);
}

void StageBridge::stageFarewellCall(const PetID& pet, audio::VoiceCall call) { stageVoice(pet, call); }

void StageBridge::stageWarning(const PetID& pet) {
    voice(
        pet,
        [&](const brain::Pet& record) {
            return audio::PetVoice::fromMood(record.kind, core::Mood::angry, pitch(pet), true);
        },
        1.0f, SoundReason::moment);
}

void StageBridge::stageDeliveryLine(const PetID& pet, const std::string& text, double loudness, core::Mood mood) {
    if (loudness <= quietLine && model_.settings().talkingSounds) return talk(pet, text);
    const bool loud = loudness > quietLine;
    const auto lineMood = loud && loudness > angryLine ? core::Mood::angry : mood;
    const bool warning = loud && loudness > warningLine;
    voice(
        pet,
        [&](const brain::Pet& record) {
            return audio::PetVoice::fromMood(record.kind, lineMood, pitch(pet), warning);
        },
        loud ? static_cast<float>(1 + 0.6 * loudness) : 1.0f, SoundReason::moment);
}

void StageBridge::stageSurpriseChoice(const core::Uuid& surprise, const std::string& choice) {
    if (choice == "spray") recordAndPlay(audio::SoundEffect::poof, SoundReason::interaction);
    model_.act(brain::BrainInput{brain::input::SurpriseChoice{surprise, choice}});
}

void StageBridge::stageSurpriseEnded(const core::Uuid& surprise) {
    model_.act(brain::BrainInput{brain::input::SurpriseEnded{surprise}});
}

void StageBridge::stageFightIntervened(const core::Uuid& fight) {
    model_.act(brain::BrainInput{brain::input::FightIntervened{fight}});
}

void StageBridge::stageDraggedOffWork(const PetID& pet) {
    model_.act(brain::BrainInput{brain::input::DragOffWork{pet}});
}

void StageBridge::stageMomentChoice(const brain::MemoryMoment& moment, brain::MemoryMomentChoice choice) {
    model_.act(brain::BrainInput{brain::input::MemoryMomentChoice{moment, choice}});
}

void StageBridge::recordAndPlay(audio::SoundEffect effect, SoundReason reason) {
    hooks_.moments().recordSound(effect);
    playUnrecorded(effect, reason);
}

void StageBridge::playUnrecorded(audio::SoundEffect effect, SoundReason reason) {
    if (soundsAllowedNow() && allowAmbient(reason)) sounds_.play(effect);
}

} // namespace kobble::app
