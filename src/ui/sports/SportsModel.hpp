#pragma once

// moc cannot read the standard comparisons header the dates pull in; it needs none of these types.
#ifndef Q_MOC_RUN
#include "core/time/Date.hpp"
#include "ui/sports/SportsClock.hpp"
#endif

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Declared only: moc cannot read the standard headers theirs include.
namespace kobble::helpers {
struct FollowedTeam;
class LeagueSearch;
} // namespace kobble::helpers
namespace kobble::app {
class OnlineState;
class ScoresModel;
class ScoreTeams;
} // namespace kobble::app
namespace kobble::signals {
struct ScoreEvent;
struct ScoreGame;
} // namespace kobble::signals

namespace kobble::ui {

class HelperWindowsSurroundings;
class TeamsScreenState;
class WindowHousehold;
struct LeagueCache;

// The sports panel app's view model (the context property `sports`): the live-score notices, the
// Games tab's sections, one match in detail, the Teams tab over its `TeamsScreenState` and the
// league picker, read afresh from the model's scores part at every `revision`. It keeps no data
// of its own beyond the teams screen's state; every change goes to the model.
class SportsModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    static constexpr int mostMoreGames = 30;
    static constexpr int pickLimit = 10;

    // The household's time through the windows' household door, the network's state, the
    // household's sport (`scores`, `teams`) and the rest through the helper windows' `surroundings`,
    // all outliving this;
    // dates, days and names are written as `clock` writes them.
    SportsModel(WindowHousehold& household, const app::OnlineState& online, app::ScoresModel& scores,
                app::ScoreTeams& teams, HelperWindowsSurroundings& surroundings, SportsClock clock, QObject* parent = nullptr);
    ~SportsModel() override;

    int revision() const { return revision_; }
    void refresh();
    TeamsScreenState& teamsState() { return *teams_; }

    // --- the shell ---
    // {status: "ok" | "off" | "offline", justTurnedOn, pause}; `pause` is the scores service's
    // pause card (ServicePause).
    Q_INVOKABLE QVariantMap shell() const;
    Q_INVOKABLE void turnOnScores();
    Q_INVOKABLE void openPrivacy();
    // A new page of the app: a new teams screen state.
    Q_INVOKABLE void newPage();

    // --- the Games tab (SportsGames.cpp) ---
    // {onNow: [{id}], hasTeams, coming: [day], comingLoading, comingProblem, picked, more: [day],
    //  moreLoading, moreProblem, big: [{id, title, when, league, following}]}; a day is
    //  {key, label, games: [row]}.
    Q_INVOKABLE QVariantMap games(bool showsLive, const QString& moreLeague) const;
    // The loads keyed by the view; a key's load starts only when its fixtures are missing.
    Q_INVOKABLE QString followedLeaguesKey() const;
    Q_INVOKABLE void loadComing();
    Q_INVOKABLE void retryComing();
    Q_INVOKABLE void loadMore(const QString& league);
    Q_INVOKABLE void retryMore(const QString& league);
    Q_INVOKABLE void openGame(const QString& id);
    Q_INVOKABLE void setSkipped(const QString& id, bool skipped);
    Q_INVOKABLE void togglePick(const QString& id);
    Q_INVOKABLE void toggleBig(const QString& id);

    // --- one match (SportsMatch.cpp) ---
    // {missing} or {scoreboard, kickoff, note: {kind: "notice" | "text", text}, events: [event],
    //  marker: {title, symbol, detail}, facts: [{label, value}], lag, follow: "team" | "picked" | "none"}.
    Q_INVOKABLE QVariantMap match(const QString& id) const;
    Q_INVOKABLE QVariantMap card(const QString& id) const;

    // --- the Teams tab (SportsTeams.cpp) ---
    Q_INVOKABLE QVariantMap teams() const;
    Q_INVOKABLE void setLeague(const QString& league);
    Q_INVOKABLE void setQuery(const QString& query);
    Q_INVOKABLE void pickTeam(const QString& id);
    Q_INVOKABLE void removeTeam(const QString& id);
    Q_INVOKABLE void toggleCheerer(const QString& pet, const QString& team);
    Q_INVOKABLE void dismissOutcome();
    Q_INVOKABLE void retryTeams();
    Q_INVOKABLE void retryLeagueLoad();
    // The Teams tab appears (its cheerers are filled in, its league loads) or goes.
    Q_INVOKABLE void showTeams();
    Q_INVOKABLE void leaveTeams();

    // --- the league picker (SportsLeagues.cpp) ---
    // {searching, sections: [{id, title, popular, count, expanded, leagues: [{code, rowId, name,
    //  subtitle, symbol, selected}]}], scrollTo}; `opened` names the sections the user opened.
    Q_INVOKABLE QVariantMap leagues(const QString& query, const QString& selected, const QStringList& opened) const;
    Q_INVOKABLE QStringList openedAtFirst(const QString& selected) const;
    // The code Return picks for the search text; empty when nothing matches.
    Q_INVOKABLE QString firstLeague(const QString& query) const;
    // The league a screen opens on: one the service lists.
    Q_INVOKABLE QString openingLeague() const;
    // {symbol, name} of a league code.
    Q_INVOKABLE QVariantMap league(const QString& code) const;

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<TeamsScreenState> newState();
    // A refresh for an answer that may come after this model is gone.
    std::function<void()> refresher();
    void startLeagueTask();
    // The picker's search over the model's current league list, folded once per list.
    const helpers::LeagueSearch& leagueSearch() const;
    std::optional<signals::ScoreGame> upcomingOrFixture(const std::string& id) const;
    QVariantMap scoreboard(const signals::ScoreGame& game, core::Date now, bool large) const;
    QVariantMap row(const signals::ScoreGame& game, core::Date now, const std::set<std::string>& mine) const;
    QVariantList days(const std::vector<signals::ScoreGame>& games, core::Date now, const std::set<std::string>& mine,
                      const std::set<std::string>& skipped, const std::set<std::string>& picked) const;
    QVariantMap event(const signals::ScoreEvent& event, const signals::ScoreGame& game) const;

    WindowHousehold& household_;
    const app::OnlineState& online_;
    app::ScoresModel& scores_;
    app::ScoreTeams& scoreTeams_;
    HelperWindowsSurroundings& surroundings_;
    SportsClock clock_;
    std::unique_ptr<TeamsScreenState> teams_;
    int revision_ = 0;
    bool teamsShown_ = false;
    std::uint64_t leagueTask_ = 0; // a newer league task, or the tab gone, cancels the older one
    mutable std::unique_ptr<LeagueCache> leagueCache_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::ui
