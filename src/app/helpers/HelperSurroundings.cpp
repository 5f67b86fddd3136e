/*
 * Answers the helper centre and its cards by passing each call on to the model or one of its
 * services. Nothing is cached: the services are reached through a reference to `Services` at each
 * call, so that struct and the model must both outlive this object.
 */
#include "app/helpers/HelperSurroundings.hpp"

#include "app/links/InstalledApps.hpp"
#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "app/scores/ScoresModel.hpp"
#include "helpers/alerts/HelperAlert.hpp"

namespace kobble::app {

HelperSurroundings::~HelperSurroundings() = default;

bool ModelHelperSurroundings::ready() const { return !model_.versionVerdict().isRetired() && !model_.headless(); }

std::optional<core::Date> ModelHelperSurroundings::quietUntil() const { return services_.stage->quietUntil(); }

// Must run before the rules see the event, so that a download a pet fetches can be claimed by the
// time `broughtByPet` is asked.
void ModelHelperSurroundings::beforeRules(const signals::SignalEvent& event) {
    services_.heldItems->fetchIfWanted(event);
}

bool ModelHelperSurroundings::broughtByPet(const helpers::HelperAlert& alert) {
    return services_.heldItems->takeFetchClaim(alert.dedupeKey);
}

void ModelHelperSurroundings::withdraw(const helpers::HelperAlert& alert) { services_.helpersGlue->withdraw(alert); }

// Searches the folders given at construction; a later change of the data folders is not noticed
// here.
std::optional<std::string> ModelHelperSurroundings::desktopEntry(std::string_view id) const {
    return installedDesktopEntry(id, dataDirs_);
}

// `scores_` may be null, which simply means no island.
std::optional<scene::NotchIslandModel> ModelHelperSurroundings::scoreIsland() const {
    return scores_ ? scores_->scoreIsland() : std::nullopt;
}

Helpers& ModelHelperSurroundings::helpers() { return *services_.helpers; }

HouseholdLife& ModelHelperSurroundings::life() { return *services_.life; }

HeldItems& ModelHelperSurroundings::held() { return *services_.heldItems; }

void ModelHelperSurroundings::delivering() { model_.presence().setLastHelperAlertAt(model_.clock()->now()); }

// The reference points into the engine's own state, so read it at once and do not keep it.
const std::optional<episodes::Episode>& ModelHelperSurroundings::lastEpisode() const {
    return model_.engine()->lastEpisode();
}

void ModelHelperSurroundings::eject(const signals::VolumeInfo& volume, std::function<void(bool ejected)> done) {
    services_.hub->eject(volume, std::move(done));
}

void ModelHelperSurroundings::setQuietUntil(core::Date until) { services_.stage->setQuietUntil(until); }

} // namespace kobble::app
