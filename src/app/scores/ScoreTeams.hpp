#pragma once

#include "app/settings/AppSettings.hpp"
#include "content/text/Localization.hpp"
#include "helpers/scores/FollowedTeams.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// One league's teams as a team picker lists them: loaded, still loading, or why not.
struct LeagueTeams {
    std::vector<helpers::FollowedTeam> teams;
    bool loading = false;
    std::optional<std::string> problem; // in the application's language
    bool operator==(const LeagueTeams&) const = default;
};

// The teams the model holds for the league. Fetching them from the scores service is the scores
// glue's, not built yet: until it is, no league has teams to list, and offline says why.
inline LeagueTeams scoreTeams(const AppSettings& settings, const std::string& /*league*/) {
    if (settings.networkMode == NetworkMode::offline)
        return {.teams = {}, .loading = false, .problem = content::L("Live scores need Online mode (Settings › Privacy).")};
    return {};
}

} // namespace kobble::app
