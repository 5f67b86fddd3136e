#pragma once

#include "signals/scores/ScoreGame.hpp"
#include "ui/home/cards/LiveNow.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::ui {

struct SportsClock;

// What the sports screens say about one game at one moment: its row's title and status, the
// scoreboard's badge, clock and progress, and the words and marks of its goals and cards.
struct MatchFacts {
    using Phase = signals::ScoreGame::Phase;

    struct Badge {
        std::string text; // in the application's language
        StatusTone tone = StatusTone::calm;
        bool pulsing = false;
        bool operator==(const Badge&) const = default;
    };
    struct EventMark {
        std::string symbol;
        std::string color; // "#RRGGBB", or "ink" for the surface's own ink
        bool operator==(const EventMark&) const = default;
    };

    // "ARS 2–1 CHE" once the score counts (live, half time, final), else "ARS vs CHE".
    static std::string rowTitle(const signals::ScoreGame& game, Phase phase);
    // Minutes without a new score after which a live game says how old its score is.
    static constexpr std::int64_t staleAfter = 3;

    // The kick-off time, the clock, how old a live score is, or the phase in words.
    static std::string rowDetail(const signals::ScoreGame& game, Phase phase, core::Date now, const SportsClock& clock);
    // Live, half time and under way show as a badge; the other phases as plain text.
    static std::optional<Badge> rowBadge(Phase phase, std::string text);

    static Badge badge(Phase phase);
    static std::optional<std::string> clock(const signals::ScoreGame& game, Phase phase, core::Date now);
    static bool showsScore(Phase phase);
    // The share of a football match played: the feed's minute of 90 while live, a half at half
    // time, all of it at full time; none for other sports and phases.
    static std::optional<double> progress(const signals::ScoreGame& game, Phase phase);
    // The scoreboard as one spoken label: "ARS 2–1 CHE. Live, 67'".
    static std::string accessibility(const signals::ScoreGame& game, Phase phase, core::Date now);

    // By minute, then by added time (none counts 0); equal events keep the feed's order.
    static std::vector<signals::ScoreEvent> sortedEvents(const signals::ScoreGame& game);
    static EventMark mark(const signals::ScoreEvent& event, bool onDark);
    static std::string words(const signals::ScoreEvent& event);

    // The letters on a club colour of this brightness: dark above 0.55, else white.
    static std::string letters(double luminance);
    // A team code as a badge or crest draws it: its first three characters, upper-cased.
    static std::string code(std::string_view tla);
};

} // namespace kobble::ui
