#include "app/scores/HouseholdSport.hpp"

#include "app/model/AppModel.hpp"
#include "brain/time/DisplayLocale.hpp"

namespace kobble::app {

HouseholdSport::HouseholdSport(AppModel& model, const Service<Scores>& service)
    : surroundings_(model, service),
      scores(model.doors(), surroundings_, brain::DisplayLocale::current().id),
      teams(model.doors().online, surroundings_.service()) {}

// Headless too: the stored leagues are read at every start; only the desktop asks the service.
void HouseholdSport::started(bool /*desktop*/) {
    scores.refreshScoreCatalog();
}

} // namespace kobble::app
