#include "app/scores/HouseholdSport.hpp"

#include "app/model/AppModel.hpp"

namespace kobble::app {

HouseholdSport::HouseholdSport(AppModel& model)
    : scores(ScoresModel::portOf(model)),
      teams({.isOnline = [&model] { return model.isOnline(); },
             .served = [&model] { return model.services().scores->listsTeams(); },
             .fetch =
                 [&model](const std::string& league, std::function<void(std::optional<ScoresReply>)> done) {
                     model.services().scores->fetchTeams(league, std::move(done));
                 }}) {}

// Headless too: the stored leagues are read at every start; only the desktop asks the service.
void HouseholdSport::started(bool /*desktop*/) {
    scores.refreshScoreCatalog();
}

} // namespace kobble::app
