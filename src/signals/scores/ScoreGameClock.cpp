/*
 * Derives what a game shows from its reported state and a given moment: scoreline, winner, clock
 * text, phase and age. A reported minute is moved on by the age of the data, and a missing one is
 * estimated from kick-off. Both then pass through the same cap, so stale data cannot make the
 * clock run on without end. The methods change nothing in the game, so the same game and moment
 * give the same answer.
 */
#include "signals/scores/ScoreGame.hpp"
#include "signals/scores/ScoreMinutes.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace kobble::signals {

namespace {

constexpr std::string_view kEnDash = "\u2013";

std::string minuteText(std::int64_t minute) { return fmt::format("{}'", minute); }

// The minute shown for a soccer game: capped at "90+'", or at "120+'" in extra time.
std::string cappedMinute(std::int64_t minute, bool extraTime) {
    // Minute 120 still reads "120'"; the cap text starts at 121, and at 91 outside extra time.
    if (extraTime && minute >= 121) return "120+'";
    if (!extraTime && minute >= 91) return "90+'";
    return minuteText(minute);
}

// The minute estimated from kick-off alone, with the half-time pause taken out.
std::int64_t minuteFromKickoff(std::int64_t sinceKickoff) {
    // A game can be reported live before its planned start; it then shows the first minute.
    if (sinceKickoff < 0) return 1;
    if (sinceKickoff <= 45) return std::max<std::int64_t>(sinceKickoff, 1);
    // The clock holds at 45 through the pause, then resumes without a jump: 60 minutes after
    // kick-off gives 45, and 75 gives 60.
    if (sinceKickoff < 60) return 45;
    return sinceKickoff - 15;
}

} // namespace

std::string ScoreGame::scoreline() const {
    std::string line = fmt::format("{} {}{}{} {}", home.tla, score.home, kEnDash, score.away, away.tla);
    if (pens) line += fmt::format(" ({}{}{} pens)", pens->home, kEnDash, pens->away);
    return line;
}

std::optional<ScoreSide> ScoreGame::winner() const {
    if (score.home != score.away) return score.home > score.away ? ScoreSide::home : ScoreSide::away;
    if (!pens || pens->home == pens->away) return std::nullopt;
    return pens->home > pens->away ? ScoreSide::home : ScoreSide::away;
}

std::optional<std::string> ScoreGame::clock(core::Date at) const {
    if (status == Status::halftime) return "HT";
    if (status != Status::live) return std::nullopt;
    // Other sports show the period first and the minute only without one, exactly as reported: it
    // is not moved on by the data's age.
    if (sportName() != "soccer") {
        if (period) return *period;
        if (minute) return minuteText(*minute);
        return std::nullopt;
    }
    if (period == "Pens") {
        if (!pens) return "Pens";
        return fmt::format("Pens {}{}{}", pens->home, kEnDash, pens->away);
    }
    if (period == "Break") return "Break";
    std::int64_t shown = 0;
    if (!minute) {
        shown = minuteFromKickoff(wholeMinutes(at.since(startDate())));
    } else {
        // A minute of 67 read 150 seconds ago gains 2 and shows "69'". A fetch time later than
        // `at` adds nothing rather than turning the clock back.
        const std::int64_t since = fetchedAt ? std::max<std::int64_t>(wholeMinutes(at.secondsSince1970 - *fetchedAt), 0) : 0;
        shown = std::max<std::int64_t>(addMinutes(*minute, since), 1);
    }
    return cappedMinute(shown, period == "ET");
}

double ScoreGame::usualLength() const {
    const std::string name = sportName();
    if (name == "americanFootball" || name == "baseball") return 14400;
    if (name == "hockey") return 11700;
    if (name == "basketball") return 10800;
    return 9900;
}

ScoreGame::Phase ScoreGame::phase(core::Date at) const {
    switch (status) {
    case Status::live: return Phase::live;
    case Status::halftime: return Phase::halftime;
    case Status::final: return Phase::final;
    case Status::postponed: return Phase::postponed;
    case Status::scheduled: break;
    }
    // If the difference is not a number, both comparisons fail and the phase is unknown.
    const double since = at.since(startDate());
    if (since < 0) return Phase::upcoming;
    if (since <= usualLength()) return Phase::underway;
    return Phase::unknown;
}

std::optional<std::string> ScoreGame::estimatedClock(core::Date at) const {
    if (status != Status::scheduled) return std::nullopt;
    const double since = at.since(startDate());
    // Also refuses a difference that is not a number.
    if (!(since >= 0 && since <= usualLength())) return std::nullopt;
    if (sportName() != "soccer") return std::nullopt;
    // Extra time is never assumed: 110 minutes after kick-off estimates minute 95, shown as
    // "90+'".
    return cappedMinute(minuteFromKickoff(wholeMinutes(since)), false);
}

std::optional<std::int64_t> ScoreGame::ageMinutes(core::Date at) const {
    if (!fetchedAt) return std::nullopt;
    return std::max<std::int64_t>(wholeMinutes(at.secondsSince1970 - *fetchedAt), 0);
}

std::vector<ScoreEvent> ScoreGame::goals() const {
    std::vector<ScoreEvent> found;
    // An absent event list gives an empty result, the same as an empty one.
    if (events) std::ranges::copy_if(*events, std::back_inserter(found), &ScoreEvent::isGoal);
    return found;
}

std::vector<ScoreEvent> ScoreGame::cards() const {
    std::vector<ScoreEvent> found;
    if (events) std::ranges::copy_if(*events, std::back_inserter(found), &ScoreEvent::isCard);
    return found;
}

} // namespace kobble::signals
