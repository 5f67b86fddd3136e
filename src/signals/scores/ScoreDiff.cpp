/*
 * Compares two readings of the games and turns what changed in the followed ones into moments.
 * ScoreDiff::moments pairs games by id, passes over those that follows rejects, and hands each
 * pair to changes, which appends to one list in the order the moments are told. A game with no
 * earlier reading yields nothing, so a first reading only sets the baseline. No state is kept
 * between calls: the caller passes the old games in each time.
 */
#include "signals/scores/ScoreDiff.hpp"

#include "core/text/Folding.hpp"

#include <algorithm>
#include <map>

namespace kobble::signals {

namespace {

using GameStatus = ScoreGame::Status;

bool isClubWord(std::string_view word) { return word == "fc" || word == "afc" || word == "cf" || word == "sc"; }

bool started(GameStatus status) { return status == GameStatus::live || status == GameStatus::halftime; }

ScoreMoment momentOf(ScoreMoment::Kind kind, const ScoreGame& game) {
    return ScoreMoment{.kind = kind, .game = game};
}

// The goal moments of one side, from its old score to its new one. The n-th moment names the
// n-th goal of that side in the event list, when the list has that many.
void sideGoals(const ScoreGame& game, std::int64_t from, std::int64_t to, ScoreSide side,
               std::vector<ScoreMoment>& out) {
    const std::string sideText(core::enumId(side));
    // A score that falls, as when a goal is taken back, tells nothing.
    if (to <= from) return;
    std::vector<const ScoreEvent*> scorers;
    if (game.events)
        for (const ScoreEvent& event : *game.events)
            if (event.isGoal() && event.side == sideText) scorers.push_back(&event);
    std::int64_t rise = 0;
    // The rise is known to be positive here, so an overflow means it lies far beyond the cap, and
    // the cap stands in for it.
    if (__builtin_sub_overflow(to, from, &rise)) rise = ScoreDiff::maxGoalsPerReading;
    const std::int64_t count = std::min(rise, ScoreDiff::maxGoalsPerReading);
    for (std::int64_t i = 0; i < count; ++i) {
        ScoreMoment goal = momentOf(ScoreMoment::Kind::goal, game);
        goal.side = side;
        // The side's goal number from + 1 + i, counted from zero among its goals in the list.
        const std::int64_t nth = from + i;
        // From 1 to 3 with three goals listed, nth is 1 and then 2: the second and third goals.
        // When the list lags behind the score, the goal is still told, without player, minute or
        // detail.
        if (nth >= 0 && nth < static_cast<std::int64_t>(scorers.size())) {
            const ScoreEvent& event = *scorers[static_cast<std::size_t>(nth)];
            goal.player = event.player;
            goal.minute = event.minuteText();
            goal.detail = event.detail;
        }
        out.push_back(std::move(goal));
    }
}

void cards(const ScoreGame& old, const ScoreGame& game, std::vector<ScoreMoment>& out) {
    if (!game.events) return;
    std::set<std::string> known;
    if (old.events)
        for (const ScoreEvent& event : *old.events) known.insert(event.key());
    for (const ScoreEvent& event : *game.events) {
        if (event.isGoal() || known.contains(event.key())) continue;
        // A list seen for the first time tells only the cards of the last three minutes.
        if (!old.events && game.minute) {
            std::int64_t age = 0;
            // At minute 70 a card from 67 has age 3 and is told, one from 66 is not. When the
            // subtraction overflows, the comparison gives the sign instead: far in the past is
            // skipped, far ahead is told.
            const bool overflows = __builtin_sub_overflow(*game.minute, event.minute, &age);
            if (overflows ? *game.minute > event.minute : age > 3) continue;
        }
        ScoreMoment card = momentOf(ScoreMoment::Kind::card, game);
        card.side = event.side == "home" ? ScoreSide::home : ScoreSide::away;
        card.player = event.player;
        card.minute = event.minuteText();
        card.card = event.type;
        out.push_back(std::move(card));
    }
}

void changes(const ScoreGame& old, const ScoreGame& game, std::vector<ScoreMoment>& out) {
    // A jump from scheduled straight to half time tells the kick-off but no half-time moment,
    // since that one needs live before it.
    if (old.status == GameStatus::scheduled && started(game.status)) out.push_back(momentOf(ScoreMoment::Kind::kickoff, game));
    const std::string sport = game.sportName();
    if (sport == "soccer" || sport == "hockey") {
        sideGoals(game, old.score.home, game.score.home, ScoreSide::home, out);
        sideGoals(game, old.score.away, game.score.away, ScoreSide::away, out);
        cards(old, game, out);
    } else if (sport == "americanFootball" || sport == "baseball") {
        // One moment carries the whole rise here: a score going from 7 to 14 gives a single moment
        // with 7 points. A sport named in neither branch gets no score moments.
        for (const auto& [before, after, side] : {std::tuple{old.score.home, game.score.home, ScoreSide::home},
                                                 std::tuple{old.score.away, game.score.away, ScoreSide::away}}) {
            if (after <= before) continue;
            ScoreMoment points = momentOf(ScoreMoment::Kind::goal, game);
            points.side = side;
            points.points = after - before;
            out.push_back(std::move(points));
        }
    }
    if (old.status == GameStatus::live && game.status == GameStatus::halftime)
        out.push_back(momentOf(ScoreMoment::Kind::halftime, game));
    if (old.status == GameStatus::halftime && game.status == GameStatus::live)
        out.push_back(momentOf(ScoreMoment::Kind::secondHalf, game));
    if (old.status != GameStatus::final && game.status == GameStatus::final) {
        ScoreMoment final = momentOf(ScoreMoment::Kind::final, game);
        final.side = game.winner();
        out.push_back(std::move(final));
    }
}

} // namespace

// "United FC" and "United" both give "united". A name made up only of club words gives an empty
// key.
std::string ScoreDiff::nameKey(std::string_view name) {
    std::string key;
    for (const std::string& word : core::letterRuns(core::foldText(name))) {
        if (isClubWord(word)) continue;
        if (!key.empty()) key += ' ';
        key += word;
    }
    return key;
}

bool ScoreDiff::follows(const Keys& followed, const ScoreGame& game, const Keys& names, const Keys& skipped) {
    // Skipping wins over every way of following, even a game followed by its own id.
    if (skipped.contains(game.id)) return false;
    if (followed.contains(game.home.id) || followed.contains(game.away.id) || followed.contains("game:" + game.id))
        return true;
    if (names.empty()) return false;
    return names.contains(nameKey(game.home.name)) || names.contains(nameKey(game.away.name));
}

std::vector<ScoreMoment> ScoreDiff::moments(const std::vector<ScoreGame>& old, const std::vector<ScoreGame>& now,
                                            const Keys& followed, const Keys& names, const Keys& skipped) {
    // Keys and pointers refer into `old`, so it must stay unchanged while the map is in use.
    std::map<std::string_view, const ScoreGame*> before;
    for (const ScoreGame& game : old) before.try_emplace(game.id, &game); // the first of an id counts
    std::vector<ScoreMoment> out;
    for (const ScoreGame& game : now) {
        if (!follows(followed, game, names, skipped)) continue;
        const auto found = before.find(game.id);
        if (found == before.end()) continue;
        changes(*found->second, game, out);
    }
    return out;
}

} // namespace kobble::signals
