/*
 * Joins the teams a league lists, taken from the surroundings, with the followed ones kept as text
 * in the "teams" option of the "scores" helper. page() marks each listed team by looking its id up
 * among the followed, and may start a load. toggle() edits the decoded list, writes it back whole
 * and only then signals, so views read the new state.
 */
#include "ui/helpers/ScoresTeams.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/scores/ScoreTeams.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "ui/helpers/HelperSettingChange.hpp"
#include "ui/kit/Utf8.hpp"

#include <algorithm>

namespace kobble::ui {

std::vector<helpers::FollowedTeam> ScoresTeams::followedTeams() const {
    const auto options = household_.preferences().setting("scores").options;
    const auto stored = options.find("teams");
    // A household that has never picked a team has no such option; "[]" then decodes as an empty
    // list.
    return helpers::FollowedTeam::decode(stored == options.end() ? "[]" : stored->second);
}

void ScoresTeams::saveFollowed(const std::vector<helpers::FollowedTeam>& teams) {
    // Only the "teams" option is replaced; the helper's other options stay as they are.
    changeHelperSetting(household_, changes_, "scores", [&](helpers::HelperSetting& setting) {
        setting.options["teams"] = helpers::FollowedTeam::encode(teams);
    });
}

QVariantMap ScoresTeams::page(const QString& league) {
    const std::string code = stdUtf8(league);
    QVariantList leagues;
    for (const helpers::ScoreLeague& each : surroundings_.leagues())
        leagues.append(QVariantMap{{"value", qUtf8(each.code)}, {"label", qUtf8(each.name)}});
    const app::LeagueTeams listed = surroundings_.teams(code);
    // Asks only when there are no teams, no load under way and no problem. QML calls page() again
    // after each change, so without these tests a load could be started over and over, or a failed
    // one repeated at every read.
    if (listed.teams.empty() && !listed.loading && !listed.problem) surroundings_.loadTeams(code);
    const auto followed = followedTeams();
    QVariantList teams;
    for (const helpers::FollowedTeam& team : listed.teams)
        teams.append(QVariantMap{{"id", qUtf8(team.id)},
                                 {"name", qUtf8(team.name)},
                                 {"followed", std::ranges::find(followed, team.id, &helpers::FollowedTeam::id) != followed.end()}});
    return {{"leagues", leagues}, {"teams", teams}, {"loading", listed.loading}, {"problem", qUtf8(listed.problem.value_or(""))}};
}

QString ScoresTeams::firstLeague() const { return qUtf8(helpers::ScoreLeagues::firstOf(surroundings_.leagues())); }

void ScoresTeams::toggle(const QString& league, const QString& id) {
    const std::string team = stdUtf8(id);
    auto followed = followedTeams();
    // Erasing comes first and doubles as the test for "was followed". It needs only the id, so a
    // team can be dropped even while its league's list isn't held.
    if (std::erase_if(followed, [&](const auto& each) { return each.id == team; }) == 0) {
        const auto listed = surroundings_.teams(stdUtf8(league)).teams;
        const auto found = std::ranges::find(listed, team, &helpers::FollowedTeam::id);
        // A team the league doesn't list can't be followed: its full entry comes from there.
        // Nothing is stored or signalled.
        if (found == listed.end()) return;
        followed.push_back(*found);
    }
    saveFollowed(followed);
    Q_EMIT stored();
    refresh();
}

} // namespace kobble::ui

#include "moc_ScoresTeams.cpp"
