/*
 * Fetches the teams of a league and keeps the last good list of each league in memory. `load`
 * settles what needs no request, marks the league as loading and asks the service; `answered` ends
 * that load, either with new teams or with a problem. All leagues share one problem slot, so a
 * later outcome replaces an earlier one. Watchers hear of it through `changed`, the caller through
 * `done`.
 */
#include "app/scores/ScoreTeams.hpp"

#include "app/doors/OnlineState.hpp"
#include "app/scores/ScoreTeamsAnswer.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kobble::app {

void ScoreTeams::load(const std::string& league, bool force, std::function<void(ScoreTeamsLoad)> done) {
    const auto tell = [&done](ScoreTeamsLoad load) {
        if (done) done(load);
    };
    // Tested before the service and the connection, so a league held already counts as kept even
    // offline, and the problem stays as it was.
    if (!force && teams_.contains(league)) return tell(ScoreTeamsLoad::kept);
    if (!service_.listsTeams()) {
        if (setProblem(content::L(unservedText), league, false)) changed();
        return tell(ScoreTeamsLoad::unserved);
    }
    if (!online_.online()) {
        if (setProblem(content::L(offlineText), league, false)) changed();
        return tell(ScoreTeamsLoad::offline);
    }
    // Holds for a forced load too. The second caller is told at once, not when the answer under
    // way arrives.
    if (loading_.contains(league)) return tell(ScoreTeamsLoad::kept);
    // Marked before the request because `fetchTeams` may answer within the call, as the base
    // `Scores` does. Marked afterwards, the league would stay loading for good.
    loading_.insert(league);
    changed();
    service_.fetchTeams(league, [this, alive = std::weak_ptr<char>(alive_), league,
                                 done = std::move(done)](std::optional<ScoresReply> reply) {
        if (alive.expired()) return;
        answered(league, reply, done);
    });
}

void ScoreTeams::answered(const std::string& league, const std::optional<ScoresReply>& reply,
                          const std::function<void(ScoreTeamsLoad)>& done) {
    loading_.erase(league);
    // Stands unless something below replaces it, so a 200 whose body can't be read also ends as
    // failed and leaves the held teams alone.
    ScoreTeamsLoad load = ScoreTeamsLoad::failed;
    busyMinutes_.reset();
    if (reply && reply->status == 200) {
        if (auto read = ScoreTeamsAnswer::read(reply->body, league)) {
            teams_.insert_or_assign(league, *std::move(read));
            load = ScoreTeamsLoad::loaded;
        }
    } else if (reply && reply->status == 429) {
        load = ScoreTeamsLoad::busy;
        // Under a minute is "a moment"; longer waits are told in whole minutes, rounded up.
        if (reply->retryAfter && *reply->retryAfter >= 60)
            busyMinutes_ = static_cast<int>(std::ceil(std::min(*reply->retryAfter, 86400.0) / 60));
    }
    switch (load) {
    // Clears the problem even when it was recorded for another league.
    case ScoreTeamsLoad::loaded: (void)setProblem(std::nullopt, std::nullopt, false); break;
    // A wait of 90 seconds reads as 2 minutes, one of 30 seconds gets the text without a number,
    // and anything beyond a day is told as 1440 minutes.
    case ScoreTeamsLoad::busy:
        (void)setProblem(busyMinutes_ ? content::L(busyForText, {{"minutes", std::to_string(*busyMinutes_)}})
                                      : content::L(busyText),
                         league, true);
        break;
    default: (void)setProblem(content::L(failedText), league, false); break;
    }
    // Told whatever the problem: the league is no longer loading.
    changed();
    if (done) done(load);
}

LeagueTeams ScoreTeams::of(const std::string& league) const {
    const auto held = teams_.find(league);
    // The problem is handed out whichever league is asked about, but only the league it was
    // recorded for can be retried.
    return {.teams = held == teams_.end() ? std::vector<helpers::FollowedTeam>{} : held->second,
            .loading = loading_.contains(league),
            .problem = problem_,
            .canRetry = problem_.has_value() && problemLeague_ == league && !loading_.contains(league) &&
                        online_.online() && service_.listsTeams()};
}

// Whether anything changed: only a real change is told, so a view that asks again as it redraws
// does not redraw again.
bool ScoreTeams::setProblem(std::optional<std::string> problem, std::optional<std::string> league, bool busy) {
    if (problem == problem_ && league == problemLeague_ && busy == busy_) return false;
    problem_ = std::move(problem);
    problemLeague_ = std::move(league);
    busy_ = busy;
    return true;
}

void ScoreTeams::changed() {
    watchers_.tell();
}

} // namespace kobble::app
