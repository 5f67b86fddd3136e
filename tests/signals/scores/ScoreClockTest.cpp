/*
 * Checks what a single game says about itself: scoreline, winner, match clock, phase, age of its
 * data and its sorted events. These are computed from the game's fields and, where time matters,
 * from a moment passed in. The clock has two sources, a reported minute carried on from its fetch
 * time, or the time since kick-off less the half-time pause. A game the service still calls
 * scheduled gets its phase and an estimated clock from the start time alone.
 */
#include "signals/fixtures/Games.hpp"
#include "signals/scores/ScoreGame.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

using Status = ScoreGame::Status;
using Phase = ScoreGame::Phase;
using test::game;
using test::withStatus;

constexpr double kickoff = 1'800'000'000;

// Takes fractions and negative minutes, for times before kick-off.
core::Date minutesAfterKickoff(double minutes) { return core::Date{kickoff + minutes * 60}; }

TEST(ScoreGame, WritesItsScorelineAndNamesItsWinner) {
    auto g = game();
    g.score = {1, 1};
    EXPECT_EQ(g.scoreline(), "HAR 1\u20131 HIL");
    EXPECT_EQ(g.winner(), std::nullopt);
    g.pens = ScoreGame::Score{4, 3};
    EXPECT_EQ(g.scoreline(), "HAR 1\u20131 HIL (4\u20133 pens)");
    EXPECT_EQ(g.winner(), ScoreSide::home);
    g.pens = ScoreGame::Score{2, 2};
    // A shoot-out that stands level names no winner.
    EXPECT_EQ(g.winner(), std::nullopt);
    g.score = {0, 2}; // the score decides before any shoot-out
    g.pens = ScoreGame::Score{5, 4};
    EXPECT_EQ(g.winner(), ScoreSide::away);
}

TEST(ScoreGame, ShowsTheMatchClock) {
    struct Case {
        std::string name;
        ScoreGame game;
        double at; // minutes after kick-off
        std::optional<std::string> clock;
    };
    // Arguments left out stay unset, so each row sets only what its path reads. A game with no
    // sport runs on the soccer clock.
    const auto live = [](std::optional<std::int64_t> minute, std::optional<std::string> period = {},
                         std::optional<double> fetchedMinutes = {}, std::optional<std::string> sport = {}) {
        auto g = game("g", Status::live, kickoff);
        g.minute = minute;
        g.period = std::move(period);
        g.sport = std::move(sport);
        if (fetchedMinutes) g.fetchedAt = kickoff + *fetchedMinutes * 60;
        return g;
    };
    auto shootout = live(120, "Pens");
    shootout.pens = ScoreGame::Score{3, 2};
    // A reported minute moves on by the time since the fetch: 44 read at 10 and asked at 13 gives
    // 47. Past the end of play it is capped, so 89 + 5 shows 90+' and in extra time 118 + 4 shows
    // 120+'. Counting from kick-off instead takes off a 15 minute pause and shows at least 1: 50
    // stays at 45', 61 gives 46', and 106 gives 91, shown as 90+'.
    const Case cases[] = {
        {"a reported minute runs on, without the half-time pause", live(44, {}, 10), 13, "47'"},
        {"past ninety", live(89, {}, 10), 15, "90+'"},
        {"past one hundred and twenty in extra time", live(118, "ET", 10), 14, "120+'"},
        {"a fetch in the future does not run back", live(30, {}, 50), 40, "30'"},
        {"no fetch time: the reported minute", live(12), 80, "12'"},
        {"minute zero shows one", live(0), 0, "1'"},
        {"from kick-off, half a minute in", live({}), 0.5, "1'"},
        {"from kick-off, before it", live({}), -1, "1'"},
        {"from kick-off, in the pause", live({}), 50, "45'"},
        {"from kick-off, the pause's last minute", live({}), 60, "45'"},
        {"from kick-off, the second half", live({}), 61, "46'"},
        {"from kick-off, late", live({}), 106, "90+'"},
        {"a break", live(90, "Break"), 0, "Break"},
        {"a shoot-out without its score", live(120, "Pens"), 0, "Pens"},
        {"a shoot-out", shootout, 0, "Pens 3\u20132"},
        {"basketball shows its period", live(30, "Q3", {}, "basketball"), 0, "Q3"},
        {"basketball with a minute, uncapped", live(130, {}, {}, "basketball"), 0, "130'"},
        {"basketball with neither", live({}, {}, {}, "basketball"), 0, std::nullopt},
        {"half time, any sport", withStatus(live({}, {}, {}, "hockey"), Status::halftime), 0, "HT"},
        {"final", withStatus(live(90), Status::final), 0, std::nullopt},
        {"postponed", withStatus(live(90), Status::postponed), 0, std::nullopt},
        {"scheduled", withStatus(live(90), Status::scheduled), 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.game.clock(minutesAfterKickoff(c.at)), c.clock) << c.name;
}

TEST(ScoreGame, TellsItsPhaseAndEstimatesAClockTheServiceHasNotStarted) {
    struct Case {
        std::string sport;
        double at; // seconds after kick-off
        Phase phase;
        std::optional<std::string> estimate;
    };
    // A scheduled game counts as underway from its start second up to a limit for its sport, 9900
    // s for soccer and 11700 s for hockey, both inclusive. After that nothing is known about it.
    // Only the soccer rows get a clock, with the same pause as above: 47 minutes in still shows
    // 45'.
    const Case cases[] = {
        {"soccer", -1, Phase::upcoming, std::nullopt},
        {"soccer", 0, Phase::underway, "1'"},
        {"soccer", 47 * 60, Phase::underway, "45'"},
        {"soccer", 61 * 60, Phase::underway, "46'"},
        {"soccer", 9900, Phase::underway, "90+'"},
        {"soccer", 9901, Phase::unknown, std::nullopt},
        {"hockey", 11700, Phase::underway, std::nullopt},
        {"hockey", 11701, Phase::unknown, std::nullopt},
        {"basketball", 600, Phase::underway, std::nullopt},
    };
    for (const auto& c : cases) {
        auto g = game("g", Status::scheduled, kickoff);
        g.sport = c.sport;
        const core::Date at{kickoff + c.at};
        EXPECT_EQ(g.phase(at), c.phase) << c.sport << " " << c.at;
        EXPECT_EQ(g.estimatedClock(at), c.estimate) << c.sport << " " << c.at;
    }
    // The estimate fills in for a service that has not started the game. Any other status is its
    // own report, so there is none.
    for (const auto status : {Status::live, Status::halftime, Status::final, Status::postponed}) {
        const auto g = withStatus(game("g", Status::scheduled, kickoff), status);
        EXPECT_EQ(g.estimatedClock(minutesAfterKickoff(10)), std::nullopt);
    }
    // A reported half time wins over the start time, even 100 minutes before kick-off.
    EXPECT_EQ(withStatus(game(), Status::halftime).phase(minutesAfterKickoff(-100)), Phase::halftime);
}

TEST(ScoreGame, CountsTheAgeOfItsDataAndSortsItsEvents) {
    auto g = game();
    EXPECT_EQ(g.ageMinutes(core::Date{kickoff}), std::nullopt);
    g.fetchedAt = kickoff;
    // Whole minutes, rounded down: 119 s is 1. A fetch time in the future gives 0, not a negative
    // age.
    EXPECT_EQ(g.ageMinutes(core::Date{kickoff + 119}), 1);
    EXPECT_EQ(g.ageMinutes(core::Date{kickoff - 600}), 0);
    // An event list that was never set reads as empty.
    EXPECT_TRUE(g.goals().empty());
    g.events = std::vector{test::goal("home", "Ada", 3), test::card("yellow", "away", "Bo", 9),
                           test::goal("away", "Cy", 20)};
    // Each kind keeps the order it had in the event list.
    EXPECT_EQ(g.goals(), (std::vector{test::goal("home", "Ada", 3), test::goal("away", "Cy", 20)}));
    EXPECT_EQ(g.cards(), std::vector{test::card("yellow", "away", "Bo", 9)});
}

// Times and minutes far off the scale give a clock, never an overflow.
TEST(ScoreGame, AbsurdTimesAndMinutesStillGiveAClock) {
    auto g = game("g", Status::live, kickoff);
    // The age is capped at 2^62 minutes, and the reported minute is 2^62 as well. Their plain sum,
    // 2^63, no longer fits in an int64_t, so the clock has to limit them before it adds.
    g.minute = std::int64_t{1} << 62;
    // Converting a double this large to an integer is undefined in C++, so the range has to be
    // checked before the conversion.
    g.fetchedAt = -1e300;
    EXPECT_EQ(g.clock(core::Date{kickoff}), "90+'");
    EXPECT_EQ(g.ageMinutes(core::Date{kickoff}), std::int64_t{1} << 62);
    g.minute.reset();
    // Without a minute the clock falls back to the start time, where a start absurdly far ahead
    // reads as before kick-off and one far behind as late in the game.
    g.start = 1e300;
    EXPECT_EQ(g.clock(core::Date{kickoff}), "1'");
    g.start = -1e300;
    EXPECT_EQ(g.clock(core::Date{kickoff}), "90+'");
    g.status = Status::scheduled;
    // A start that far back is past the limit for being underway.
    EXPECT_EQ(g.phase(core::Date{kickoff}), Phase::unknown);
    EXPECT_EQ(g.estimatedClock(core::Date{kickoff}), std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
