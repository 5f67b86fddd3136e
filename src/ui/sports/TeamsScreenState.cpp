/*
 * Carries out the actions of the teams screen and keeps the message, the limit note and the full
 * team that they leave behind. The followed list isn't kept here: an action reads it from the
 * scores model, and a changed copy is saved back whole through the surroundings. A league's load
 * goes through showLeague(), whose callback passes the answer to report() unless the task was
 * cancelled, the league changed or this state is gone. Fields are set before changed() is called,
 * so a host that reads the state from there sees the new values.
 */
#include "ui/sports/TeamsScreenState.hpp"

#include "app/scores/ScoresModel.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "ui/helpers/HelperWindowsSurroundings.hpp"
#include "ui/sports/SportsViews.hpp"

#include <algorithm>
#include <memory>

namespace kobble::ui {

namespace {

using content::L;

std::string leagueName(const std::string& code) { return helpers::ScoreLeagues::name(code); }

bool cheersFor(const helpers::FollowedTeam& team, const brain::Pet& pet) {
    const auto& zida = team.zida;
    return zida && std::ranges::find(*zida, pet.id.text()) != zida->end();
}

// How many teams are held for the league; none when it holds no entry.
std::optional<std::size_t> heldCount(const app::ScoreTeams& teams, const std::string& league) {
    const auto& held = teams.teams();
    const auto found = held.find(league);
    return found == held.end() ? std::nullopt : std::optional(found->second.size());
}

} // namespace

// The opening league isn't announced, so its first load runs without a message unless it is
// forced.
TeamsScreenState::TeamsScreenState(app::ScoresModel& scores, app::ScoreTeams& teams, HelperWindowsSurroundings& surroundings,
                                   std::string locale, std::function<void()> changed)
    : scores_(scores),
      teams_(teams),
      surroundings_(surroundings),
      locale_(std::move(locale)),
      changed_(std::move(changed)),
      league_(helpers::ScoreLeagues::firstOf(scores.scoreLeagueList())) {}

void TeamsScreenState::setLeague(const std::string& league) {
    if (league == league_) return;
    league_ = league;
    // Stays raised until report() runs. If the load is cancelled first, say by leaving the tab,
    // the next showLeague() for this league still reports.
    announceLeague_ = true;
    changed();
}

void TeamsScreenState::setQuery(const std::string& query) {
    std::string kept = core::firstGraphemes(query, queryLimit);
    // Compared after the cut, so typing beyond the 64th character changes nothing and redraws
    // nothing.
    if (kept == query_) return;
    query_ = std::move(kept);
    changed();
}

void TeamsScreenState::setOutcome(std::optional<ActionOutcome> outcome) {
    if (outcome == outcome_) return;
    outcome_ = std::move(outcome);
    changed();
}

std::vector<helpers::FollowedTeam> TeamsScreenState::followed() const { return scores_.allFollowedTeams(); }

bool TeamsScreenState::isFollowed(const std::string& teamID) const { return stored(teamID).has_value(); }

// Gives a copy, since the list it searches is a local one.
std::optional<helpers::FollowedTeam> TeamsScreenState::stored(const std::string& teamID) const {
    const auto teams = followed();
    const auto found = std::ranges::find(teams, teamID, &helpers::FollowedTeam::id);
    return found == teams.end() ? std::nullopt : std::optional(*found);
}

void TeamsScreenState::pick(const helpers::FollowedTeam& team) {
    auto teams = followed();
    // Tested before the limit, so a followed team can still be dropped when ten are stored.
    if (std::ranges::find(teams, team.id, &helpers::FollowedTeam::id) != teams.end()) return remove(team);
    // With ten stored, an eleventh isn't saved; the limit note is raised in place of a message and
    // stays until remove() runs.
    if (teams.size() >= teamLimit) {
        atLimit_ = true;
        outcome_.reset();
        return changed();
    }
    teams.push_back(team);
    surroundings_.saveTeams(teams);
    std::string detail = leagueName(team.league);
    // Looked up again after the save, so the sentence speaks of the team as stored, not as picked.
    // Without a match or a cheering pet, the detail is just the league's name.
    if (const auto sentence = cheerersSentence(stored(team.id))) detail += " \u00B7 " + *sentence;
    outcome_ = ActionOutcome::success(L("Following {team}", {{"team", team.name}}), detail);
    changed();
}

void TeamsScreenState::remove(const helpers::FollowedTeam& team) {
    auto teams = followed();
    // Matches by id, so an outdated copy of the team will do. An id that isn't in the list still
    // saves the list and reports success.
    std::erase_if(teams, [&team](const helpers::FollowedTeam& t) { return t.id == team.id; });
    atLimit_ = false;
    surroundings_.saveTeams(teams);
    outcome_ = ActionOutcome::success(L("Stopped following {team}", {{"team", team.name}}), leagueName(team.league));
    changed();
}

void TeamsScreenState::toggleCheerer(const brain::Pet& pet, const helpers::FollowedTeam& team) {
    // Must be read before the toggle, and from a team that is up to date: it decides which message
    // is shown, not what the toggle does.
    const bool wasCheering = cheersFor(team, pet);
    const content::TextValues names{{"pet", pet.name}, {"team", team.name}};
    // A refusal comes back without a reason, so it is told from wasCheering: a refused stop means
    // the pet is the last one cheering, a refused start means the team is full. The full team is
    // marked through fullTeam_ and gets no outcome message.
    if (scores_.toggleCheerer(pet, team.id)) {
        fullTeam_.reset();
        outcome_ = ActionOutcome::success(
            wasCheering ? L("{pet} stopped cheering for {team}", names) : L("{pet} cheers for {team}", names),
            cheerersSentence(stored(team.id)));
    } else if (wasCheering) {
        fullTeam_.reset();
        outcome_ = ActionOutcome::failure(L("{pet} keeps cheering for {team}", names),
                                          L("A team always has at least one pet cheering. Pick another pet first."));
    } else {
        fullTeam_ = team.id;
        outcome_.reset();
    }
    changed();
}

void TeamsScreenState::showLeague(bool force, std::function<bool()> cancelled) {
    // Copied, because league_ may have changed by the time the load answers; the callback compares
    // the two.
    const std::string league = league_;
    const bool reported = announceLeague_ || force;
    if (reported) {
        // Set before the load starts, since a load that answers inside the call would otherwise
        // have its result overwritten by this message.
        outcome_ = ActionOutcome::working(L("Loading {league} teams\u2026", {{"league", leagueName(league)}}));
        changed();
    }
    // A load that answers after this state is gone finds nothing to tell.
    const std::weak_ptr<char> alive = alive_;
    teams_.load(league, force, [this, alive, league, reported, cancelled = std::move(cancelled)](app::ScoreTeamsLoad load) {
        if (alive.expired()) return;
        // Unreported, the screen still shows what the load brought.
        if (!reported) return changed();
        if (cancelled() || league_ != league) {
            // Only a working message is cleared. The message of another action done meanwhile,
            // such as following a team, stays.
            if (outcome_ && outcome_->kind == ActionOutcome::Kind::working) setOutcome(std::nullopt);
            return;
        }
        report(league, load, heldCount(teams_, league));
    });
}

// Runs only for loads that were announced or forced, and ends the announcement whatever the result
// was.
void TeamsScreenState::report(const std::string& league, app::ScoreTeamsLoad load, std::optional<std::size_t> count) {
    announceLeague_ = false;
    const std::string name = leagueName(league);
    const content::TextValues values{{"league", name}};
    switch (load) {
    case app::ScoreTeamsLoad::loaded: outcome_ = leagueShown(name, count.value_or(0)); break;
    case app::ScoreTeamsLoad::kept:
        // With no entry held there is no count to tell, so the outcome is cleared, which also
        // takes away the working message. A loaded league without an entry says 0 teams instead.
        outcome_ = count ? std::optional(leagueShown(name, *count)) : std::nullopt;
        break;
    case app::ScoreTeamsLoad::busy: {
        const auto minutes = teams_.busyMinutes();
        outcome_ = ActionOutcome::failure(
            L("The football data is busy"),
            minutes ? L("{league} teams will load if you try again in {minutes, plural, one {# minute} other {# minutes}}.",
                        {{"league", name}, {"minutes", std::to_string(*minutes)}})
                    : L("{league} teams will load if you try again in a moment.", values),
            true);
        break;
    }
    case app::ScoreTeamsLoad::failed:
        outcome_ = ActionOutcome::failure(L("{league} teams can't load right now", values),
                                          L("Check your connection and try again."), true);
        break;
    case app::ScoreTeamsLoad::offline:
        outcome_ = ActionOutcome::failure(L("Live scores need Online mode"), L("Turn it on in Settings › Privacy to find teams."));
        break;
    case app::ScoreTeamsLoad::unserved:
        outcome_ = ActionOutcome::failure(L("No Kobble service"), L(app::ScoreTeams::unservedText));
        break;
    }
    changed();
}

ActionOutcome TeamsScreenState::leagueShown(const std::string& leagueName, std::size_t count) {
    return ActionOutcome::success(L("Showing {league}", {{"league", leagueName}}),
                                  L("{count, plural, one {# team. Tap it to follow it.} other {# teams. Tap one to follow it.}}",
                                    {{"count", std::to_string(count)}}));
}

// Starts from the household's pets, so an id in the team's list that belongs to none of them is
// left out, and the order is the household's.
std::vector<brain::Pet> TeamsScreenState::cheerers(const helpers::FollowedTeam& team) const {
    std::vector<brain::Pet> pets = scores_.cheeringZida();
    std::erase_if(pets, [&team](const brain::Pet& pet) { return !cheersFor(team, pet); });
    return pets;
}

std::optional<std::string> TeamsScreenState::cheerersSentence(const std::optional<helpers::FollowedTeam>& team) const {
    if (!team) return std::nullopt;
    const std::vector<brain::Pet> pets = cheerers(*team);
    if (pets.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (const brain::Pet& pet : pets) names.push_back(pet.name);
    const content::TextValues values{{"names", joinedNames(names, locale_)}};
    // The verb follows the number of pets, not the joined text: "Bo cheers for it." but, in
    // English, "Bo and Pip cheer for it."
    return pets.size() == 1 ? L("{names} cheers for it.", values) : L("{names} cheer for it.", values);
}

} // namespace kobble::ui
