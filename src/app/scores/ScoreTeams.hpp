#pragma once

#include "app/scores/Scores.hpp"
#include "content/text/Localization.hpp"
#include "core/watch/Watchers.hpp"
#include "helpers/scores/FollowedTeams.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

class OnlineState;

// One league's teams as a team picker lists them: loaded, still loading, or why not.
struct LeagueTeams {
    std::vector<helpers::FollowedTeam> teams;
    bool loading = false;
    std::optional<std::string> problem; // in the application's language
    // Whether asking again could help: the load failed while online.
    bool canRetry = false;
    bool operator==(const LeagueTeams&) const = default;
};

// How a load of a league's teams ended: `kept` when nothing was asked (held already, or a load of
// it is under way) or the answer came too late to matter.
// `unserved` when no service is set up to ask.
enum class ScoreTeamsLoad { loaded, kept, busy, failed, offline, unserved };

// The leagues' teams loaded from the scores service so far, kept in memory for the life of the
// program, with the loads under way and what went wrong last. Main thread only.
class ScoreTeams {
public:
    static constexpr std::string_view offlineText =
        content::LK("Live scores need Online mode (Settings › Privacy).");
    static constexpr std::string_view busyText =
        content::LK("The football data is busy right now. Try again in a moment.");
    // When the service says how long to wait, and it is a minute or more.
    static constexpr std::string_view busyForText = content::LK(
        "The football data is busy right now. Try again in {minutes, plural, one {# minute} other {# minutes}}.");
    static constexpr std::string_view failedText =
        content::LK("The teams can't load right now. Check your connection and try again.");
    // In the words every web helper uses for a missing service.
    static constexpr std::string_view unservedText =
        content::LK("Teams come from the Kobble service, which this copy isn't set up with.");

    // The teams are asked of `service` (whose `listsTeams` says whether one is set up) while
    // `online` lets the program reach out; both outlive this.
    ScoreTeams(const OnlineState& online, Scores& service) : online_(online), service_(service) {}

    // Unless forced, a league held already is kept. Offline only says why; otherwise the league's
    // teams are asked for once at a time, and a failure keeps the teams held before.
    void load(const std::string& league, bool force, std::function<void(ScoreTeamsLoad)> done = {});

    const std::map<std::string, std::vector<helpers::FollowedTeam>>& teams() const { return teams_; }
    const std::set<std::string>& loading() const { return loading_; }
    const std::optional<std::string>& problem() const { return problem_; }
    const std::optional<std::string>& problemLeague() const { return problemLeague_; }
    bool busy() const { return busy_; }
    // The whole minutes the service asked to wait before the next try, when busy and it said.
    std::optional<int> busyMinutes() const { return busy_ ? busyMinutes_ : std::nullopt; }
    // What a picker shows for the league.
    LeagueTeams of(const std::string& league) const;

    // Told after each change of what is held, loading or wrong; a watcher that is gone is dropped.
    void watch(const core::Watch& watcher) { watchers_.watch(watcher); }

private:
    void answered(const std::string& league, const std::optional<ScoresReply>& reply,
                  const std::function<void(ScoreTeamsLoad)>& done);
    [[nodiscard]] bool setProblem(std::optional<std::string> problem, std::optional<std::string> league, bool busy);
    void changed();

    const OnlineState& online_;
    Scores& service_;
    std::map<std::string, std::vector<helpers::FollowedTeam>> teams_;
    std::set<std::string> loading_;
    std::optional<std::string> problem_;
    std::optional<std::string> problemLeague_;
    bool busy_ = false;
    std::optional<int> busyMinutes_;
    core::Watchers watchers_;
    // Answers that come back after this is gone find nothing to change.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
