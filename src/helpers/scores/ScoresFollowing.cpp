/*
 * Turns the helper's stored option texts into the scores source's settings. Teams and games are
 * decoded and cut to their limits first, so only those kept add their leagues and ids.
 */
#include "helpers/scores/ScoresFollowing.hpp"

#include "helpers/scores/FollowedTeams.hpp"
#include "signals/scores/ScoreDiff.hpp"

#include <algorithm>
#include <set>

namespace kobble::helpers {

void ScoresFollowing::config(const HelperOptions& options, std::optional<std::string> scoresURL, core::Date now,
                             signals::SourceConfig& config) {
    std::vector<FollowedTeam> teams = FollowedTeam::decode(options.string("teams"));
    if (teams.size() > teamsUsed) teams.resize(teamsUsed);
    std::vector<FollowedGame> games;
    std::size_t picked = 0;
    for (const FollowedGame& game : FollowedGame::decode(options.string("games")))
        if (game.isCurrent(now) && !game.picked.value_or(false)) games.push_back(game);
    // The counter comes last in the condition, so outdated and featured games do not use up one of
    // the ten places.
    for (const FollowedGame& game : FollowedGame::decode(options.string("games")))
        if (game.isCurrent(now) && game.picked.value_or(false) && picked++ < pickedUsed) games.push_back(game);

    // The set sorts the leagues and drops repeats.
    std::set<std::string> leagues;
    config.scoresURL = std::move(scoresURL);
    for (const FollowedTeam& team : teams) {
        leagues.insert(team.league);
        config.followedTeams.insert(team.id);
        config.followedNames.insert(signals::ScoreDiff::nameKey(team.name));
    }
    for (const FollowedGame& game : games) {
        leagues.insert(game.league);
        // Games share the set with team ids; the prefix tells them apart.
        config.followedTeams.insert("game:" + game.id);
    }
    config.scoreLeagues.assign(leagues.begin(), leagues.end());
    for (const FollowedGame& game : FollowedGame::decode(options.string("skipped"))) config.skippedGames.insert(game.id);
}

} // namespace kobble::helpers
