/*
 * Turns clicks, pick-ups and throws on the stage into inputs, sounds and spoken lines. A click is
 * offered in turn to deliveries, the stray, a visitor and the nearby courier, and reaches the
 * brain as petting only when none of them took it. A throw comes in two steps: its start gives the
 * startled sound and the starter credit, its landing tells the brain.
 */
#include "app/glue/play/StagePlay.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/household/LanMode.hpp"
#include "brain/household/Household.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "stage/hooks/StageBubbles.hpp"

#include <cmath>

namespace kobble::app {

void StagePlay::touchVoice(const core::Uuid& id, core::Mood mood, audio::VoiceCall call) {
    if (stage_.isHidden() || !voice_) return;
    // Holds the guest's data for the rest of the call, because `pet` may point into it. A
    // household pet is pointed at directly.
    std::optional<brain::Pet> guest;
    const brain::Pet* pet = household().pet(id);
    if (!pet && (guest = cast_.guestPet(id))) pet = &*guest;
    if (!pet) return;
    // Rounds the pitch to two decimals: 1.237 becomes 123.7, then 124, then 1.24.
    const double pitch = std::round(audio::PetVoice::pitchFor(id) * 100) / 100;
    voice_(id, audio::PetVoice{.kind = pet->kind, .mood = mood, .call = call, .pitch = pitch, .warning = false});
}

void StagePlay::stagePetClicked(const core::Uuid& id) {
    // A click that a delivery takes ends here, before it counts as an interaction or completes the
    // starter task.
    if (services_.deliveries->deliveryClicked(id)) return;
    lastInteraction_ = Interaction{id, now()};
    services_.life->completeStarter(StarterTask::pet);

    if (const auto stray = cast_.strayGuest(); stray && stray->id == id) {
        touchVoice(id, core::Mood::happy, audio::VoiceCall::happy);
        doors_.changes.actOnEngine(episodes::EngineInput{episodes::input::FeedStray{}});
        return;
    }
    if (const auto visitor = cast_.visitorGuest(id)) {
        hooks_.bubbles().effect(id, brain::StageEffect::hearts); // also while the stage is hidden
        touchVoice(id, core::Mood::happy, audio::VoiceCall::happy);
        doors_.voice.speak(id, "visitor.hi");
        services_.friends->guestPetted(visitor->visit);
        return;
    }
    // On the stage the courier goes by an id derived from the note's id with a "nearby." prefix,
    // so the same id is derived here to compare with the clicked one.
    if (const auto note = services_.lanMode->nearbyCourier();
        note && StageCast::guestID("nearby." + note->id.text()) == id) {
        touchVoice(id, core::Mood::happy, audio::VoiceCall::happy);
        services_.lanMode->nearbyCourierClicked();
        return;
    }
    // Saved on every such click, so the count survives a quit right after the first hints.
    AppSettings settings = doors_.household.settings();
    // Changes one field of a full copy, so the other settings are written back as they were.
    settings.hintsShown = hooks_.bubbles().hintCount();
    doors_.changes.setSettings(std::move(settings));
    doors_.changes.act(brain::BrainInput{brain::input::Pet{id}});
}

void StagePlay::stagePetPickedUp(const core::Uuid& id) {
    if (!household().pet(id)) return; // guests are dragged about without a word
    doors_.changes.act(brain::BrainInput{brain::input::PickUp{id}});
}

void StagePlay::stagePetThrown(const core::Uuid& id) {
    if (!household().pet(id)) return;
    lastInteraction_ = Interaction{id, now()};
    services_.life->completeStarter(StarterTask::toss);
    touchVoice(id, core::Mood::sad, audio::VoiceCall::startled);
}

void StagePlay::stageThrownPetLanded(const core::Uuid& id) {
    if (!household().pet(id)) return;
    doors_.changes.act(brain::BrainInput{brain::input::Thrown{id}});
}

} // namespace kobble::app
