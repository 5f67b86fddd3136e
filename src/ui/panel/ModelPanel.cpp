#include "ui/panel/ModelPanel.hpp"

#include "app/doors/HouseholdVoice.hpp"
#include "app/model/AppModel.hpp"
#include "brain/mind/BrainInput.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "render/theme/Theme.hpp"
#include "stage/hooks/StageControls.hpp"
#include "ui/home/HomeReads.hpp"
#include "ui/panel/PanelStage.hpp"

#include <QCoreApplication>

namespace kobble::ui {

ModelPanel::ModelPanel(app::AppModel& model, const app::Services& services, const app::ScoresModel& scores,
                       std::optional<std::string> domain, PanelStage& stage)
    : model_(model), services_(services), scores_(scores), domain_(std::move(domain).value_or("")), stage_(stage) {}

HomeReads ModelPanel::reads() const { return homeReads(model_, services_, scores_); }

void ModelPanel::store(app::AppSettings settings) { model_.setSettings(std::move(settings)); }

std::optional<PanelResident> ModelPanel::resident() const {
    const auto& engine = model_.engine();
    if (!engine) return std::nullopt;
    const brain::Household& household = engine->brain.household;
    const brain::Pet* pet = household.residentPetID ? household.pet(*household.residentPetID) : nullptr;
    const auto out = household.outZida();
    if (pet == nullptr && !out.empty()) pet = &out.front();
    if (pet == nullptr) return std::nullopt;
    return PanelResident{pet->id.text(), pet->name, render::Theme::tint(pet->templateID, core::enumId(pet->kind)).hex()};
}

std::string ModelPanel::residentStatus() const { return stage_.residentStatus(); }

std::optional<core::Date> ModelPanel::backAt() const { return stage_.backAt(); }

void ModelPanel::forgetReturn() { stage_.forgetReturn(); }

std::optional<std::string> ModelPanel::storageError() const {
    return model_.storageRecoveryRequired() ? std::nullopt : model_.storageError();
}

void ModelPanel::saveNow() { model_.save(true); }

void ModelPanel::brb() { model_.act(brain::BrainInput{brain::input::Brb{}}); }

bool ModelPanel::isPutAway() const { return services_.stageHooks->controls().isPutAway(); }

void ModelPanel::setPutAway(bool away) {
    if (away) return services_.stageHooks->controls().putAway();
    services_.stage->bringBack();
}

void ModelPanel::quit() { QCoreApplication::quit(); }

void ModelPanel::announce(const std::string& text, int priority) { model_.doors().voice.announce(text, priority); }

std::string ModelPanel::domain() const { return domain_; }

std::string ModelPanel::version() const { return KOBBLE_VERSION; }

std::string ModelPanel::build() const { return KOBBLE_BUILD; }

} // namespace kobble::ui
