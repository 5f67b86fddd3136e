#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"
#include "signals/scores/ScoreEvent.hpp"
#include "signals/scores/ScoreSide.hpp"
#include "signals/scores/ScoreTeam.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::signals {

// One game as the scores service reports it. Times are seconds since 1970.
struct ScoreGame {
    enum class Status { scheduled, live, halftime, final, postponed };
    // Where the game stands at a moment, the service's status read with the clock.
    enum class Phase { upcoming, underway, live, halftime, final, postponed, unknown };

    // Goals, runs or points of each side.
    struct Score {
        std::int64_t home = 0;
        std::int64_t away = 0;

        bool operator==(const Score&) const = default;

        template <class Self = Score>
        static constexpr auto fields() {
            return core::fields(core::field("home", &Self::home), core::field("away", &Self::away));
        }
    };

    std::string id; // games are matched across readings by it
    std::string league;
    std::optional<std::string> sport; // absent means soccer
    double start = 0;                 // kick-off
    Status status = Status::scheduled;
    std::optional<std::int64_t> minute;
    std::optional<std::string> period; // "ET", "Pens", "Break" mean something of their own
    ScoreTeam home;
    ScoreTeam away;
    Score score;
    std::optional<Score> pens;
    std::optional<std::vector<ScoreEvent>> events; // absent and empty are different states
    std::optional<double> fetchedAt;               // when this game's data last arrived

    bool operator==(const ScoreGame&) const = default;

    core::Date startDate() const { return core::Date::fromSeconds(start); }
    std::string sportName() const { return sport.value_or("soccer"); }

    // "ARS 2–1 CHE", with " (4–3 pens)" after a shoot-out.
    std::string scoreline() const;
    // The side with more goals, else the shoot-out's winner; none for a draw.
    std::optional<ScoreSide> winner() const;
    // The match clock shown at `at`: "HT", "67'", "90+'", a period's own text; none unless live
    // or at half time. A reported minute runs on by the minutes since the data came.
    std::optional<std::string> clock(core::Date at) const;
    // How long a game of its sport usually lasts, in seconds.
    double usualLength() const;
    Phase phase(core::Date at) const;
    // A minute for a soccer game the service still calls scheduled after its kick-off.
    std::optional<std::string> estimatedClock(core::Date at) const;
    // Whole minutes since the data came; none when it carries no time.
    std::optional<std::int64_t> ageMinutes(core::Date at) const;
    std::vector<ScoreEvent> goals() const;
    std::vector<ScoreEvent> cards() const;

    // `games` with every incoming game put in, in the incoming order: it replaces the first game
    // with its id in place, or is appended when there is none.
    static std::vector<ScoreGame> merged(std::vector<ScoreGame> games,
                                         const std::vector<ScoreGame>& incoming);

    template <class Self = ScoreGame>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("league", &Self::league),
                            core::field("sport", &Self::sport), core::field("start", &Self::start),
                            core::field("status", &Self::status), core::field("minute", &Self::minute),
                            core::field("period", &Self::period), core::field("home", &Self::home),
                            core::field("away", &Self::away), core::field("score", &Self::score),
                            core::field("pens", &Self::pens), core::field("events", &Self::events),
                            core::field("fetchedAt", &Self::fetchedAt));
    }
};

} // namespace kobble::signals

template <>
struct kobble::core::EnumIds<kobble::signals::ScoreGame::Status> {
    static constexpr std::array<std::string_view, 5> ids{"scheduled", "live", "halftime", "final",
                                                         "postponed"};
};

KOBBLE_CODEC(kobble::signals::ScoreGame::Score);
KOBBLE_CODEC(kobble::signals::ScoreGame);
