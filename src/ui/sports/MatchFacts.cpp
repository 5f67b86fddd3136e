/*
 * Derives the texts, badges and marks for one game from its data and a phase the caller has
 * already worked out. Nothing is stored: the current time is passed in, so the same arguments and
 * language give the same answer. The spoken label reuses the scoreboard's badge and clock, which
 * keeps what is heard in step with what is seen.
 */
#include "ui/sports/MatchFacts.hpp"

#include "content/text/Localization.hpp"
#include "core/text/Folding.hpp"
#include "core/text/Graphemes.hpp"
#include "ui/sports/SportsClock.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

using content::L;
using Phase = MatchFacts::Phase;

constexpr std::int64_t footballMinutes = 90;
constexpr double darkLettersAbove = 0.55;

std::string goals(std::int64_t n) { return std::to_string(n); }

} // namespace

bool MatchFacts::showsScore(Phase phase) {
    // Under way is left out: such a game is running, but its row reads "ARS vs CHE" without goals.
    return phase == Phase::live || phase == Phase::halftime || phase == Phase::final;
}

std::string MatchFacts::rowTitle(const signals::ScoreGame& game, Phase phase) {
    if (showsScore(phase))
        return game.home.shortName + " " + goals(game.score.home) + "\u2013" + goals(game.score.away) + " " +
               game.away.shortName;
    return content::L("{a} vs {b}", {{"a", game.home.shortName}, {"b", game.away.shortName}});
}

std::string MatchFacts::rowDetail(const signals::ScoreGame& game, Phase phase, core::Date now, const SportsClock& clock) {
    switch (phase) {
    case Phase::underway: {
        const auto estimate = game.estimatedClock(now);
        // The tilde marks a time that is estimated rather than reported by the feed; without an
        // estimate only the words remain.
        return estimate ? "~" + *estimate + " \u00B7 " + L("Under way") : L("Under way");
    }
    case Phase::live: {
        // A clock running on from a score that stopped coming would pass for a live one.
        if (const auto age = game.ageMinutes(now); age && *age >= staleAfter)
            return L("Score updated {minutes} min ago", {{"minutes", content::LN(*age)}});
        return game.clock(now).value_or(L("Live"));
    }
    case Phase::halftime: return L("Half-time");
    case Phase::final: return L("Full time");
    case Phase::postponed: return L("Postponed");
    case Phase::upcoming:
    case Phase::unknown: break;
    }
    // Reached by upcoming and unknown games, which show their start time.
    return clock.time(game.startDate());
}

std::optional<MatchFacts::Badge> MatchFacts::rowBadge(Phase phase, std::string text) {
    if (phase == Phase::live) return Badge{std::move(text), StatusTone::live, true};
    // The caller's text is used as it is; only tone and pulsing are chosen here, and they match
    // those badge() gives for the same phases.
    if (phase == Phase::halftime || phase == Phase::underway) return Badge{std::move(text), StatusTone::warm, false};
    return std::nullopt;
}

MatchFacts::Badge MatchFacts::badge(Phase phase) {
    switch (phase) {
    case Phase::underway: return {L("Under way"), StatusTone::warm, false};
    case Phase::live: return {L("Live"), StatusTone::live, true};
    case Phase::halftime: return {L("Half-time"), StatusTone::warm, false};
    case Phase::final: return {L("Full time"), StatusTone::calm, false};
    case Phase::postponed: return {L("Postponed"), StatusTone::bad, false};
    case Phase::upcoming:
    case Phase::unknown: break;
    }
    // An unknown phase reads as scheduled, too.
    return {L("Scheduled"), StatusTone::calm, false};
}

std::optional<std::string> MatchFacts::clock(const signals::ScoreGame& game, Phase phase, core::Date now) {
    if (phase == Phase::underway) {
        const auto estimate = game.estimatedClock(now);
        return estimate ? std::optional("~" + *estimate) : std::nullopt;
    }
    // Can be empty even while live, when the game itself has no clock to give.
    if (phase == Phase::live) return game.clock(now);
    return std::nullopt;
}

std::optional<double> MatchFacts::progress(const signals::ScoreGame& game, Phase phase) {
    if (game.sportName() != "soccer") return std::nullopt;
    switch (phase) {
    case Phase::live:
        // Minute 67 gives about 0.74. Added time such as 94 is held at 1.0, and a missing minute
        // counts as 0, so the share stays within 0 and 1.
        return static_cast<double>(std::clamp<std::int64_t>(game.minute.value_or(0), 0, footballMinutes)) / footballMinutes;
    case Phase::halftime: return 0.5;
    case Phase::final: return 1.0;
    default: return std::nullopt;
    }
}

std::string MatchFacts::accessibility(const signals::ScoreGame& game, Phase phase, core::Date now) {
    const std::string head = showsScore(phase) ? game.scoreline() : game.home.shortName + " v " + game.away.shortName;
    std::string tail = badge(phase).text;
    // The time is added only when there is one: a live game without a clock ends in "Live", with
    // no trailing comma.
    if (const auto time = clock(game, phase, now)) tail += ", " + *time;
    return head + ". " + tail;
}

std::vector<signals::ScoreEvent> MatchFacts::sortedEvents(const signals::ScoreGame& game) {
    std::vector<signals::ScoreEvent> events = game.events.value_or(std::vector<signals::ScoreEvent>{});
    // Sorts a copy, leaving the game untouched. An event at 45 with 2 added comes after a plain 45
    // and before 46. The sort must be stable to keep the feed's order among equals.
    std::ranges::stable_sort(events, [](const signals::ScoreEvent& a, const signals::ScoreEvent& b) {
        if (a.minute != b.minute) return a.minute < b.minute;
        return a.extra.value_or(0) < b.extra.value_or(0);
    });
    return events;
}

MatchFacts::EventMark MatchFacts::mark(const signals::ScoreEvent& event, bool onDark) {
    if (event.type == "goal") return {"soccerball", onDark ? "#FFFFFF" : "ink"};
    if (event.type == "red") return {"rectangle.portrait.fill", "#E5484D"};
    if (event.type == "secondYellow") return {"rectangle.portrait.on.rectangle.portrait.fill", "#E5484D"};
    // Any type not matched above is drawn as a yellow card, and words() falls back the same way; a
    // new event type needs a branch in both.
    return {"rectangle.portrait.fill", "#F6C445"};
}

std::string MatchFacts::words(const signals::ScoreEvent& event) {
    const content::TextValues player{{"player", event.player}};
    if (event.type == "goal") {
        if (event.detail == "penalty") return L("{player} (penalty)", player);
        if (event.detail == "ownGoal") return L("{player} (own goal)", player);
        // A goal with any other detail, or none, shows just the player's name.
        return event.player;
    }
    if (event.type == "red") return L("{player}, red card", player);
    if (event.type == "secondYellow") return L("{player}, second yellow", player);
    return L("{player}, yellow card", player);
}

// The comparison is strict, so exactly 0.55 still gets white letters.
std::string MatchFacts::letters(double luminance) { return luminance > darkLettersAbove ? "#1B1B1B" : "#FFFFFF"; }

std::string MatchFacts::code(std::string_view tla) { return core::upperCase(core::firstGraphemes(tla, 3), ""); }

} // namespace kobble::ui
