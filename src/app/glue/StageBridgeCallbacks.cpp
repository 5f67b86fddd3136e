#include "app/glue/StageBridge.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/BrainInput.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/reports/PetReports.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/reports/SpeechReports.hpp"

namespace kobble::app {

namespace {
constexpr double quietLine = 0.25;
constexpr double angryLine = 0.7;
constexpr double warningLine = 0.85;
} // namespace

// Speech and sounds go through the bridge's gates; the rest of what it hears goes straight to the
// brain. Reports nobody hears (a pet gone home, a held pet opened) are dropped by the stage.
void StageBridge::listen() {
    namespace report = stage::report;
    auto& reports = stage_.reports;
    const auto hear = [this](stage::Hearing hearing) { hearings_.push_back(std::move(hearing)); };
    hear(reports.on<report::Speak>(
        [this](const auto& r) { speak(r.pet, r.line, 0, std::nullopt, SoundReason::ambient); }));
    hear(reports.on<report::Whisper>(
        [this](const auto& r) { speak(r.pet, r.line, 0, audio::VoiceCall::whisper, SoundReason::moment); }));
    hear(reports.on<report::Voice>([this](const auto& r) { voiceCall(r.pet, r.call); }));
    hear(reports.on<report::FarewellCall>([this](const auto& r) { voiceCall(r.pet, r.call); }));
    hear(reports.on<report::Warning>([this](const auto& r) { warn(r.pet); }));
    hear(reports.on<report::DeliveryLine>(
        [this](const auto& r) { deliveryLine(r.pet, r.text, r.loudness, r.mood); }));
    hear(reports.on<report::Sound>([this](const auto& r) { recordAndPlay(r.effect, SoundReason::moment); }));
    hear(reports.on<report::SurpriseChoice>([this](const auto& r) { surpriseChoice(r.instance, r.choice); }));
    hear(reports.on<report::SurpriseEnded>(
        [this](const auto& r) { model_.act(brain::BrainInput{brain::input::SurpriseEnded{r.instance}}); }));
    hear(reports.on<report::FightIntervened>(
        [this](const auto& r) { model_.act(brain::BrainInput{brain::input::FightIntervened{r.fight}}); }));
    hear(reports.on<report::DraggedOffWork>(
        [this](const auto& r) { model_.act(brain::BrainInput{brain::input::DragOffWork{r.pet}}); }));
    hear(reports.on<report::MomentChoice>([this](const auto& r) {
        model_.act(brain::BrainInput{brain::input::MemoryMomentChoice{r.moment, r.choice}});
    }));
    hear(reports.on<report::BoxClicked>(
        [this](const auto& r) { services_.windows->open(windows::Letter{r.pet}); }));
    hear(reports.answer<stage::ask::HeldMenu>(
        [this](const auto& q) { return services_.heldItems->stageHeldMenu(q.pet); }));
    hear(reports.on<report::HeldOpen>([this](const auto& r) { services_.heldItems->stageHeldOpen(r.pet); }));
    hear(reports.answer<stage::ask::HeldDragItems>(
        [this](const auto& q) { return services_.heldItems->stageHeldDragItems(q.pet); }));
    hear(reports.on<report::HeldDragEnded>(
        [this](const auto& r) { services_.heldItems->stageHeldDragEnded(r.pet, r.accepted); }));
}

void StageBridge::voiceCall(const PetID& pet, audio::VoiceCall call) {
    voice(
        pet, [&](const brain::Pet& record) { return audio::PetVoice::fromCall(record.kind, call, pitch(pet)); },
        call == audio::VoiceCall::whisper ? 0.5f : 1.0f, SoundReason::moment);
}

void StageBridge::warn(const PetID& pet) {
    voice(
        pet,
        [&](const brain::Pet& record) {
            return audio::PetVoice::fromMood(record.kind, core::Mood::angry, pitch(pet), true);
        },
        1.0f, SoundReason::moment);
}

void StageBridge::deliveryLine(const PetID& pet, const std::string& text, double loudness, core::Mood mood) {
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

void StageBridge::surpriseChoice(const core::Uuid& surprise, const std::string& choice) {
    if (choice == "spray") recordAndPlay(audio::SoundEffect::poof, SoundReason::interaction);
    model_.act(brain::BrainInput{brain::input::SurpriseChoice{surprise, choice}});
}

void StageBridge::recordAndPlay(audio::SoundEffect effect, SoundReason reason) {
    hooks_.moments().recordSound(effect);
    playUnrecorded(effect, reason);
}

void StageBridge::playUnrecorded(audio::SoundEffect effect, SoundReason reason) {
    if (soundsAllowedNow() && allowAmbient(reason)) sounds_.play(effect);
}

} // namespace kobble::app
