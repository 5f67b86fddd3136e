#pragma once

#include "app/scores/ScoreTeams.hpp"
#include "brain/pets/Pet.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "ui/kit/ActionOutcome.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {
class ScoresModel;
}

namespace kobble::ui {

class HelperWindowsSurroundings;

// The teams screen's state and logic: the league the finder shows, the team search, the message
// of the last action, and following, unfollowing and choosing a team's cheering pets. The
// followed teams live in the scores helper's setting, so every change here is a change of the
// helper preferences. One per host of the screen; main thread only.
class TeamsScreenState {
public:
    static constexpr std::size_t teamLimit = 10;
    static constexpr std::size_t mostCheerers = 3;
    static constexpr std::int64_t queryLimit = 64; // user-perceived characters

    // The followed teams and their cheering pets come from the household's sport (`scores`), the
    // leagues' teams from `teams`; a new list is stored through `surroundings`; names are joined as
    // `locale` lists them ("Bo and Pip"); `changed` is told after every change of the state.
    TeamsScreenState(app::ScoresModel& scores, app::ScoreTeams& teams, HelperWindowsSurroundings& surroundings, std::string locale,
                     std::function<void()> changed);

    const std::string& league() const { return league_; }
    // A different code is announced: its load reports in `outcome`.
    void setLeague(const std::string& league);
    const std::string& query() const { return query_; }
    // Kept to its first 64 characters.
    void setQuery(const std::string& query);
    bool atLimit() const { return atLimit_; }
    const std::optional<std::string>& fullTeam() const { return fullTeam_; }
    const std::optional<ActionOutcome>& outcome() const { return outcome_; }
    void setOutcome(std::optional<ActionOutcome> outcome);

    // The stored followed teams, all of them.
    std::vector<helpers::FollowedTeam> followed() const;
    bool isFollowed(const std::string& teamID) const;
    // Follows the team, or stops following it when it is followed already.
    void pick(const helpers::FollowedTeam& team);
    void remove(const helpers::FollowedTeam& team);
    void toggleCheerer(const brain::Pet& pet, const helpers::FollowedTeam& team);
    // Loads the league's teams; when the user chose the league, or when forced, the load says how
    // it went. A load whose task went (`cancelled`) or whose league is no longer shown says nothing.
    void showLeague(bool force, std::function<bool()> cancelled);
    void retry() { showLeague(true, [] { return false; }); }

    std::vector<brain::Pet> cheerers(const helpers::FollowedTeam& team) const;
    std::optional<std::string> cheerersSentence(const std::optional<helpers::FollowedTeam>& team) const;
    static ActionOutcome leagueShown(const std::string& leagueName, std::size_t count);

private:
    std::optional<helpers::FollowedTeam> stored(const std::string& teamID) const;
    void report(const std::string& league, app::ScoreTeamsLoad load, std::optional<std::size_t> count);
    void changed() { changed_(); }

    app::ScoresModel& scores_;
    app::ScoreTeams& teams_;
    HelperWindowsSurroundings& surroundings_;
    std::string locale_;
    std::function<void()> changed_;
    // Opens on a league the service lists.
    std::string league_;
    std::string query_;
    bool atLimit_ = false;
    std::optional<std::string> fullTeam_;
    std::optional<ActionOutcome> outcome_;
    bool announceLeague_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::ui
