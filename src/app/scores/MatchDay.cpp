/*
 * Dresses the household's pets in team kits around the start of a followed game, and shows a
 * league table card some time after a followed team's final score. matchDayTick picks at most one
 * game a call and hands it to dress, which waits for teamColors before dressForMatch sends the
 * kits to the brain as one input. A table goes from tableAfterFullTime into dueTables_, leaves it
 * through the timer or showDueTableNow, and ends in fetchTable and showTable. Replies and timers
 * can come late, so their callbacks check a weak pointer to alive_ and do nothing once the model
 * is gone.
 */
#include "app/scores/ScoresModel.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/doors/MainTimer.hpp"
#include "app/doors/OnlineState.hpp"
#include "brain/household/Household.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "core/text/NumberText.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/scores/ScoreAlertParams.hpp"
#include "helpers/scores/ScoresAnswers.hpp"
#include "helpers/scores/TeamPalette.hpp"
#include "signals/scores/ScoreDiff.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace kobble::app {

namespace {

constexpr double dressAhead = 3600; // a followed game kicking off within the hour
constexpr double tableCardFor = 600;
constexpr std::string_view yoursFallbackKit = "kit:#1D4FB8:#FFFFFF";
constexpr std::string_view theirsFallbackKit = "kit:#FFFFFF:#1B1B1B";

using signals::ScoreDiff;

// The id is compared first and the name key second, so a followed team still matches a game that
// lists it under another id. False says only that the team isn't the home side; a caller that
// takes it to mean away must already know that the team plays.
bool isHome(const helpers::FollowedTeam& team, const signals::ScoreGame& game) {
    return team.id == game.home.id || ScoreDiff::nameKey(team.name) == ScoreDiff::nameKey(game.home.name);
}

bool plays(const helpers::FollowedTeam& team, const signals::ScoreGame& game) {
    return isHome(team, game) || team.id == game.away.id ||
           ScoreDiff::nameKey(team.name) == ScoreDiff::nameKey(game.away.name);
}

// The creation time as a decimal fraction, written the same whatever the process locale.
std::string secondsText(core::Date at) {
    // The shortest exact form of a double has at most 17 significant digits, and a present-day
    // time has about ten before the point, so 32 characters are enough. A value that doesn't fit
    // makes to_chars report an error, and numberText writes it instead.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, at.secondsSince1970, std::chars_format::fixed);
    return error == std::errc() ? std::string(text, end) : core::numberText(at.secondsSince1970);
}

} // namespace

// Hands done the cached colors, the fetched ones, or an empty map when offline or when the reply
// can't be used. Such a failure isn't cached, so the next call for the league asks again. On a
// cache hit or when offline, done runs before this method returns.
void ScoresModel::teamColors(const std::string& league, std::function<void(const TeamColors&)> done) {
    if (const auto cached = leagueColors_.find(league); cached != leagueColors_.end()) return done(cached->second);
    if (!doors_.online.online()) return done({});
    service_->fetch(ScoresList::teams, league,
                                  [this, alive = std::weak_ptr(alive_), league, done = std::move(done)](Reply reply) {
                                      if (alive.expired()) return;
                                      if (!reply || reply->status != 200) return done({});
                                      const auto teams = helpers::ScoresAnswers::teamColors(reply->body);
                                      if (!teams) return done({});
                                      TeamColors colors;
                                      for (const helpers::TeamColorsRow& team : *teams)
                                          if (team.colors) colors.emplace(team.id, *team.colors); // the first stays
                                      // A good answer in which no team has colors is stored as an
                                      // empty map, so the league counts as known and isn't fetched
                                      // again.
                                      leagueColors_[league] = colors;
                                      done(colors);
                                  });
}

void ScoresModel::matchDayTick() {
    if (!scoresOn()) return;
    const std::vector<helpers::FollowedTeam> teams = allFollowedTeams();
    const double now = doors_.clock.now().secondsSince1970;
    using Status = signals::ScoreGame::Status;
    for (const signals::ScoreGame& game : snapshotGames()) {
        // The time test has no lower bound: a game 3599 seconds ahead passes, and so does one that
        // began 600 seconds ago and is still on, while one exactly 3600 seconds ahead has to wait.
        if (dressed_.contains(game.id) || game.status == Status::final || game.status == Status::postponed ||
            game.start - now >= dressAhead)
            continue;
        // A picked or featured game between teams nobody follows is passed over for a later one.
        const auto team = std::ranges::find_if(teams, [&game](const auto& t) { return plays(t, game); });
        if (team == teams.end()) continue;
        // Marked before the colors are asked for, so a tick during the fetch doesn't dress for the
        // same game again. Returning after one game leaves another that qualifies to the next
        // tick.
        dressed_.insert(game.id);
        dress(game, *team, isHome(*team, game) ? game.away.id : game.home.id);
        return;
    }
}

void ScoresModel::dress(const signals::ScoreGame& game, const helpers::FollowedTeam& team, const std::string& rivalID) {
    // The game and the team are captured by value, because the reply may come after the caller's
    // local lists are gone.
    teamColors(game.league, [this, alive = std::weak_ptr(alive_), game, team, rivalID](const TeamColors& colors) {
        if (alive.expired()) return;
        const std::string yours = helpers::TeamPalette::kit(team.name, team.colors).value_or(std::string(yoursFallbackKit));
        const std::string& rivalName = isHome(team, game) ? game.away.name : game.home.name;
        // After a failed fetch the map is empty, so the rival's kit then rests on the name alone
        // or, if that gives none, on the fallback kit.
        const auto rivalColors = colors.find(rivalID);
        const std::string theirs =
            helpers::TeamPalette::kit(rivalName, rivalColors == colors.end() ? std::nullopt : std::optional(rivalColors->second))
                .value_or(std::string(theirsFallbackKit));
        dressForMatch(yours, theirs, team.id, rivalID);
    });
}

// Sends the input only while some pet that isn't a stray has no side or the side "none", so
// repeated calls from ticks and score scenes end in a scan of the pets.
void ScoresModel::assignSportsSidesIfNeeded() {
    const auto& zida = household().zida;
    if (std::ranges::any_of(zida, [](const brain::Pet& pet) {
            return !pet.isStray && (!pet.sportsSide || *pet.sportsSide == "none");
        }))
        doors_.changes.act(brain::BrainInput{brain::input::AssignSportsSides{}});
}

// Sides and cheerers are seen to before the pets are read, so the kits can follow those changes. A
// pet that cheers for neither team gets no entry, and neither does one whose team's kit can't be
// split into colors.
void ScoresModel::dressForMatch(const std::string& yours, const std::string& theirs,
                                const std::optional<std::string>& yoursID, const std::optional<std::string>& theirID) {
    assignSportsSidesIfNeeded();
    ensureCheerers();
    std::map<core::Uuid, std::string> kits;
    // Only the kits' one form reaches the wardrobe.
    const bool yoursFits = helpers::ScoreAlertParams::kitColors(yours).has_value();
    const bool theirsFits = helpers::ScoreAlertParams::kitColors(theirs).has_value();
    for (const brain::Pet& pet : household().presentZida()) {
        const Side side = fanSide(pet, yoursID, theirID);
        if (side == Side::yours && yoursFits) kits.emplace(pet.id, yours);
        if (side == Side::rival && theirsFits) kits.emplace(pet.id, theirs);
    }
    doors_.changes.act(brain::BrainInput{brain::input::MatchDayKits{std::move(kits)}});
}

void ScoresModel::tableAfterFullTime(const std::map<std::string, std::string>& params) {
    const auto* helper = doors_.household.helperCatalog().helper("scores");
    if (!doors_.online.online() || helper == nullptr ||
        !helpers::HelperOptions(*helper, setting().options).boolean("table"))
        return;
    const auto read = helpers::ScoreAlertParams::read(params);
    if (!read) return;
    const auto league = read->text("league");
    const auto teamID = read->of("yours", "ID");
    const auto teamName = read->name(read->yours());
    if (!league || !teamID || !teamName) return;
    // The map and the timer share this id, and whoever extracts the entry first shows the table.
    // If showDueTableNow took it early, the timer finds nothing and no second card comes.
    const std::uint64_t id = ++lastDueTable_;
    dueTables_.emplace(id, DueTable{*league, *teamID, *teamName});
    doors_.timer.later(tableAfter, [this, alive = std::weak_ptr(alive_), id] {
        if (alive.expired()) return;
        if (const auto due = dueTables_.extract(id)) fetchTable(due.mapped());
    });
}

// True means only that a table was waiting and has left the queue; fetchTable may still end
// without a card when offline or when the reply can't be used.
bool ScoresModel::showDueTableNow() {
    if (dueTables_.empty()) return false;
    fetchTable(dueTables_.extract(dueTables_.begin()).mapped());
    return true;
}

// Online is checked again because time may have passed since the table was queued. The callback
// copies due, since the extracted map node it refers to dies when the caller's statement or block
// ends.
void ScoresModel::fetchTable(const DueTable& due) {
    if (!doors_.online.online()) return;
    service_->fetch(ScoresList::standings, due.league,
                                  [this, alive = std::weak_ptr(alive_), due](Reply reply) {
                                      if (!alive.expired()) showTable(due.league, due.teamID, due.teamName, reply);
                                  });
}

void ScoresModel::showTable(const std::string& league, const std::string& teamID, const std::string& teamName,
                            const Reply& reply) {
    if (!reply || reply->status != 200) return;
    const auto table = helpers::ScoresAnswers::standings(reply->body);
    if (!table) return;
    // The id decides first, and the name key is tried only when no row has that id. A team found
    // by neither gets no card.
    auto row = std::ranges::find(*table, teamID, &helpers::StandingsRow::id);
    if (row == table->end())
        row = std::ranges::find(*table, ScoreDiff::nameKey(teamName),
                                [](const helpers::StandingsRow& r) { return ScoreDiff::nameKey(r.name); });
    if (row == table->end()) return;
    std::string body = content::L("{points} pts", {{"points", content::LN(row->points)}});
    if (row->group) body += " · " + *row->group;
    const helpers::CardContent card{
        .title = content::L("{team} are {place} in the {league}",
                            {{"team", teamName},
                             {"place", helpers::ScoresAnswers::place(row->rank, locale_)},
                             {"league", helpers::ScoreLeagues::name(league)}}),
        .body = std::move(body),
        .actions = {{.id = "ok", .label = content::L("Nice"), .url = std::nullopt}}};
    const core::Date now = doors_.clock.now();
    // The creation time is part of the id, so a later table for the same team and league doesn't
    // repeat the id of an earlier one.
    auto alert = helpers::HelperAlert::make("scores", "table-" + league + "-" + teamID + "-" + secondsText(now),
                                            helpers::Urgency::low, card, now, core::Date{now.secondsSince1970 + tableCardFor});
    doors_.voice.deliver(alert);
}

} // namespace kobble::app
