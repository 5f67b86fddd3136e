#pragma once

#include "ui/helpers/RevisionModel.hpp"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <string>
#include <vector>

namespace kobble::app {
struct LeagueTeams;
}
namespace kobble::helpers {
struct FollowedTeam;
struct ScoreLeague;
} // namespace kobble::helpers

namespace kobble::ui {

// The teams the scores helper follows, picked league by league (the context property
// `scoresTeams`): a league's teams as the scores service lists them, loaded on first sight, each
// followed or not. Read afresh at every call; a pick is stored at once.
class ScoresTeams final : public RevisionModel {
    Q_OBJECT

public:
    struct Port {
        std::function<std::vector<helpers::ScoreLeague>()> leagues;
        std::function<app::LeagueTeams(const std::string& league)> teams;
        // Asks the service for a league's teams; the list redraws when they come.
        std::function<void(const std::string& league)> load = [](const std::string&) {};
        std::function<std::vector<helpers::FollowedTeam>()> followed;
        std::function<void(const std::vector<helpers::FollowedTeam>&)> saveFollowed;
    };
    // The league a picker opens on.
    static constexpr const char* firstLeague = "PL";

    explicit ScoresTeams(Port port, QObject* parent = nullptr) : RevisionModel(parent), port_(std::move(port)) {}


    // {leagues: [{value, label}], teams: [{id, name, followed}], loading, problem}; the league's
    // teams are asked for when none are held.
    Q_INVOKABLE QVariantMap page(const QString& league);
    // Follows the league's team, or stops following it.
    Q_INVOKABLE void toggle(const QString& league, const QString& team);

private:
    Port port_;
};

} // namespace kobble::ui
