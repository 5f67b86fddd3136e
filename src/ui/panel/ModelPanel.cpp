/*
 * Connects the tray panel to the running application: reads are put together from the model,
 * services and scores, while actions go to whichever of the model, services or stage owns them.
 * Apart from the domain text it stores no values, so a caller sees a change by reading again. Much
 * depends on the engine, which may be absent, and the reads that use it directly answer with
 * nothing in that case.
 */
#include "ui/panel/ModelPanel.hpp"

#include "app/model/AppModel.hpp"
#include "audio/names/SoundEffect.hpp"
#include "brain/mind/BrainInput.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/theme/Theme.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageControls.hpp"
#include "ui/home/HomeReads.hpp"
#include "ui/home/cards/HomeCardReadsOf.hpp"
#include "ui/panel/PanelStage.hpp"

#include <QCoreApplication>

namespace kobble::ui {

// No domain becomes an empty string, so later readers have a single form of "none" to deal with.
ModelPanel::ModelPanel(app::AppModel& model, const app::Services& services, const app::ScoresModel& scores,
                       std::optional<std::string> domain, PanelStage& stage)
    : model_(model), services_(services), scores_(scores), domain_(std::move(domain).value_or("")), stage_(stage) {}

HomeReads ModelPanel::reads() const { return homeReads(model_, services_, scores_); }

HomeCardReads ModelPanel::cardReads() const {
    return homeCardReads(model_, services_, stage_, model_.clock()->now(), HomeClock::local());
}

// Picks the pet the panel's header stands for: the chosen resident if the household still has it,
// else the first of those that are out, else none.
std::optional<PanelResident> ModelPanel::resident() const {
    const auto& engine = model_.engine();
    if (!engine) return std::nullopt;
    const brain::Household& household = engine->brain.household;
    // A stored resident id may name a pet that is gone; the lookup then gives null and the next
    // choice applies.
    const brain::Pet* pet = household.residentPetID ? household.pet(*household.residentPetID) : nullptr;
    const auto out = household.outZida();
    // This points into the local `out`, so the result must be copied from the pet before the
    // function returns, as the last line does.
    if (pet == nullptr && !out.empty()) pet = &out.front();
    if (pet == nullptr) return std::nullopt;
    // The tint comes from the pet's template id together with its kind's id, and leaves as hex
    // text.
    return PanelResident{pet->id.text(), pet->name, render::Theme::tint(pet->templateID, core::enumId(pet->kind)).hex()};
}

std::string ModelPanel::residentStatus() const { return stage_.residentStatus(); }

std::optional<core::Date> ModelPanel::backAt() const { return stage_.backAt(); }

void ModelPanel::forgetReturn() { stage_.forgetReturn(); }

// While storage recovery is required the error is held back, so none here does not prove that
// storage works.
std::optional<std::string> ModelPanel::storageError() const {
    return model_.storageRecoveryRequired() ? std::nullopt : model_.storageError();
}

void ModelPanel::saveNow() { model_.save(true); }

// Sent to the brain as an input, the way the model takes other events, with no direct change to
// the pets.
void ModelPanel::brb() { model_.act(brain::BrainInput{brain::input::Brb{}}); }

// Asks the event loop to end and returns, so code after the call still runs.
void ModelPanel::quit() { QCoreApplication::quit(); }


std::string ModelPanel::domain() const { return domain_; }

// Version and build are fixed when the program is compiled.
std::string ModelPanel::version() const { return KOBBLE_VERSION; }

std::string ModelPanel::build() const { return KOBBLE_BUILD; }

std::vector<app::HeldItem> ModelPanel::heldItems() const { return services_.heldItems->heldItems(); }
// Gives an empty name both without an engine and for a pet the household does not know.
std::string ModelPanel::holderName(const core::Uuid& pet) const {
    const auto& engine = model_.engine();
    const brain::Pet* found = engine ? engine->brain.household.pet(pet) : nullptr;
    return found ? found->name : std::string();
}

void ModelPanel::takeBack(const core::Uuid& held) { services_.heldItems->takeBack(held); }
void ModelPanel::openHeld(const core::Uuid& held) { services_.heldItems->openHeld(held); }
void ModelPanel::reveal(const core::Uuid& held) { services_.heldItems->reveal(held); }
void ModelPanel::letGo(const core::Uuid& held) { services_.heldItems->letGo(held); }
void ModelPanel::showHint(const core::Uuid& pet) { services_.stageHooks->bubbles().showHint(pet); }
void ModelPanel::readPostcard() { services_.life->openPostcard(); }
void ModelPanel::letItSleep() { services_.helpers->letComputerSleep(); }
void ModelPanel::packAway() { stage_.packAway(); }
void ModelPanel::saveMoment() { stage_.saveMoment(); }
void ModelPanel::dismissMoment() { stage_.dismissMoment(); }
void ModelPanel::quiet() { stage_.quiet(); }
void ModelPanel::askForNote() { services_.heldItems->askForNote(); }
// `perform` lends the engine to the lambda and takes back its result, so the model stays part of
// the change.
void ModelPanel::surprise() {
    model_.perform([](episodes::HouseholdEngine& engine) { return engine.surpriseMe(); });
}
void ModelPanel::previewVolume() {
    services_.stage->recordAndPlay(audio::SoundEffect::pop, app::SoundReason::interaction);
}
void ModelPanel::respondToOpp(int response) { stage_.respondToOpp(response); }

} // namespace kobble::ui
