#include "ui/helpers/ScoresTeams.hpp"

#include "app/scores/ScoreTeams.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>

namespace kobble::ui {

QVariantMap ScoresTeams::page(const QString& league) {
    const std::string code = stdUtf8(league);
    QVariantList leagues;
    for (const helpers::ScoreLeague& each : port_.leagues())
        leagues.append(QVariantMap{{"value", qUtf8(each.code)}, {"label", qUtf8(each.name)}});
    const app::LeagueTeams listed = port_.teams(code);
    if (listed.teams.empty() && !listed.loading && !listed.problem) port_.load(code);
    const auto followed = port_.followed();
    QVariantList teams;
    for (const helpers::FollowedTeam& team : listed.teams)
        teams.append(QVariantMap{{"id", qUtf8(team.id)},
                                 {"name", qUtf8(team.name)},
                                 {"followed", std::ranges::find(followed, team.id, &helpers::FollowedTeam::id) != followed.end()}});
    return {{"leagues", leagues}, {"teams", teams}, {"loading", listed.loading}, {"problem", qUtf8(listed.problem.value_or(""))}};
}

void ScoresTeams::toggle(const QString& league, const QString& id) {
    const std::string team = stdUtf8(id);
    auto followed = port_.followed();
    if (std::erase_if(followed, [&](const auto& each) { return each.id == team; }) == 0) {
        const auto listed = port_.teams(stdUtf8(league)).teams;
        const auto found = std::ranges::find(listed, team, &helpers::FollowedTeam::id);
        if (found == listed.end()) return;
        followed.push_back(*found);
    }
    port_.saveFollowed(followed);
    Q_EMIT stored();
    refresh();
}

} // namespace kobble::ui

#include "moc_ScoresTeams.cpp"
