/*
 * Sets the model up, signals its changes and passes the shell's requests on to the surroundings.
 * Pages bind to the revision, and refresh() raises it so that they read their maps again.
 */
#include "ui/sports/SportsModel.hpp"

#include "app/doors/OnlineState.hpp"
#include "app/scores/ScoresModel.hpp"
#include "content/text/Localization.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/panel/ServicePause.hpp"
#include "ui/sports/LeagueCache.hpp"
#include "ui/helpers/HelperWindowsSurroundings.hpp"
#include "ui/sports/TeamsScreenState.hpp"

namespace kobble::ui {

// newState() uses the members before `teams_`, so that must stay declared after them. `revision_`
// is set later still, so the new state must not call its refresh while being built here.
SportsModel::SportsModel(WindowHousehold& household, const app::OnlineState& online, app::ScoresModel& scores,
                         app::ScoreTeams& teams, HelperWindowsSurroundings& surroundings, SportsClock clock, QObject* parent)
    : QObject(parent),
      household_(household),
      online_(online),
      scores_(scores),
      scoreTeams_(teams),
      surroundings_(surroundings),
      clock_(std::move(clock)),
      teams_(newState()) {}

// Defined here because the header only declares the types the unique_ptr members delete.
SportsModel::~SportsModel() = default;

std::unique_ptr<TeamsScreenState> SportsModel::newState() {
    return std::make_unique<TeamsScreenState>(scores_, scoreTeams_, surroundings_, clock_.locale, [this] { refresh(); });
}

// The weak pointer expires with `alive_`, so a late answer does not touch a destroyed model.
std::function<void()> SportsModel::refresher() {
    return [this, alive = std::weak_ptr<char>(alive_)] {
        if (!alive.expired()) refresh();
    };
}

void SportsModel::refresh() {
    // Raised before the signal, because bindings read the new number while it is being emitted.
    ++revision_;
    Q_EMIT changed();
}

QVariantMap SportsModel::shell() const {
    const auto status = scores_.liveScoresStatus();
    using Status = app::ScoresModel::LiveScoresStatus;
    const char* named = status == Status::off        ? "off"
                        : status == Status::offline  ? "offline"
                        : status == Status::unserved ? "unserved"
                                                     : "ok";
    return {{"status", named},
            {"unserved", status == Status::unserved ? qUtf8(content::L(app::ScoresModel::unservedText)) : QString()},
            {"justTurnedOn", scores_.liveScoresJustTurnedOn()},
            {"pause", servicePause(household_.switches(), "scores")}};
}

void SportsModel::turnOnScores() {
    surroundings_.turnOnScores();
    refresh();
}

void SportsModel::openPrivacy() { surroundings_.openPrivacy(); }

void SportsModel::openGame(const QString& id) { surroundings_.openGame(id.toStdString()); }

void SportsModel::newPage() {
    // Cancels the old page's league task before its state is replaced. References from
    // teamsState() end here.
    ++leagueTask_;
    teams_ = newState();
    refresh();
}

} // namespace kobble::ui
