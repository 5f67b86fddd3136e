#include "app/helpers/HelperSurroundings.hpp"

#include "app/links/InstalledApps.hpp"
#include "app/model/AppModel.hpp"
#include "app/scores/ScoresModel.hpp"
#include "helpers/alerts/HelperAlert.hpp"

namespace kobble::app {

HelperSurroundings::~HelperSurroundings() = default;

bool ModelHelperSurroundings::ready() const { return !model_.versionVerdict().isRetired() && !model_.headless(); }

std::optional<core::Date> ModelHelperSurroundings::quietUntil() const { return slots_.stage->quietUntil(); }

void ModelHelperSurroundings::beforeRules(const signals::SignalEvent& event) {
    slots_.held->fetchIfWanted(event);
}

bool ModelHelperSurroundings::broughtByPet(const helpers::HelperAlert& alert) {
    return slots_.held->takeFetchClaim(alert.dedupeKey);
}

void ModelHelperSurroundings::withdraw(const helpers::HelperAlert& alert) { slots_.cards->withdraw(alert); }

std::optional<std::string> ModelHelperSurroundings::desktopEntry(std::string_view id) const {
    return installedDesktopEntry(id, dataDirs_);
}

std::optional<scene::NotchIslandModel> ModelHelperSurroundings::scoreIsland() const {
    return scores_ ? scores_->scoreIsland() : std::nullopt;
}

} // namespace kobble::app
