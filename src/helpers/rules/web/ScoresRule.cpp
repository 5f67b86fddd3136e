/*
 * Turns football-style score data into alerts, along two paths: a morning notice for each game
 * scheduled today, read from the snapshot, and an alert for each score moment, read from the
 * events. Both clean the feed's names before wording a card and share one test for followed teams.
 * That test shapes the wording and the parameters; it does not filter games or moments. Moments
 * pass through the user's "show" and "cards" options, while morning notices depend on the time of
 * day and a fired set.
 */
#include "helpers/rules/web/ScoresRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/links/ZidaLink.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "signals/scores/ScoreDiff.hpp"

#include <algorithm>
#include <set>

namespace kobble::helpers {

namespace {

using MomentKind = signals::ScoreMoment::Kind;
using signals::ScoreGame;
using signals::ScoreMoment;

constexpr double kMatchDayValid = 10800;
constexpr double kMomentValid = 600;
constexpr std::size_t kGoalsListed = 6;
constexpr int kFeedNameLength = 40;
constexpr std::string_view kDot = " \u00b7 ";

// A name from the feed as it may stand in a card: no control characters, at most 40 characters.
std::string tidyName(const std::string& text) { return ZidaLink::clean(text, kFeedNameLength).value_or(""); }

// Takes the game by value and returns the cleaned copy, so the snapshot and the event stay as they
// were. Ids and full names are left alone, which keeps the test for followed teams working on the
// result.
ScoreGame tidiedGame(ScoreGame game) {
    for (signals::ScoreTeam* team : {&game.home, &game.away}) {
        team->shortName = tidyName(team->shortName);
        team->tla = tidyName(team->tla);
    }
    // The event list is optional, and a game without one has no player names to clean.
    if (game.events)
        for (signals::ScoreEvent& event : *game.events) event.player = tidyName(event.player);
    return game;
}

struct MomentText {
    std::string_view show; // the item of the "show" option that lets it through
    Urgency urgency;
};

// Gives each kind of moment the option item that governs it and its urgency. The second half has
// no item of its own and follows "Kick-off".
MomentText momentText(const ScoreMoment& m) {
    switch (m.kind) {
    case MomentKind::kickoff: return {"Kick-off", Urgency::low};
    case MomentKind::goal: return {"Goals", Urgency::normal};
    case MomentKind::halftime: return {"Half-time", Urgency::low};
    case MomentKind::secondHalf: return {"Kick-off", Urgency::low};
    case MomentKind::final: return {"Full time", Urgency::normal};
    // A plain yellow is the one card of low urgency; a second yellow ranks with a red.
    case MomentKind::card: return {"Cards", m.card == "yellow" ? Urgency::low : Urgency::normal};
    }
    return {"", Urgency::low};
}

std::string cardLine(const ScoreMoment& m, const ScoreGame& g) {
    const signals::ScoreTeam& carded = m.side == signals::ScoreSide::home ? g.home : g.away;
    // Without a player name, the team's short name takes its place in the line.
    const content::TextValues values{{"player", m.player.value_or(carded.shortName)},
                                     {"team", carded.tla},
                                     {"minute", m.minute.value_or("")}};
    if (m.card == "red") return content::L("Red card: {player} ({team}) {minute}", values);
    if (m.card == "secondYellow") return content::L("Second yellow: {player} ({team}) {minute}", values);
    return content::L("Yellow card: {player} ({team}) {minute}", values);
}

// Expects the cleaned game, since team names go into the text as they are. Goals and kick-offs are
// worded by sport, the other moments alike for all.
std::string momentTitle(const ScoreMoment& m, const ScoreGame& g, const std::string& sport) {
    const std::string score = g.scoreline();
    switch (m.kind) {
    case MomentKind::kickoff:
        return content::L("{start}: {home} vs {away}",
                          {{"start", ScoreLeagues::start(sport)}, {"home", g.home.shortName}, {"away", g.away.shortName}});
    case MomentKind::goal: return ScoreLeagues::scoreWord(sport, m.points) + " " + score;
    case MomentKind::halftime: return content::L("Half-time: {score}", {{"score", score}});
    case MomentKind::secondHalf: return content::L("Second half: {score}", {{"score", score}});
    case MomentKind::final: return content::L("Full time: {score}", {{"score", score}});
    case MomentKind::card: return cardLine(m, g);
    }
    return score;
}

// The minute the game itself reports, such as 67', used when a moment carries none; empty if the
// game has none either.
std::string reportedMinute(const ScoreGame& g) { return g.minute ? std::to_string(*g.minute) + "'" : std::string(); }

// The league closes every body and stands alone when nothing more is known. A goal puts scorer and
// minute before it, a break or the end lists the goals so far, and a card shows the score, which
// its title leaves out.
std::string momentBody(const ScoreMoment& m, const ScoreGame& g, const std::string& league) {
    const std::string dot(kDot);
    switch (m.kind) {
    case MomentKind::goal: {
        // Without a side, the goal cannot be tied to a team, so neither scorer nor minute is
        // shown.
        if (!m.side) return league;
        const signals::ScoreTeam& side = *m.side == signals::ScoreSide::home ? g.home : g.away;
        const std::string scorer = m.player ? *m.player + " (" + side.tla + ")" : side.shortName;
        // The moment's own minute comes first, because the game's clock may have moved on since. A
        // goal by Lee of team RED at 67' reads "Lee (RED) · 67' · " and then the league.
        const std::string minute = m.minute ? dot + *m.minute : g.minute ? dot + reportedMinute(g) : std::string();
        return scorer + minute + dot + league;
    }
    case MomentKind::halftime:
    case MomentKind::final: {
        std::string goals;
        const auto scored = g.goals();
        // Stops at six goals to keep the card short; in a game with eight, the last two of the
        // list are left out.
        for (std::size_t i = 0; i < std::min(scored.size(), kGoalsListed); ++i)
            goals += (i ? ", " : "") + scored[i].player + " " + scored[i].minuteText();
        return goals.empty() ? league : goals + dot + league;
    }
    case MomentKind::card: return g.scoreline() + dot + league;
    case MomentKind::kickoff:
    case MomentKind::secondHalf: return league;
    }
    return league;
}

// Home is tested first, so a game between two followed teams is reported as "home".
std::string yourSide(const ScoreGame& g, const ScoresRule::IsYours& isYours) {
    if (isYours(g.home)) return "home";
    if (isYours(g.away)) return "away";
    return "";
}

} // namespace

// Decodes the followed teams once per evaluation and hands both paths the same test. The order of
// the result is morning notices first, then moments in the order of their events.
std::vector<HelperAlert> ScoresRule::evaluate(const HelperContext& context) {
    std::set<std::string, std::less<>> ids;
    std::set<std::string, std::less<>> names;
    // Both id and name are kept, so a team still matches when the feed gives it another id but the
    // same name key.
    for (const FollowedTeam& team : FollowedTeam::decode(context.options.string("teams"))) {
        ids.insert(team.id);
        names.insert(signals::ScoreDiff::nameKey(team.name));
    }
    // Captures the two sets by reference, so it must not be kept beyond this call.
    const IsYours isYours = [&](const signals::ScoreTeam& team) {
        return ids.contains(team.id) || names.contains(signals::ScoreDiff::nameKey(team.name));
    };
    std::vector<HelperAlert> alerts = morning(context, isYours);
    for (const signals::SignalEvent& event : context.events) {
        const auto* score = std::get_if<signals::event::Score>(&event);
        if (!score) continue;
        if (auto alert = moment(context, score->moment, isYours)) alerts.push_back(*std::move(alert));
    }
    return alerts;
}

// Open from the chosen time until each game starts, so someone who comes to the desktop late still
// hears of the games yet to be played.
std::vector<HelperAlert> ScoresRule::morning(const HelperContext& context, const IsYours& isYours) {
    if (context.minuteOfDay() < HelperOptions::parseTime(context.options.string("morning"))) return {};
    if (!context.active(120)) return {};
    const LocalDay today = LocalDay::of(context.now, context.calendar);
    std::vector<HelperAlert> alerts;
    for (const ScoreGame& feed : context.snapshot.games) {
        if (feed.status != ScoreGame::Status::scheduled) continue;
        const LocalDay day = LocalDay::of(feed.startDate(), context.calendar);
        // The day is compared in the user's calendar, and a game whose start has passed is skipped
        // even if the feed still calls it scheduled.
        if (day.key() != today.key() || feed.startDate() <= context.now) continue;
        // Asked after the other checks, so a game is not marked as told before it qualifies.
        if (!fired_.once("morning-" + feed.id)) continue;
        const ScoreGame g = tidiedGame(feed);
        const std::string time = context.time(g.startDate());
        const bool home = isYours(g.home);
        const bool away = isYours(g.away);
        std::string text;
        // With exactly one followed team the sentence is told from its side, even if it plays
        // away. With both or neither there is no side to take, and home comes first.
        if (home != away) {
            const auto& team = home ? g.home : g.away;
            const auto& other = home ? g.away : g.home;
            text = content::L("{team} play at {time} vs {other}",
                              {{"team", team.shortName}, {"time", time}, {"other", other.shortName}});
        } else {
            text = content::L("{home} vs {away} at {time}",
                              {{"home", g.home.shortName}, {"away", g.away.shortName}, {"time", time}});
        }
        const std::string league = ScoreLeagues::name(g.league);
        CardContent card = context.card({{"title", text}, {"league", league}});
        card.title = text;
        card.body = content::L("Match day \u00b7 {league}", {{"league", league}});
        alerts.push_back(context.alert("matchday-" + g.id, Urgency::low,
                                       {{"kind", "matchDay"},
                                        {"game", g.id},
                                        {"league", g.league},
                                        {"sport", g.sportName()},
                                        {"home", g.home.shortName},
                                        {"away", g.away.shortName}},
                                       kMatchDayValid, std::move(card), "helper.scores.matchDay"));
    }
    return alerts;
}

// Returns nothing when the options hold the moment back. Otherwise it builds the card for reading
// and a wider set of parameters, with scores, ids and side, that goes along with the alert.
std::optional<HelperAlert> ScoresRule::moment(const HelperContext& context, const ScoreMoment& feedMoment,
                                              const IsYours& isYours) {
    ScoreMoment m = feedMoment;
    // Cleaned separately, because the game's cleaning covers the players in its event list and not
    // the one named by the moment.
    if (m.player) m.player = tidyName(*m.player);
    const ScoreGame g = tidiedGame(m.game);
    const std::string sport = g.sportName();
    // This setting narrows "Cards" further: second yellows still pass it, and "Cards" must also be
    // among the shown items below.
    if (m.kind == MomentKind::card && m.card == "yellow" && context.options.string("cards") == "Red cards only")
        return std::nullopt;
    const MomentText kind = momentText(m);
    const auto show = context.options.list("show");
    if (std::ranges::find(show, kind.show) == show.end()) return std::nullopt;

    const std::string league = ScoreLeagues::name(g.league);
    const std::string text = momentTitle(m, g, sport);
    CardContent card = context.card({{"title", text}, {"league", league}});
    card.title = text;
    card.body = momentBody(m, g, league);

    const std::string kindName(core::enumId(m.kind));
    // May be empty when neither the moment nor the game has a minute.
    const std::string minute = m.minute ? *m.minute : reportedMinute(g);
    TextMap params{{"kind", kindName},
                   {"side", m.side ? std::string(core::enumId(*m.side)) : ""},
                   {"yours", yourSide(g, isYours)},
                   {"scoreline", g.scoreline()},
                   {"home", g.home.shortName},
                   {"away", g.away.shortName},
                   {"game", g.id},
                   // A moment still waiting when the next comes is out of date: the game has moved on.
                   {std::string(HelperAlert::latestOf), g.id},
                   {"style", context.options.string("style")},
                   {"sport", sport},
                   {"points", std::to_string(m.points)},
                   {"league", g.league},
                   {"homeID", g.home.id},
                   {"awayID", g.away.id},
                   {"homeTLA", g.home.tla},
                   {"awayTLA", g.away.tla},
                   {"minute", minute},
                   {"homeScore", std::to_string(g.score.home)},
                   {"awayScore", std::to_string(g.score.away)}};
    if (m.player) params["player"] = *m.player;
    if (m.card) params["card"] = *m.card;
    if (m.detail == "ownGoal") params["ownGoal"] = "true";

    // Kinds other than cards take their own name as the last part of the key. Of the cards, a
    // plain yellow has one line and the rest share the red one.
    const std::string lineKey = m.kind != MomentKind::card ? "helper.scores." + kindName
                                : m.card == "yellow" ? "helper.scores.card"
                                                     : "helper.scores.card.red";
    // The same moment reported twice gives the same key, while a further goal changes the score
    // and another card the player or minute. The minute is the moment's own and not the fallback
    // above, which would change the key as the game's clock runs.
    const std::string dedupe = "score-" + g.id + kindName + std::to_string(g.score.home) +
                               std::to_string(g.score.away) + m.player.value_or("") + m.minute.value_or("");
    return context.alert(dedupe, kind.urgency, std::move(params), kMomentValid, std::move(card), lineKey);
}

} // namespace kobble::helpers
