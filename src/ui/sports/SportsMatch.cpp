/*
 * Turns a game into the maps the page draws: a list row, a compact card, or the full match page.
 * card() and match() look the game up by id, take one `now` and one phase from it, and build on
 * the shared scoreboard() and event(). The phase steers nearly everything: the badge, whether a
 * score or a time stands in the centre, the note, the marker and the warnings about an old score.
 * row() gets its time and followed teams from the caller, so the rows of one list agree with each
 * other.
 */
#include "ui/sports/SportsModel.hpp"

#include "app/scores/ScoresModel.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "helpers/scores/TeamPalette.hpp"
#include "signals/scores/ScoreDiff.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/sports/MatchFacts.hpp"
#include "ui/sports/SportLabel.hpp"
#include "ui/sports/TeamKit.hpp"

#include <algorithm>

// A game as its row, its scoreboard and card, and its page of detail.
namespace kobble::ui {

namespace {

using content::L;
using Phase = signals::ScoreGame::Phase;

// The card shows this many events from the end of the sorted list and counts the rest as "more".
constexpr std::size_t cardEvents = 3;
// Used by match() only; the card goes by MatchFacts::staleAfter.
constexpr std::int64_t laggingAfter = 5; // minutes, on the page

// Missing text becomes an invalid QVariant, which QML sees as undefined, so it stays distinct from
// an empty string.
QVariant optionalText(const std::optional<std::string>& text) { return text ? QVariant(qUtf8(*text)) : QVariant(); }

QVariantMap badgeMap(const MatchFacts::Badge& badge) {
    return {{"text", qUtf8(badge.text)},
            {"tone", qUtf8(core::enumId(badge.tone))},
            {"color", qUtf8(statusToneColor(badge.tone))},
            {"pulsing", badge.pulsing}};
}

// A team badge: its code in the club's colours where the palette knows the team.
QVariantMap teamBadge(const signals::ScoreTeam& team, bool highlighted) {
    QVariantMap badge{{"code", qUtf8(MatchFacts::code(team.tla))}, {"name", qUtf8(team.name)}, {"highlighted", highlighted}};
    // For a team the palette does not know, the three colour keys are absent rather than empty,
    // and the page has to allow for that. The letters are chosen by the disc's luminance so they
    // stand out on it.
    if (const auto colors = helpers::TeamPalette::colors(team.name)) {
        badge["disc"] = qUtf8(colors->first);
        badge["ring"] = qUtf8(colors->second);
        badge["letters"] = qUtf8(MatchFacts::letters(helpers::TeamPalette::luminance(colors->first)));
    }
    return badge;
}

// The colour comes from the kit the caller chose for this pairing, not from the palette used for
// the row badges.
QVariantMap crest(const signals::ScoreTeam& team, const render::RGB& kit) {
    return {{"code", qUtf8(MatchFacts::code(team.tla))}, {"short", qUtf8(team.shortName)}, {"color", qUtf8(kit.hex())}};
}

// An absent event list means the feed sends none, while an empty one means nothing has happened
// yet. Only the first counts here, and only for soccer in a phase that shows a score.
bool footballFeedWithoutEvents(const signals::ScoreGame& game, Phase phase) {
    return !game.events && game.sportName() == "soccer" && MatchFacts::showsScore(phase);
}

} // namespace

QVariantMap SportsModel::league(const QString& code) const {
    const std::string league = stdUtf8(code);
    return {{"symbol", qUtf8(SportLabel::symbol(helpers::ScoreLeagues::sport(league)))},
            {"name", qUtf8(helpers::ScoreLeagues::name(league))}};
}

// The detail is worked out before the badge because the choice of badge depends on it. Teams are
// highlighted by id, so a caller that passes an empty `mine` gets plain badges.
QVariantMap SportsModel::row(const signals::ScoreGame& game, core::Date now, const std::set<std::string>& mine) const {
    const Phase phase = game.phase(now);
    const std::string detail = MatchFacts::rowDetail(game, phase, now, clock_);
    const auto badge = MatchFacts::rowBadge(phase, detail);
    return {{"id", qUtf8(game.id)},
            {"title", qUtf8(MatchFacts::rowTitle(game, phase))},
            {"detail", qUtf8(detail)},
            {"badge", badge ? QVariant(badgeMap(*badge)) : QVariant()},
            {"league", league(qUtf8(game.league))},
            {"home", teamBadge(game.home, mine.contains(game.home.id))},
            {"away", teamBadge(game.away, mine.contains(game.away.id))}};
}

// The mark is taken once for each background, but only its colour is used from the dark one; the
// symbol is the light one's. Any side other than "home" gets the away team's code.
QVariantMap SportsModel::event(const signals::ScoreEvent& event, const signals::ScoreGame& game) const {
    const MatchFacts::EventMark onLight = MatchFacts::mark(event, false);
    const MatchFacts::EventMark onDark = MatchFacts::mark(event, true);
    return {{"key", qUtf8(event.key())},
            {"minute", qUtf8(event.minuteText())},
            {"symbol", qUtf8(onLight.symbol)},
            {"color", qUtf8(onLight.color)},
            {"darkColor", qUtf8(onDark.color)},
            {"words", qUtf8(MatchFacts::words(event))},
            {"goal", event.isGoal()},
            {"code", qUtf8(MatchFacts::code(event.side == "home" ? game.home.tla : game.away.tla))}};
}

QVariantMap SportsModel::scoreboard(const signals::ScoreGame& game, core::Date now, bool large) const {
    const Phase phase = game.phase(now);
    // The kits are chosen as a pair, since each side's colour has to be seen next to the other's.
    const TeamKit::Pair kits = TeamKit::pair(game.home, game.away);
    const auto progress = MatchFacts::progress(game, phase);
    QVariantList marks;
    // Absent events simply give no marks. `at` is the place along a 90-minute bar: minute 45 gives
    // 0.5, and minute 93 is held at 90 and gives 1.0, so late events stay on the bar.
    for (const auto& e : game.events.value_or(std::vector<signals::ScoreEvent>{}))
        marks.push_back(QVariantMap{{"key", qUtf8(e.key())},
                                    {"type", qUtf8(e.type)},
                                    {"at", static_cast<double>(std::clamp<std::int64_t>(e.minute, 0, 90)) / 90.0}});
    const bool score = MatchFacts::showsScore(phase);
    // The centre holds the score once the phase shows one, "v" while the game should have begun
    // but the feed has not started it, and otherwise the kick-off time.
    const std::string centre =
        score ? std::to_string(game.score.home) + " \u2013 " + std::to_string(game.score.away)
              : phase == Phase::underway ? std::string("v") : clock_.time(game.startDate());
    return {{"large", large},
            {"badge", badgeMap(MatchFacts::badge(phase))},
            {"league", league(qUtf8(game.league))},
            {"sportSymbol", qUtf8(SportLabel::symbol(game.sport))},
            {"clock", optionalText(MatchFacts::clock(game, phase, now))},
            {"showsScore", score},
            {"centre", qUtf8(centre)},
            {"home", crest(game.home, kits.home)},
            {"away", crest(game.away, kits.away)},
            {"live", phase == Phase::live},
            {"progress", progress ? QVariant(*progress) : QVariant()},
            {"marks", marks},
            {"waiting", phase == Phase::underway},
            {"accessible", qUtf8(MatchFacts::accessibility(game, phase, now))}};
}

// An unknown id gives an empty map, unlike match(), which answers with `missing` set.
QVariantMap SportsModel::card(const QString& id) const {
    const auto found = scores_.game(stdUtf8(id));
    if (!found) return {};
    const signals::ScoreGame& game = *found;
    const core::Date now = household_.now();
    const Phase phase = game.phase(now);
    const std::vector<signals::ScoreEvent> events = MatchFacts::sortedEvents(game);
    QVariantList last;
    // Starts at the first of the last three events: with five it runs over 2, 3 and 4. The size is
    // tested first because the subtraction is unsigned and would wrap round for a shorter list.
    for (std::size_t i = events.size() > cardEvents ? events.size() - cardEvents : 0; i < events.size(); ++i)
        last.push_back(event(events[i], game));
    const auto age = game.ageMinutes(now);
    // Only a running or paused game can be stale; a finished one keeps its score however old it
    // is. A game without a known age is not marked either.
    const bool stale = age && *age >= MatchFacts::staleAfter && (phase == Phase::live || phase == Phase::halftime);
    // Five events give 2 and the text "+2 more"; three or fewer give 0 and an empty text.
    const auto more = events.size() > cardEvents ? static_cast<std::int64_t>(events.size() - cardEvents) : 0;
    return {{"id", qUtf8(game.id)},
            {"scoreboard", scoreboard(game, now, false)},
            {"events", last},
            {"more", more > 0 ? qUtf8(L("+{count} more", {{"count", content::LN(more)}})) : QString()},
            {"stale", stale ? qUtf8(L("Score updated {minutes} min ago", {{"minutes", content::LN(*age)}})) : QString()}};
}

QVariantMap SportsModel::match(const QString& id) const {
    const auto found = scores_.game(stdUtf8(id));
    if (!found) return {{"missing", true}};
    const signals::ScoreGame& game = *found;
    const core::Date now = household_.now();
    const Phase phase = game.phase(now);
    const std::vector<signals::ScoreEvent> events = MatchFacts::sortedEvents(game);
    const std::string kickoff = clock_.time(game.startDate());

    QVariant note;
    // The order of these tests matters. A live game whose feed sends no events must be caught
    // first, or it would be told that there are no goals or cards yet, which the feed cannot know.
    // A phase that matches no test leaves the note invalid.
    if (footballFeedWithoutEvents(game, phase))
        note = QVariantMap{{"kind", "notice"},
                           {"text", qUtf8(L("Goal scorers and cards aren't in this score feed. The score and the clock still update."))}};
    else if (events.empty() && (phase == Phase::live || phase == Phase::halftime))
        note = QVariantMap{{"kind", "text"}, {"text", qUtf8(L("No goals or cards yet."))}};
    else if (phase == Phase::upcoming)
        note = QVariantMap{{"kind", "text"}, {"text", qUtf8(L("Nothing yet. It starts at {time}.", {{"time", kickoff}}))}};
    else if (phase == Phase::underway)
        note = QVariantMap{{"kind", "text"}, {"text", qUtf8(L("Waiting for the score feed to start this game."))}};

    QVariantList rows;
    for (const auto& e : events) rows.push_back(event(e, game));

    // Stays invalid outside half-time and full time, so the page has no marker to draw in other
    // phases.
    QVariant marker;
    if (phase == Phase::halftime)
        marker = QVariantMap{{"title", qUtf8(L("Half-time"))}, {"symbol", "pause.fill"}, {"detail", qUtf8(game.scoreline())}};
    else if (phase == Phase::final)
        marker = QVariantMap{{"title", qUtf8(L("Full time"))}, {"symbol", "flag.checkered"}, {"detail", qUtf8(game.scoreline())}};

    const auto age = game.ageMinutes(now);
    QVariantList facts{
        QVariantMap{{"label", qUtf8(L("Competition"))}, {"value", qUtf8(helpers::ScoreLeagues::name(game.league))}},
        QVariantMap{{"label", qUtf8(L("Sport"))}, {"value", qUtf8(SportLabel::name(game.sport))}},
        QVariantMap{{"label", qUtf8(L("Kick-off"))}, {"value", qUtf8(clock_.dateTime(game.startDate()))}},
    };
    // The fact is left out when the age is unknown. Below one minute it reads "just now" instead
    // of "0 min ago".
    if (age)
        facts.push_back(QVariantMap{{"label", qUtf8(L("Score updated"))},
                                    {"value", qUtf8(*age < 1 ? L("just now") : L("{minutes} min ago", {{"minutes", content::LN(*age)}}))}});
    const bool inPlay = phase == Phase::live || phase == Phase::halftime || phase == Phase::underway;
    // A game still waiting for the feed lags whatever its age. A live one lags from an age of 5
    // minutes, so 4 does not count, and without a known age it does not lag.
    const bool lag = inPlay && (phase == Phase::underway || (age && *age >= laggingAfter));

    // A game the user skipped still counts as followed here.
    signals::ScoreDiff::Keys teamIDs;
    signals::ScoreDiff::Keys names;
    // Teams are matched by id and also by a key made from the name, so both sets are filled for
    // the test below.
    for (const auto& team : scores_.followedTeamsNow()) {
        teamIDs.insert(team.id);
        names.insert(signals::ScoreDiff::nameKey(team.name));
    }
    const auto picked = scores_.pickedScoreGames();
    const bool isPicked = std::ranges::find(picked, game.id, &helpers::FollowedGame::id) != picked.end();
    // A followed team wins over a pick: a game that is both answers "team".
    const char* follow = signals::ScoreDiff::follows(teamIDs, game, names, {}) ? "team" : isPicked ? "picked" : "none";

    return {{"missing", false},
            {"id", qUtf8(game.id)},
            {"scoreboard", scoreboard(game, now, true)},
            {"kickoff", qUtf8(kickoff)},
            {"note", note},
            {"events", rows},
            {"marker", marker},
            {"facts", facts},
            {"lag", lag},
            {"follow", follow}};
}

} // namespace kobble::ui
