/*
 * Builds the map of values that the Teams page draws and passes the page's actions on to the teams
 * state. teams() gathers its values anew on each call from the state, the held league teams and
 * the scores model, and changes none of them. Actions arrive with ids as text, which are looked up
 * again in the current lists, so an id that is no longer there does nothing. Loads for the shown
 * league run as numbered tasks: leaving the tab or starting a newer task makes the earlier one
 * count as cancelled.
 */
#include "ui/sports/SportsModel.hpp"

#include "app/doors/OnlineState.hpp"
#include "app/scores/ScoreTeams.hpp"
#include "app/scores/ScoresModel.hpp"
#include "content/text/Localization.hpp"
#include "helpers/scores/LeagueGrouping.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "ui/kit/OutcomeRunner.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/sports/MatchFacts.hpp"
#include "ui/sports/TeamsScreenState.hpp"

#include <algorithm>

// The Teams tab: a league's teams to follow, the followed teams with their cheering pets, and
// the chips of the finder bar.
namespace kobble::ui {

namespace {

using content::L;
using helpers::FollowedTeam;

std::string number(std::size_t n) { return std::to_string(n); }

// The result points into `teams`, so that vector must outlive it and stay unchanged meanwhile.
// Callers keep the list in a local or hold the model's own one; a temporary would leave the
// pointer dangling.
const FollowedTeam* withID(const std::vector<FollowedTeam>& teams, const std::string& id) {
    const auto found = std::ranges::find(teams, id, &FollowedTeam::id);
    return found == teams.end() ? nullptr : &*found;
}

} // namespace

QVariantMap SportsModel::teams() const {
    const TeamsScreenState& state = *teams_;
    const app::ScoreTeams& held = scoreTeams_;
    const std::string& code = state.league();
    const std::string leagueName = helpers::ScoreLeagues::name(code);
    const auto entry = held.teams().find(code);
    // A league with no entry gives the same empty list as one held without teams: both send
    // hasTeams as false and an empty count.
    const std::vector<FollowedTeam> all = entry == held.teams().end() ? std::vector<FollowedTeam>{} : entry->second;
    const std::vector<FollowedTeam> matches = helpers::TeamFinder::matches(all, state.query());
    const std::vector<FollowedTeam> followed = state.followed();
    const std::vector<FollowedTeam> counting = scores_.followedTeamsNow();

    QVariantList found;
    // Followed is judged by id alone, so a stored team still matches when its other fields, such
    // as its pets, differ from the league's entry.
    for (const auto& team : matches)
        found.push_back(QVariantMap{{"id", qUtf8(team.id)}, {"name", qUtf8(team.name)}, {"followed", withID(followed, team.id) != nullptr}});

    // The problem speaks for this league only, and not while the banner offers its own retry.
    QVariant problem;
    // A problem held without a league applies to whichever league is shown.
    const auto& problemLeague = held.problemLeague();
    const bool bannerRetries = state.outcome() && state.outcome()->kind == ActionOutcome::Kind::failure && state.outcome()->retryable;
    if (held.problem() && (!problemLeague || *problemLeague == code) && !bannerRetries)
        // Online and served, another try may load; otherwise the problem only tells why not.
        problem = QVariantMap{{"text", qUtf8(*held.problem())}, {"online", online_.online() && scores_.served()}};

    const std::vector<brain::Pet> cheering = scores_.cheeringZida();
    QVariantList rows;
    QVariantList chips;
    for (const auto& team : followed) {
        const content::TextValues teamName{{"team", team.name}};
        QVariantList pets;
        for (const brain::Pet& pet : cheering) {
            // An unset `zida` means that no pet cheers, so the team's switches all read Off.
            const bool cheers = team.zida && std::ranges::find(*team.zida, pet.id.text()) != team.zida->end();
            const content::TextValues both{{"pet", pet.name}, {"team", team.name}};
            pets.push_back(QVariantMap{
                {"id", qUtf8(pet.id.text())},
                {"name", qUtf8(pet.name)},
                {"cheers", cheers},
                {"label", qUtf8(L("{pet} cheers for {team}", both))},
                {"value", qUtf8(L(cheers ? "On" : "Off"))},
                {"help", qUtf8(cheers ? L("{pet} cheers for {team}. Tap to stop.", both) : L("Tap to let {pet} cheer for {team}.", both))}});
        }
        QVariantList cheerers;
        for (const brain::Pet& pet : state.cheerers(team)) cheerers.push_back(qUtf8(pet.id.text()));
        const auto sentence = state.cheerersSentence(team);
        rows.push_back(QVariantMap{
            {"id", qUtf8(team.id)},
            {"name", qUtf8(team.name)},
            {"code", qUtf8(MatchFacts::code(team.tla))},
            {"league", league(qUtf8(team.league))},
            {"pets", pets},
            {"full", state.fullTeam() == team.id},
            {"cheerers", cheerers},
            {"sentence", sentence ? qUtf8(*sentence) : QString()},
            {"remove", qUtf8(L("Stop following {team}", teamName))},
            {"pickMenu", qUtf8(L("Pick a pet to cheer for {team}", teamName))}});
        // A chip is made for each followed team, but `current` is true only when an equal team is
        // in the list that counts now. That test uses the team's own equality, not just its id.
        chips.push_back(QVariantMap{
            {"id", qUtf8(team.id)},
            {"name", qUtf8(team.name)},
            {"current", std::ranges::find(counting, team) != counting.end()},
            {"accessible", qUtf8(L("Stop following {team}", teamName))},
            {"help", qUtf8(L("Following {team}. Tap to stop.", teamName))}});
    }
    // Capped so that the text can't count past the limit: with 12 teams stored it says 10 of 10,
    // while limitNote below is still true because 12 is more than 10.
    const std::size_t counted = std::min(followed.size(), TeamsScreenState::teamLimit);
    const content::TextValues counts{{"count", number(counted)}, {"limit", number(TeamsScreenState::teamLimit)}};
    // With nothing followed, followedCount is empty while yourTeamsCount still says 0 of 10.
    return {
        {"league", qUtf8(code)},
        {"query", qUtf8(state.query())},
        {"title", qUtf8(L("Teams in {league}", {{"league", leagueName}}))},
        {"count", all.empty() ? QString() : qUtf8(L("{found} of {all}", {{"found", number(matches.size())}, {"all", number(all.size())}}))},
        {"hasTeams", !all.empty()},
        {"matches", found},
        {"loading", held.loading().contains(code)},
        {"problem", problem},
        {"followed", rows},
        {"chips", chips},
        {"followedCount", followed.empty() ? QString() : qUtf8(L("{count} of {limit} followed", counts))},
        {"yourTeamsCount", qUtf8(L("{count} of {limit} followed", counts))},
        {"limitNote", state.atLimit() || followed.size() > TeamsScreenState::teamLimit},
        {"fullText", qUtf8(L("A team can have up to {count} cheering pets.", {{"count", number(TeamsScreenState::mostCheerers)}}))},
        {"outcome", OutcomeRunner::toMap(state.outcome())},
    };
}

// The league changes even while the tab is hidden, but then no load starts; showTeams() starts it
// later. The state must have the new code before the task begins, because showLeague() loads
// whatever league the state holds.
void SportsModel::setLeague(const QString& league) {
    const std::string code = stdUtf8(league);
    if (code == teams_->league()) return;
    teams_->setLeague(code);
    if (teamsShown_) startLeagueTask();
}

void SportsModel::setQuery(const QString& query) { teams_->setQuery(stdUtf8(query)); }

// Looks only among the held teams of the shown league, so an id from another league is ignored. A
// team that is followed already is dropped by pick().
void SportsModel::pickTeam(const QString& id) {
    const auto& held = scoreTeams_.teams();
    const auto entry = held.find(teams_->league());
    const FollowedTeam* team = entry == held.end() ? nullptr : withID(entry->second, stdUtf8(id));
    if (team) teams_->pick(*team);
}

// Looks through the followed teams of every league, unlike pickTeam(), since a chip may belong to
// a league that isn't shown.
void SportsModel::removeTeam(const QString& id) {
    const auto followed = teams_->followed();
    if (const FollowedTeam* team = withID(followed, stdUtf8(id))) teams_->remove(*team);
}

// Passes the team as it is stored now, because the state reads from its pets whether this tap
// starts or stops the cheering. An unknown team, or a pet outside cheeringZida(), does nothing.
void SportsModel::toggleCheerer(const QString& pet, const QString& team) {
    const auto followed = teams_->followed();
    const FollowedTeam* found = withID(followed, stdUtf8(team));
    if (!found) return;
    for (const brain::Pet& cheering : scores_.cheeringZida())
        if (cheering.id.text() == stdUtf8(pet)) return teams_->toggleCheerer(cheering, *found);
}

void SportsModel::dismissOutcome() { teams_->setOutcome(std::nullopt); }

void SportsModel::retryTeams() { teams_->retry(); }

// Forces a load directly, without showLeague(), so it sets no outcome message and has no task
// number that could cancel it. The page is refreshed once on starting and again when the load
// answers, whatever the answer is.
void SportsModel::retryLeagueLoad() {
    scoreTeams_.load(teams_->league(), true, [refresh = refresher()](app::ScoreTeamsLoad) { refresh(); });
    refresh();
}

void SportsModel::showTeams() {
    teamsShown_ = true;
    scores_.ensureCheerers();
    startLeagueTask();
}

// The load isn't stopped. Raising the number only makes its cancelled check true, so a late answer
// clears its working message instead of reporting.
void SportsModel::leaveTeams() {
    teamsShown_ = false;
    ++leagueTask_;
}

// Each start outdates the one before: if task 5 is loading and a league change starts task 6, the
// check of task 5 compares 5 with 6 and says cancelled.
void SportsModel::startLeagueTask() {
    const std::uint64_t task = ++leagueTask_;
    teams_->showLeague(false, [this, task] { return task != leagueTask_; });
    refresh();
}

} // namespace kobble::ui
