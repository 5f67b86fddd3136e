/*
 * Connects the stage's reports to the bridge, to the brain and to the services that answer for
 * held items. listen registers one handler per report type and keeps the resulting Hearing objects
 * in hearings_. Handlers for speech and voices lead to speak or voices_, those for choices and
 * interventions wrap their data in a BrainInput for model_.act, and the held-item questions hand a
 * value back to the stage.
 */
#include "app/glue/StageBridge.hpp"

#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/BrainInput.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/reports/PetReports.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/reports/SpeechReports.hpp"

namespace kobble::app {

// Speech and sounds go through the bridge's gates; the rest of what it hears goes straight to the
// brain. Reports nobody hears (a pet gone home, a held pet opened) are dropped by the stage.
void StageBridge::listen() {
    namespace report = stage::report;
    auto& reports = stage_.reports;
    // The handlers capture this, so they must not run once the bridge is gone; the Hearing objects
    // are held as a member for that reason.
    const auto hear = [this](stage::Hearing hearing) { hearings_.push_back(std::move(hearing)); };
    hear(reports.on<report::Speak>(
        [this](const auto& r) { speak(r.pet, r.line, 0, std::nullopt, SoundReason::ambient); }));
    // Passing a call makes voiceLine use the whisper voice at half gain instead of babble, and the
    // moment reason keeps it out of the ambient rationing that an ordinary Speak goes through.
    hear(reports.on<report::Whisper>(
        [this](const auto& r) { speak(r.pet, r.line, 0, audio::VoiceCall::whisper, SoundReason::moment); }));
    hear(reports.on<report::Voice>([this](const auto& r) { voices_.call(r.pet, r.call); }));
    hear(reports.on<report::FarewellCall>([this](const auto& r) { voices_.call(r.pet, r.call); }));
    hear(reports.on<report::Warning>([this](const auto& r) { voices_.warn(r.pet); }));
    hear(reports.on<report::DeliveryLine>(
        [this](const auto& r) { voices_.deliveryLine(r.pet, r.text, r.loudness, r.mood); }));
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
    // Registered with answer, not on: the stage uses the returned menu, so this handler has to
    // produce its result before it returns.
    hear(reports.answer<stage::ask::HeldMenu>(
        [this](const auto& q) { return services_.heldItems->stageHeldMenu(q.pet); }));
    hear(reports.on<report::HeldOpen>([this](const auto& r) { services_.heldItems->stageHeldOpen(r.pet); }));
    hear(reports.answer<stage::ask::HeldDragItems>(
        [this](const auto& q) { return services_.heldItems->stageHeldDragItems(q.pet); }));
    hear(reports.on<report::HeldDragEnded>(
        [this](const auto& r) { services_.heldItems->stageHeldDragEnded(r.pet, r.accepted); }));
}

// The choice always reaches the brain; "spray" merely adds a poof first, so the sound does not
// depend on what the brain makes of the choice.
void StageBridge::surpriseChoice(const core::Uuid& surprise, const std::string& choice) {
    if (choice == "spray") recordAndPlay(audio::SoundEffect::poof, SoundReason::interaction);
    model_.act(brain::BrainInput{brain::input::SurpriseChoice{surprise, choice}});
}

} // namespace kobble::app
