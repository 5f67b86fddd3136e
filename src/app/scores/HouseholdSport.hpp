#pragma once

#include "app/model/ModelRounds.hpp"
#include "app/scores/ScoreTeams.hpp"
#include "app/scores/ScoresModel.hpp"
#include "app/services/Service.hpp"

namespace kobble::app {

class AppModel;

// The household's sport, held beside the model: what the user follows with the service's lists,
// the fans and match day (`scores`), and the leagues' teams loaded so far (`teams`). The model's
// start and its going online refresh the service's catalogue, its minutes run match day. Main
// thread only.
class HouseholdSport final : public ModelRounds {
public:
    // `service`: the model's slot, which follows the program's later choices.
    HouseholdSport(AppModel& model, const Service<Scores>& service);

    void started(bool desktop) override;
    void minuteTick() override { scores.matchDayTick(); }
    void wentOnline() override { scores.refreshScoreCatalog(); }
    ScoresModel scores;
    ScoreTeams teams;
};

} // namespace kobble::app
