/*
 * Answers the home cards' reads and button presses by passing each to the application model, one
 * of the services or the stage. It keeps no copy of what it reads, so an answer reflects the state
 * at the moment of the call. Pets and held items are named by id throughout, and looking up what
 * an id stands for is left to the receiver, except for a holder's name, which is resolved here.
 */
#include "ui/panel/ModelHomeCards.hpp"

#include "app/model/AppModel.hpp"
#include "audio/names/SoundEffect.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "ui/home/cards/HomeCardReadsOf.hpp"
#include "ui/panel/PanelStage.hpp"

namespace kobble::ui {

ModelHomeCards::ModelHomeCards(app::AppModel& model, const app::Services& services, PanelStage& stage)
    : model_(model), services_(services), stage_(stage) {}

// The model's own clock supplies the time, so the cards go by the same "now" as the model; the
// local home clock is passed beside it.
HomeCardReads ModelHomeCards::reads() const {
    return homeCardReads(model_, services_, stage_, model_.clock()->now(), HomeClock::local());
}
// Takes complete settings, not a single change: the caller must start from the current ones, or
// the fields it left alone are overwritten too.
void ModelHomeCards::store(app::AppSettings settings) { model_.setSettings(std::move(settings)); }

std::vector<app::HeldItem> ModelHomeCards::heldItems() const { return services_.heldItems->heldItems(); }
// The engine may not exist yet and the pet may have gone; both give an empty name, so a caller
// cannot tell them apart.
std::string ModelHomeCards::holderName(const core::Uuid& pet) const {
    const auto& engine = model_.engine();
    const brain::Pet* found = engine ? engine->brain.household.pet(pet) : nullptr;
    return found ? found->name : std::string();
}

void ModelHomeCards::letOut(const core::Uuid& pet) { services_.cases->letOut(pet); }
void ModelHomeCards::takeBack(const core::Uuid& held) { services_.heldItems->takeBack(held); }
void ModelHomeCards::openHeld(const core::Uuid& held) { services_.heldItems->openHeld(held); }
void ModelHomeCards::reveal(const core::Uuid& held) { services_.heldItems->reveal(held); }
void ModelHomeCards::letGo(const core::Uuid& held) { services_.heldItems->letGo(held); }
void ModelHomeCards::toggleOut(const core::Uuid& pet) { stage_.toggleOut(pet); }
void ModelHomeCards::showHint(const core::Uuid& pet) { services_.stageHooks->bubbles().showHint(pet); }
void ModelHomeCards::sayGoodbye(const core::Uuid& pet) { services_.life->sayGoodbyeAgain(pet); }
void ModelHomeCards::letStay(const core::Uuid& pet) { services_.life->letThemStay(pet); }
void ModelHomeCards::readPostcard() { services_.life->openPostcard(); }
void ModelHomeCards::letItSleep() { services_.helpers->letComputerSleep(); }
void ModelHomeCards::packAway() { stage_.packAway(); }
void ModelHomeCards::saveMoment() { stage_.saveMoment(); }
void ModelHomeCards::dismissMoment() { stage_.dismissMoment(); }
void ModelHomeCards::quiet() { stage_.quiet(); }
void ModelHomeCards::askForNote() { services_.heldItems->askForNote(); }
// The engine is reached through the model's `perform`, which also receives what `surpriseMe`
// returns; calling the engine directly would leave the model out.
void ModelHomeCards::surprise() {
    model_.perform([](episodes::HouseholdEngine& engine) { return engine.surpriseMe(); });
}
// Plays one short sound as an interaction, through the same stage service that records it.
void ModelHomeCards::previewVolume() {
    services_.stage->recordAndPlay(audio::SoundEffect::pop, app::SoundReason::interaction);
}
void ModelHomeCards::respondToOpp(int response) { stage_.respondToOpp(response); }
void ModelHomeCards::completeStarter(app::StarterTask task) { services_.life->completeStarter(task); }
void ModelHomeCards::answerLoan(const core::Uuid& belonging, brain::LoanChoice choice) {
    services_.life->answerLoan(belonging, choice);
}

} // namespace kobble::ui
