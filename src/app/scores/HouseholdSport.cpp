#include "app/scores/HouseholdSport.hpp"

#include "app/model/AppModel.hpp"
#include "brain/time/DisplayLocale.hpp"

namespace kobble::app {

HouseholdSport::HouseholdSport(AppModel& model, const Service<Scores>& service)
    : scores(model.doors(), service, brain::DisplayLocale::current().id), teams(model.doors().online, *service) {}

// Headless too: the stored leagues are read at every start; only the desktop asks the service.
void HouseholdSport::started(bool /*desktop*/) {
    scores.refreshScoreCatalog();
}

} // namespace kobble::app
