/*
 * Checks when the battery and heat rules warn, by playing a series of power, load or heat states
 * through RuleFixture at chosen times. What the rules remember between passes carries the tests:
 * the battery rule keeps a discharge cycle that ends with the charger, and the heat rule keeps the
 * start of the busy or hot stretch and the time of its last alert. Each table of steps must
 * therefore run in order on one fixture, while separate cases get a new one.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/device/BatteryRule.hpp"
#include "helpers/rules/device/HotRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

signals::PowerState onBattery(int level, std::optional<int> minutesLeft = {}) {
    return {.hasBattery = true, .onBattery = true, .level = level, .minutesLeft = minutesLeft};
}

signals::PowerState plugged(int level) {
    return {.hasBattery = true, .onBattery = false, .level = level, .charging = true};
}

// The text after "batt-first-" or "batt-5-": the discharge cycle.
std::string cycleOf(const HelperAlert& alert) {
    // The prefixes differ in length, so the cycle is cut from the end, where it takes 36
    // characters. A shorter key would make the subtraction wrap round and substr throw
    // std::out_of_range.
    return alert.dedupeKey.substr(alert.dedupeKey.size() - 36);
}

// The eight steps are one minute apart. 20% gives the first warning and 4% the urgent one, 19% and
// 3% repeat neither, and the charger at 3% closes the cycle, so the second fall to 20% warns again
// under a new one.
TEST(BatteryRule, WarnsOnceAtTheLevelAndOnceAtFivePercentInEachCycle) {
    RuleFixture batt(std::make_unique<BatteryRule>());
    batt.options = {{"first", "20%"}, {"second", "true"}};
    const struct {
        signals::PowerState power;
        std::vector<std::string> prefixes; // of the keys given
    } steps[] = {
        {onBattery(25), {}}, {onBattery(20, 41), {"batt-first-"}},
        {onBattery(19), {}}, {onBattery(4), {"batt-5-"}},
        {onBattery(3), {}},  {plugged(3), {}},
        {onBattery(60), {}}, {onBattery(20), {"batt-first-"}},
    };
    std::vector<HelperAlert> given;
    double seconds = 0;
    for (const auto& step : steps) {
        batt.snapshot.power = step.power;
        const auto alerts = batt.pass(at(seconds += 60));
        ASSERT_EQ(alerts.size(), step.prefixes.size()) << step.power.level;
        for (std::size_t i = 0; i < alerts.size(); ++i)
            EXPECT_TRUE(alerts[i].dedupeKey.starts_with(step.prefixes[i])) << alerts[i].dedupeKey;
        given.insert(given.end(), alerts.begin(), alerts.end());
    }
    ASSERT_EQ(given.size(), 3U);
    EXPECT_EQ(cycleOf(given[0]), cycleOf(given[1])) << "one cycle until the charger comes";
    EXPECT_NE(cycleOf(given[1]), cycleOf(given[2])) << "a cycle that warned is over once plugged in";
    EXPECT_EQ(cycleOf(given[0]).size(), 36U);

    const HelperAlert& first = given[0];
    EXPECT_EQ(first.urgency, Urgency::normal);
    EXPECT_EQ(first.lineKey, "helper.batt");
    EXPECT_EQ(first.params, (TextMap{{"level", "20"}, {"minutes", "41"}}));
    EXPECT_EQ(first.card.title, "Battery at 20%");
    EXPECT_EQ(first.card.body, "About 41 min left. Time to find the charger.");
    EXPECT_EQ(first.validUntil.since(first.createdAt), 1800);

    const HelperAlert& last = given[1];
    EXPECT_EQ(last.urgency, Urgency::urgent);
    EXPECT_EQ(last.lineKey, "helper.batt.urgent");
    EXPECT_EQ(last.params, (TextMap{{"level", "4"}})) << "no time is made up when the power service gives none";
    EXPECT_EQ(last.card.title, "Battery at 4%");
    EXPECT_EQ(last.card.body, "Time to find the charger.");
}

// At 4% both warnings are due, and the urgent one stands for both: 3% a minute later brings no
// late first warning. With the second warning off, the same 4% gives the ordinary one.
TEST(BatteryRule, AFallStraightToFivePercentGivesOnlyTheUrgentWarning) {
    RuleFixture batt(std::make_unique<BatteryRule>());
    batt.options = {{"first", "20%"}, {"second", "true"}};
    batt.snapshot.power = onBattery(4);
    const auto alerts = batt.pass(at());
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].urgency, Urgency::urgent);
    batt.snapshot.power = onBattery(3);
    EXPECT_TRUE(batt.pass(at(60)).empty());

    RuleFixture once(std::make_unique<BatteryRule>());
    once.options = {{"first", "20%"}, {"second", "false"}};
    once.snapshot.power = onBattery(4);
    const auto plain = once.pass(at());
    ASSERT_EQ(plain.size(), 1U) << "without the second warning the first one comes";
    EXPECT_TRUE(plain[0].dedupeKey.starts_with("batt-first-"));
    EXPECT_EQ(plain[0].urgency, Urgency::normal);
}

// A level is read with or without the percent sign, and 20.9 warns at 20 but not at 21. Empty or
// wordy text acts as 0, so only a flat battery warns, and inf never warns, not even at 0.
TEST(BatteryRule, ReadsTheLevelOptionAndStaysQuietWithoutADischarge) {
    const struct {
        std::string first;
        int quietAt;
        int firesAt; // -1: never
    } cases[] = {
        {"20%", 21, 20}, {"20", 21, 20}, {"20.9", 21, 20}, {"15.0%", 16, 15},
        {"", 1, 0},      {"lots", 1, 0}, {"inf", 0, -1},
    };
    for (const auto& c : cases) {
        RuleFixture batt(std::make_unique<BatteryRule>());
        batt.options = {{"first", c.first}, {"second", "false"}};
        batt.snapshot.power = onBattery(c.quietAt);
        EXPECT_TRUE(batt.pass(at()).empty()) << c.first;
        if (c.firesAt < 0) continue;
        batt.snapshot.power = onBattery(c.firesAt);
        EXPECT_EQ(batt.pass(at(60)).size(), 1U) << c.first;
    }

    RuleFixture batt(std::make_unique<BatteryRule>());
    batt.options = {{"first", "20%"}, {"second", "true"}};
    // 2% is under both levels, so the missing battery here, and the charging flag below, are what
    // keeps the rule quiet.
    batt.snapshot.power = {.hasBattery = false, .onBattery = true, .level = 2};
    EXPECT_TRUE(batt.pass(at()).empty()) << "no battery";
    batt.snapshot.power = {.hasBattery = true, .onBattery = true, .level = 2, .charging = true};
    EXPECT_TRUE(batt.pass(at(5)).empty()) << "charging";
}

// Two waits run side by side: the load at or above the level for the chosen 10 minutes, and
// serious or critical heat for two. A pass that breaks a condition starts its wait again: after
// the dip at 300 s the load counts from 305 s, so 600 s is too soon and 905 s is due. The minutes
// given are whole ones, 150 s reading as 2, and the stretch goes on counting after an alert, so
// the one an hour after 600 s says 70.
TEST(HotRule, WaitsForTheBusyTimeOrTwoMinutesOfHeatThenKeepsQuietAnHour) {
    const double hour = 3600;
    struct Step {
        double at;
        std::optional<double> load;
        signals::ThermalLevel thermal;
        std::optional<TextMap> params; // of the one alert; none: no alert
    };
    using signals::ThermalLevel;
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"busy for the whole wait",
         {{0, 85, ThermalLevel::nominal, {}},
          {599, 85, ThermalLevel::nominal, {}},
          {600, 84.5, ThermalLevel::nominal, TextMap{{"cpu", "85"}, {"minutes", "10"}}},
          {605, 90, ThermalLevel::nominal, {}}}},
        {"one pass below the level starts the wait again",
         {{0, 85, ThermalLevel::nominal, {}},
          {300, 50, ThermalLevel::nominal, {}},
          {305, 80, ThermalLevel::nominal, {}},
          {600, 80, ThermalLevel::nominal, {}},
          {905, 80, ThermalLevel::nominal, TextMap{{"cpu", "80"}, {"minutes", "10"}}}}},
        {"hot for two minutes",
         {{0, 42.5, ThermalLevel::serious, {}},
          {119, 42.5, ThermalLevel::critical, {}},
          {120, 42.5, ThermalLevel::serious, TextMap{{"cpu", "43"}, {"minutes", "2"}}}}},
        {"hot without a load names the level",
         {{0, {}, ThermalLevel::serious, {}},
          {150, {}, ThermalLevel::serious, TextMap{{"cpu", "80"}, {"minutes", "2"}}}}},
        {"cooling down starts the heat again",
         {{0, {}, ThermalLevel::serious, {}},
          {60, {}, ThermalLevel::fair, {}},
          {130, {}, ThermalLevel::serious, {}}}},
        {"both due in one hour give one alert, the next an hour later",
         {{0, 95, ThermalLevel::serious, {}},
          {600, 95, ThermalLevel::serious, TextMap{{"cpu", "95"}, {"minutes", "10"}}},
          {600 + hour - 5, 95, ThermalLevel::serious, {}},
          {600 + hour, 95, ThermalLevel::serious, TextMap{{"cpu", "95"}, {"minutes", "70"}}}}},
    };
    for (const auto& c : cases) {
        RuleFixture hot(std::make_unique<HotRule>());
        hot.options = {{"level", "80%"}, {"after", "10 min"}};
        for (const Step& step : c.steps) {
            hot.snapshot.cpuLoad = step.load;
            hot.snapshot.thermal = step.thermal;
            const auto alerts = hot.pass(at(step.at));
            ASSERT_EQ(alerts.size(), step.params ? 1U : 0U) << c.name << " at " << step.at;
            if (!step.params) continue;
            EXPECT_EQ(alerts[0].params, *step.params) << c.name;
            // The key holds the whole hours since 1970, so its number changes on the hour in UTC,
            // not an hour after the last alert.
            EXPECT_EQ(alerts[0].dedupeKey,
                      "hot-" + std::to_string(static_cast<long long>(at(step.at).secondsSince1970 / hour)));
            EXPECT_EQ(alerts[0].card.body,
                      (*step.params).at("cpu") + "% busy for " + (*step.params).at("minutes") + " min.");
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
