/*
 * Passes requests for a league's teams to scoreTeams_, after checking for the owner thread.
 */
#include "app/model/AppModel.hpp"

namespace kobble::app {

void AppModel::loadScoreTeams(const std::string& league, bool force, std::function<void(ScoreTeamsLoad)> done) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    scoreTeams_.load(league, force, std::move(done));
}

} // namespace kobble::app
