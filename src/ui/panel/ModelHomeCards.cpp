#include "ui/panel/ModelHomeCards.hpp"

#include "app/model/AppModel.hpp"
#include "audio/names/SoundEffect.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "ui/home/cards/HomeCardReadsOf.hpp"
#include "ui/panel/PanelStage.hpp"

namespace kobble::ui {

ModelHomeCards::ModelHomeCards(app::AppModel& model, PanelStage& stage) : model_(model), stage_(stage) {}

HomeCardReads ModelHomeCards::reads() const {
    return homeCardReads(model_, stage_, model_.clock()->now(), HomeClock::local());
}
void ModelHomeCards::store(app::AppSettings settings) { model_.setSettings(std::move(settings)); }
void ModelHomeCards::act(brain::BrainInput input) { model_.act(std::move(input)); }
void ModelHomeCards::actEngine(episodes::EngineInput input) { model_.act(std::move(input)); }

void ModelHomeCards::letOut(const core::Uuid& pet) { model_.services().cases->letOut(pet); }
void ModelHomeCards::takeBack(const core::Uuid& held) { model_.services().heldItems->takeBack(held); }
void ModelHomeCards::openHeld(const core::Uuid& held) { model_.services().heldItems->openHeld(held); }
void ModelHomeCards::reveal(const core::Uuid& held) { model_.services().heldItems->reveal(held); }
void ModelHomeCards::letGo(const core::Uuid& held) { model_.services().heldItems->letGo(held); }
void ModelHomeCards::toggleOut(const core::Uuid& pet) { stage_.toggleOut(pet); }
void ModelHomeCards::showHint(const core::Uuid& pet) { model_.services().stageHooks->bubbles().showHint(pet); }
void ModelHomeCards::sayGoodbye(const core::Uuid& pet) { model_.services().life->sayGoodbyeAgain(pet); }
void ModelHomeCards::letStay(const core::Uuid& pet) { model_.services().life->letThemStay(pet); }
void ModelHomeCards::readPostcard() { model_.services().life->openPostcard(); }
void ModelHomeCards::letItSleep() { model_.services().helpers->letComputerSleep(); }
void ModelHomeCards::sendStrayAway() { model_.services().cast->sendStrayAway(); }
void ModelHomeCards::packAway() { stage_.packAway(); }
void ModelHomeCards::saveMoment() { stage_.saveMoment(); }
void ModelHomeCards::dismissMoment() { stage_.dismissMoment(); }
void ModelHomeCards::quiet() { stage_.quiet(); }
void ModelHomeCards::askForNote() { model_.services().heldItems->askForNote(); }
void ModelHomeCards::surprise() {
    model_.perform([](episodes::HouseholdEngine& engine) { return engine.surpriseMe(); });
}
void ModelHomeCards::previewVolume() {
    model_.services().stage->recordAndPlay(audio::SoundEffect::pop, app::SoundReason::interaction);
}
void ModelHomeCards::respondToOpp(int response) { stage_.respondToOpp(response); }
void ModelHomeCards::completeStarter(app::StarterTask task) { model_.services().life->completeStarter(task); }
void ModelHomeCards::answerLoan(const core::Uuid& belonging, brain::LoanChoice choice) {
    model_.services().life->answerLoan(belonging, choice);
}

} // namespace kobble::ui
