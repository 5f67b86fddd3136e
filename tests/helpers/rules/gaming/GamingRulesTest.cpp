/*
 * Checks the gaming rules, each through a RuleFixture whose snapshot, options and state stand in
 * for the desktop while pass supplies the time. Most tests step one rule through a sequence of
 * passes, because what they check is memory: when a session began, when the last warning came,
 * which probes are still held. Passes therefore depend on those before them, and table tests build
 * a new fixture per case to keep cases apart.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/gaming/HotGameRule.hpp"
#include "helpers/rules/gaming/LagRule.hpp"
#include "helpers/rules/gaming/LimitRule.hpp"
#include "helpers/rules/gaming/NightRule.hpp"
#include "helpers/rules/gaming/PadRule.hpp"
#include "helpers/rules/gaming/SessionRule.hpp"
#include "helpers/rules/gaming/SquadRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

// A session begins at the first pass that sees full screen, here 20:00, so 20:59:59 is one second
// short and 21:00 reaches the hour.
TEST(SessionRule, NoticesALongSessionOnceAndStartsOverAfterLeavingFullScreen) {
    RuleFixture session(std::make_unique<SessionRule>());
    session.options = {{"after", "1 h"}, {"repeat", "false"}, {"count", "Any full-screen app"}};
    session.snapshot.fullScreen = true;
    EXPECT_TRUE(session.pass(clock(20, 0)).empty());
    EXPECT_TRUE(session.pass(clock(20, 59, 59)).empty());
    const auto hour = session.pass(clock(21, 0));
    // The first number is the session's start, 20:00 UTC on 2026-12-18, in seconds since 1970.
    EXPECT_EQ(keysOf(hour), std::vector<std::string>{"session-1797624000-60"});
    EXPECT_TRUE(session.pass(clock(22, 0)).empty()) << "no repeat";
    session.snapshot.fullScreen = false;
    EXPECT_TRUE(session.pass(clock(22, 1)).empty());
    // Counting restarts at this pass, so the hour is reached at 23:02.
    session.snapshot.fullScreen = true;
    EXPECT_TRUE(session.pass(clock(22, 2)).empty()) << "a new session";
    EXPECT_EQ(session.pass(clock(23, 2)).size(), 1U);

    // Full screen stays on from here; only the front app decides whether the time counts.
    session.options = {{"after", "1 h"}, {"repeat", "true"}, {"count", "Only games I pick"}, {"games", "supertux2"}};
    session.snapshot.frontAppDesktopId = "org.gnome.TextEditor";
    EXPECT_TRUE(session.pass(clock(23, 3)).empty()) << "not a game: the session ends";
    session.snapshot.frontAppDesktopId = "supertux2";
    EXPECT_TRUE(session.pass(clock(23, 4)).empty());
    // The fourth argument of clock adds days, so this is 00:04 on the next day, one hour after the
    // session began at 23:04. Midnight does not break the session.
    EXPECT_EQ(session.pass(clock(0, 4, 0, 1)).size(), 1U);
    EXPECT_TRUE(session.pass(clock(0, 30, 0, 1)).empty());
    EXPECT_EQ(session.pass(clock(1, 4, 0, 1)).size(), 1U) << "repeat after another hour";
}

TEST(LimitRule, WarnsWhenTodaysGameTimePassesTheLimit) {
    RuleFixture limit(std::make_unique<LimitRule>());
    limit.options = {{"games", "supertux2, 0ad"}, {"limit", "2 h"}, {"repeat", "true"}};
    // The listed games add up to 3600 + 3500 = 7100 seconds, just under the 7200 of the limit.
    // Firefox is not listed, so its 9000 seconds do not count.
    limit.state.fullScreenSecondsToday = {{"supertux2", 3600}, {"0ad", 3500}, {"firefox", 9000}};
    EXPECT_TRUE(limit.pass(clock(20, 0)).empty());
    // Now 3600 + 3660 = 7260 seconds, which is the 121 minutes reported below.
    limit.state.fullScreenSecondsToday["0ad"] = 3660;
    const auto warned = limit.pass(clock(20, 1));
    ASSERT_EQ(keysOf(warned), std::vector<std::string>{"limit-2026-12-18-8"});
    EXPECT_EQ(warned[0].params, (TextMap{{"limit", "2 h"}, {"minutes", "121"}}));
    // The played time no longer changes, so the repeat depends on the time since the warning at
    // 20:01: 14 min 59 s is too early, 15 minutes is enough.
    EXPECT_TRUE(limit.pass(clock(20, 15, 59)).empty());
    EXPECT_EQ(limit.pass(clock(20, 16)).size(), 1U) << "repeat after a quarter hour";
    limit.options["repeat"] = "false";
    EXPECT_TRUE(limit.pass(clock(21, 0)).empty());
    // The stored seconds are still the same 7260; the new date alone allows another warning.
    EXPECT_EQ(limit.pass(clock(9, 0, 0, 1)).size(), 1U) << "a new day starts over";
    limit.options["games"] = "";
    EXPECT_TRUE(limit.pass(clock(9, 0, 0, 2)).empty()) << "no games chosen";
}

TEST(NightRule, SpeaksOncePerCalendarDayWhilePlayingAtNight) {
    // With "22:30", the pass at 1:00 speaks again because midnight began a new calendar day,
    // though it is the same night. With "1:00", the night starts only after midnight, so 0:59 is
    // too early. In both cases 6:00 falls on a day without a warning and stays silent, since the
    // night is over by then.
    const struct {
        const char* at;
        std::vector<std::pair<core::Date, bool>> passes;
    } cases[] = {
        {"22:30", {{clock(22, 29), false}, {clock(22, 30), true}, {clock(23, 0), false}, {clock(1, 0, 0, 1), true},
                   {clock(6, 0, 0, 2), false}}},
        {"1:00", {{clock(0, 59), false}, {clock(1, 0), true}, {clock(5, 59), false}, {clock(6, 0, 0, 1), false}}},
    };
    for (const auto& c : cases) {
        RuleFixture night(std::make_unique<NightRule>());
        night.options = {{"at", c.at}};
        night.snapshot.fullScreen = true;
        for (const auto& [now, fires] : c.passes) EXPECT_EQ(night.pass(now).size(), fires ? 1U : 0U) << c.at;
    }
}

TEST(PadRule, WarnsOncePerDischargeCycle) {
    RuleFixture pad(std::make_unique<PadRule>());
    pad.options = {{"below", "20%"}};
    // The limit is inclusive: 20 warns at "20%", 21 does not.
    pad.snapshot.controllers = {{.id = "pad-1", .battery = 20}, {.id = "pad-2", .battery = 21}};
    const auto first = pad.pass(clock(20, 0));
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].params.at("level"), "20");
    EXPECT_TRUE(pad.pass(clock(20, 1)).empty());
    // Charging ends the cycle, which lets the same pad warn again later under another key.
    pad.snapshot.controllers[0].charging = true;
    EXPECT_TRUE(pad.pass(clock(20, 2)).empty());
    // Replacing the whole entry also drops the charging flag set above.
    pad.snapshot.controllers[0] = {.id = "pad-1", .battery = 15};
    const auto again = pad.pass(clock(21, 0));
    ASSERT_EQ(again.size(), 1U);
    EXPECT_NE(again[0].dedupeKey, first[0].dedupeKey) << "a new cycle";
}

TEST(LagRule, WarnsWhenTheMiddleOfThreeProbesIsSlow) {
    const auto probe = [](std::optional<double> ms) { return signals::SignalEvent{signals::event::Latency{ms}}; };
    // An empty probe ranks as slower than any number. So 40, 300 and empty have 300 in the middle,
    // while two empty probes put an empty one there, shown as "over 5000". The middle of 40, 300
    // and 100 is 100, below the 150 allowed, and two probes are too few to judge.
    const struct {
        std::vector<std::optional<double>> probes;
        std::optional<std::string> ms;
    } cases[] = {
        {{40, 300, std::nullopt}, "300"},
        {{std::nullopt, std::nullopt, 40}, "over 5000"},
        {{40, 300, 100}, std::nullopt},
        {{400, 300}, std::nullopt},
    };
    for (const auto& c : cases) {
        RuleFixture lag(std::make_unique<LagRule>());
        lag.options = {{"slow", "150 ms"}};
        lag.snapshot.fullScreen = true;
        std::vector<signals::SignalEvent> events;
        for (const auto& ms : c.probes) events.push_back(probe(ms));
        const auto alerts = lag.pass(clock(20, 0), events);
        ASSERT_EQ(alerts.size(), c.ms ? 1U : 0U);
        if (c.ms) {
            EXPECT_EQ(alerts[0].params.at("ms"), *c.ms);
        }
    }
    RuleFixture lag(std::make_unique<LagRule>());
    lag.options = {{"slow", "150 ms"}};
    lag.snapshot.fullScreen = true;
    EXPECT_EQ(lag.pass(clock(20, 0), {probe(500), probe(500), probe(500)}).size(), 1U);
    EXPECT_TRUE(lag.pass(clock(20, 1), {probe(500), probe(500), probe(500)}).empty()) << "a quiet quarter hour";
    // No probe arrives in this pass; the three from 20:01 were kept and are judged now. This
    // warning uses them up, so the two at 20:40 need the third at 20:41.
    EXPECT_EQ(lag.pass(clock(20, 16), {}).size(), 1U) << "the probes of the quiet time still count";
    EXPECT_TRUE(lag.pass(clock(20, 40), {probe(500), probe(500)}).empty()) << "three new probes after a warning";
    EXPECT_EQ(lag.pass(clock(20, 41), {probe(500)}).size(), 1U);
}

TEST(HotGameRule, WarnsAfterTwoHotMinutesOnALaptopAtMostHourly) {
    RuleFixture hot(std::make_unique<HotGameRule>());
    hot.snapshot.fullScreen = true;
    hot.snapshot.thermal = signals::ThermalLevel::serious;
    EXPECT_TRUE(hot.pass(clock(20, 0)).empty());
    EXPECT_TRUE(hot.pass(clock(20, 5)).empty()) << "a desktop";
    // Heat seen before there was a battery does not count. The two minutes start at 20:06, so
    // 20:08 is the first warning and 21:08 the next.
    hot.snapshot.power.hasBattery = true;
    EXPECT_TRUE(hot.pass(clock(20, 6)).empty());
    EXPECT_TRUE(hot.pass(clock(20, 7, 59)).empty());
    EXPECT_EQ(hot.pass(clock(20, 8)).size(), 1U);
    EXPECT_TRUE(hot.pass(clock(21, 7)).empty());
    EXPECT_EQ(hot.pass(clock(21, 8)).size(), 1U);
}

TEST(SquadRule, AnnouncesAcceptedGetTogethersOnce) {
    RuleFixture squad(std::make_unique<SquadRule>());
    squad.options = {{"keywords", "squad"}, {"before", "15 min"}};
    // The keyword matches a whole word and ignores case, so "Squad night" counts and "Squadron
    // drill" does not. A declined event is left out even when its title matches.
    squad.snapshot.events = {{.id = "no", .title = "Squad night", .start = clock(20, 10), .declined = true},
                             {.id = "yes", .title = "Squad night", .start = clock(20, 10)},
                             {.id = "word", .title = "Squadron drill", .start = clock(20, 10)}};
    const auto alerts = squad.pass(clock(20, 0));
    ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"squad-yes"});
    // The minutes are those left until the start, not the 15 of the lead time.
    EXPECT_EQ(alerts[0].params.at("minutes"), "10");
    EXPECT_EQ(alerts[0].validUntil, clock(20, 10));
    EXPECT_TRUE(squad.pass(clock(20, 1)).empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
