#include "app/helpers/HelperSurroundings.hpp"

#include "app/links/InstalledApps.hpp"
#include "app/model/AppModel.hpp"
#include "app/scores/ScoresModel.hpp"
#include "helpers/alerts/HelperAlert.hpp"

namespace kobble::app {

HelperSurroundings::~HelperSurroundings() = default;

bool ModelHelperSurroundings::ready() const { return !model_.versionVerdict().isRetired() && !model_.headless(); }

std::optional<core::Date> ModelHelperSurroundings::quietUntil() const { return model_.services().stage->quietUntil(); }

void ModelHelperSurroundings::beforeRules(const signals::SignalEvent& event) {
    model_.services().heldItems->fetchIfWanted(event);
}

bool ModelHelperSurroundings::broughtByPet(const helpers::HelperAlert& alert) {
    return model_.services().heldItems->takeFetchClaim(alert.dedupeKey);
}

void ModelHelperSurroundings::withdraw(const helpers::HelperAlert& alert) { model_.services().helpersGlue->withdraw(alert); }

void ModelHelperSurroundings::sourcesChanged() { model_.updateSources(); }

std::optional<std::string> ModelHelperSurroundings::desktopEntry(std::string_view id) const {
    return installedDesktopEntry(id, dataDirs_);
}

std::optional<render::PetLook> ModelHelperSurroundings::look(const core::Uuid& pet) const {
    return model_.services().cast->look(pet);
}

std::optional<scene::NotchIslandModel> ModelHelperSurroundings::scoreIsland() const {
    return scores_ ? scores_->scoreIsland() : std::nullopt;
}

} // namespace kobble::app
