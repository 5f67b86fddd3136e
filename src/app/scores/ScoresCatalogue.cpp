/*
 * Fills the model's leagues, featured games and fixtures from the scores service, and picks the
 * followed teams' coming games out of the fixtures. A refresh takes the stored leagues first, then
 * asks for the league list, then for the featured games. Fixtures load separately for each league,
 * and `upcomingScoreGames` reads only what is held, without asking. Each answer checks `alive_`
 * before it touches the model.
 */
#include "app/scores/ScoresModel.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/scores/StoredLeagues.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "helpers/scores/ScoresAnswers.hpp"
#include "signals/scores/ScoreDiff.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

constexpr int httpOK = 200;
constexpr int httpBusy = 429;
constexpr double upcomingSince = 10'800; // kicked off up to three hours ago
constexpr std::size_t upcomingShown = 14;

// A missing reply and any status but 200 become the same error, so a caller that wants to tell a
// busy service apart has to look at the reply itself, as `loadScoreFixtures` does.
template <class Read>
auto answerOf(const ScoresModel::Reply& reply, Read read) -> decltype(read(std::string_view())) {
    if (!reply || reply->status != httpOK) return std::unexpected(core::DecodeError{"", "No answer."});
    return read(reply->body);
}

// Each league once, in the order the teams first name it: teams of A, B and A give A, B.
std::vector<std::string> leaguesOf(const std::vector<helpers::FollowedTeam>& teams) {
    std::vector<std::string> leagues;
    for (const helpers::FollowedTeam& team : teams)
        if (std::ranges::find(leagues, team.league) == leagues.end()) leagues.push_back(team.league);
    return leagues;
}

} // namespace

void ScoresModel::refreshScoreCatalog() {
    // Done before the checks below, so the stored leagues are there even when nothing can be
    // asked. An empty stored list does not replace the one held.
    if (auto stored = storedLeagues::read(doors_.household.database().get()); stored && !stored->empty())
        setLeagueList(*std::move(stored));
    if (doors_.desktop.headless() || !doors_.online.online() || !served() ||
        doors_.online.serviceDomain().value_or("").find("example") != std::string::npos)
        return;
    // Each refresh carries its own number, by which its answer can tell whether a newer one has
    // started.
    startCatalogue(++catalogueRefresh_);
}

void ScoresModel::startCatalogue(std::uint64_t refresh) {
    const auto answered = [this, alive = std::weak_ptr(alive_), refresh](Reply reply) {
        if (alive.expired()) return;
        // A failed or empty answer leaves both the held and the stored leagues as they were.
        if (auto leagues = answerOf(reply, helpers::ScoresAnswers::leagues); leagues && !leagues->empty()) {
            setLeagueList(*std::move(leagues));
            // Writes the member because `leagues` has been moved from by now.
            storedLeagues::write(doors_.household.database().get(), leagueList_);
        }
        // Reached even when the league list failed, so the featured games don't depend on it. The
        // connection is asked about again because it may have changed during the wait. With
        // refreshes 1 and 2 under way, only the answer to 2 goes on from here.
        if (!doors_.online.online() || refresh != catalogueRefresh_) return;
        service_->fetch(ScoresList::featured, std::nullopt, [this, alive](Reply reply) {
            if (alive.expired()) return;
            if (auto games = answerOf(reply, helpers::ScoresAnswers::featured)) featured_ = *std::move(games);
        });
    };
    service_->fetch(ScoresList::leagues, std::nullopt, answered);
}

void ScoresModel::setLeagueList(std::vector<helpers::ScoreLeague> leagues) {
    // Runs even when the list equals the one held; only the telling of watchers is saved by the
    // comparison below.
    helpers::ScoreLeagues::learn(leagues);
    if (leagues == leagueList_) return;
    leagueList_ = std::move(leagues);
    leagueWatchers_.tell();
}

void ScoresModel::loadScoreFixtures(const std::string& league, std::function<void()> done) {
    const auto finish = [&done] {
        if (done) done();
    };
    if (!served()) {
        fixturesProblem_ = content::L(fixturesUnservedText);
        return finish();
    }
    if (!doors_.online.online()) {
        fixturesProblem_ = content::L(offlineText);
        return finish();
    }
    // False when a load of this league is under way: `done` then runs at once, before that load
    // has answered.
    if (!fixturesLoading_.insert(league).second) return finish();
    service_->fetch(ScoresList::fixtures, league,
                                  [this, alive = std::weak_ptr(alive_), league, done = std::move(done)](Reply reply) {
                                      if (alive.expired()) return;
                                      // Cleared whatever the outcome, or a failed league could
                                      // never be asked for again.
                                      fixturesLoading_.erase(league);
                                      if (auto games = answerOf(reply, helpers::ScoresAnswers::fixtures)) {
                                          // Replaces the league's fixtures as a whole. A failure
                                          // keeps the earlier ones and only sets the problem.
                                          fixtures_[league] = *std::move(games);
                                          fixturesProblem_.reset();
                                      } else {
                                          const bool busy = reply && reply->status == httpBusy;
                                          fixturesProblem_ = content::L(busy ? fixturesBusyText : fixturesFailedText);
                                      }
                                      if (done) done();
                                  });
}

// One league after the other, each load awaited before the next.
void ScoresModel::loadUpcomingScoreGames(bool force, std::function<void()> done) {
    // Fixed when the chain starts; a team followed while it runs is not picked up by it.
    auto leagues = std::make_shared<std::vector<std::string>>(leaguesOf(followedTeamsNow()));
    // The function refers to itself only weakly, since a strong reference would be a cycle that
    // never frees it or `done`.
    auto next = std::make_shared<std::function<void(std::size_t)>>();
    *next = [this, alive = std::weak_ptr(alive_), force, leagues, weakNext = std::weak_ptr(next),
             done = std::move(done)](std::size_t at) {
        if (alive.expired()) return;
        while (at < leagues->size() && !force && fixtures_.contains((*leagues)[at])) ++at;
        // Also true at the very start when no team is followed or every league is held, so `done`
        // still runs.
        if (at == leagues->size()) {
            if (done) done();
            return;
        }
        // The callback's strong reference keeps the function alive once `loadUpcomingScoreGames`
        // has returned. A league that fails calls back as well, so it does not stop the ones after
        // it.
        const auto self = weakNext.lock();
        loadScoreFixtures((*leagues)[at], [self, at] {
            if (self) (*self)(at + 1);
        });
    };
    // Each load under way holds the chain until it has answered.
    (*next)(0);
}

std::vector<signals::ScoreGame> ScoresModel::upcomingScoreGames() const {
    const auto teams = followedTeamsNow();
    signals::ScoreDiff::Keys ids;
    signals::ScoreDiff::Keys names;
    for (const helpers::FollowedTeam& team : teams) {
        ids.insert(team.id);
        names.insert(signals::ScoreDiff::nameKey(team.name));
    }
    // The bound itself is out: at 21:00 a game that kicked off at 18:00 is gone, one from 18:01
    // still shows.
    const double since = doors_.clock.now().secondsSince1970 - upcomingSince;
    std::vector<signals::ScoreGame> upcoming;
    for (const std::string& league : leaguesOf(teams)) {
        const auto found = fixtures_.find(league);
        if (found == fixtures_.end()) continue;
        for (const signals::ScoreGame& game : found->second)
            if (game.start > since && signals::ScoreDiff::follows(ids, game, names, {})) upcoming.push_back(game);
    }
    // Sorted before the cut, so the earliest games stay. Games with the same kick-off keep the
    // order of their leagues.
    std::ranges::stable_sort(upcoming, {}, &signals::ScoreGame::start);
    if (upcoming.size() > upcomingShown) upcoming.resize(upcomingShown);
    return upcoming;
}

} // namespace kobble::app
