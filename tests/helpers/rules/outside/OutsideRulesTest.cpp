/*
 * Drives three rules, for a lost network, for the weather and for people in distant time zones,
 * with a hand-set clock and snapshot. A test puts options and a snapshot on a RuleFixture, calls
 * pass with a moment of 18 December 2026 and reads the alerts that come back. Passes on one
 * fixture build on each other: what was seen or told earlier decides what a later pass gives, so
 * their order is part of the test. Where an earlier alert would get in the way, a new fixture
 * starts afresh.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/outside/OfflineRule.hpp"
#include "helpers/rules/outside/TimeZonesRule.hpp"
#include "helpers/rules/outside/WeatherRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

TEST(OfflineRule, AnnouncesEachOutageOnceAfterTwentySecondsAndTheReturnWhenAsked) {
    RuleFixture offline(std::make_unique<OfflineRule>());
    offline.options = {{"back", "true"}};
    offline.snapshot.networkUp = false;
    // The first pass without a network starts the outage. At 19 seconds it is still short of the
    // twenty that count.
    EXPECT_TRUE(offline.pass(clock(9, 0, 0)).empty());
    EXPECT_TRUE(offline.pass(clock(9, 0, 19)).empty()) << "a blip";
    // This return also ends the short outage, so the next one counts its seconds from 9:01:00 and
    // not from 9:00:00.
    offline.snapshot.networkUp = true;
    EXPECT_TRUE(offline.pass(clock(9, 0, 20)).empty()) << "no return after an outage never announced";

    offline.snapshot.networkUp = false;
    EXPECT_TRUE(offline.pass(clock(9, 1, 0)).empty());
    const auto down = offline.pass(clock(9, 1, 25));
    // The key holds the second in which the outage was first seen, not that of the alert:
    // 1797584460 is 9:01:00 UTC, while the alert comes at 9:01:25. A key made from the time of the
    // pass would change during one outage.
    EXPECT_EQ(keysOf(down), std::vector<std::string>{"offline-1797584460"});
    EXPECT_TRUE(offline.pass(clock(9, 5, 0)).empty()) << "once per outage";

    offline.snapshot.networkUp = true;
    const auto back = offline.pass(clock(9, 6, 0));
    // A failed ASSERT leaves the test at once, so the indexing below does not reach into an empty
    // vector.
    ASSERT_EQ(back.size(), 1U);
    EXPECT_EQ(back[0].urgency, Urgency::low);
    EXPECT_EQ(back[0].card.title, "You're back online");
    ASSERT_EQ(back[0].card.actions.size(), 1U);
    EXPECT_EQ(back[0].card.actions[0].id, "dismiss");
    EXPECT_EQ(back[0].validUntil.since(back[0].createdAt), 120);
    EXPECT_EQ(back[0].lineKey, "helper.offline.back");

    offline.options = {{"back", "false"}};
    offline.snapshot.networkUp = false;
    EXPECT_TRUE(offline.pass(clock(10, 0, 0)).empty());
    EXPECT_EQ(offline.pass(clock(10, 0, 30)).size(), 1U) << "the next outage is announced again";
    // This outage was announced, so it is the option alone that keeps the return silent.
    offline.snapshot.networkUp = true;
    EXPECT_TRUE(offline.pass(clock(10, 1, 0)).empty()) << "the return is not asked for";
}

signals::WeatherSummary weatherAt(core::Date fetched, double rain, double high, double low) {
    return {.rainChanceNext3h = rain, .highC = high, .lowC = low, .fetchedAt = fetched,
            .attributionURL = "https://weather.example.org/legal"};
}

TEST(WeatherRule, WarnsInEachChosenWindowWhenTheWeatherCallsForIt) {
    const struct {
        const char* name;
        double rain, high, low;
        const char* units;
        // The expected card body; a row without one expects no alert.
        std::optional<std::string> detail;
    } cases[] = {
        {"rain beats heat", 0.51, 35, 10, "\u00B0C", "51% chance in the next 3 hours"},
        {"half a chance is not likely", 0.5, 20, 10, "\u00B0C", std::nullopt},
        {"just below hot", 0, 31.9, 10, "\u00B0C", std::nullopt},
        {"hot", 0, 32, 10, "\u00B0C", "Up to 32\u00B0C"},
        {"hot in Fahrenheit", 0, 32, 10, "\u00B0F", "Up to 90\u00B0F"},
        {"freezing", 0, 5, 0, "\u00B0C", "Down to 0\u00B0C"},
        {"freezing in Fahrenheit", 0, 5, 0, "\u00B0F", "Down to 32\u00B0F"},
        {"automatic in English is Fahrenheit", 0, 5, 0, "Automatic", "Down to 32\u00B0F"},
    };
    // A fixture per row, because one alert would use up the 7:00 time for the rows after it. The
    // limits apply to the unrounded Celsius values: 31.9 would show as 32 yet gives nothing, and
    // 32 becomes 89.6 and shows as 90 in Fahrenheit.
    for (const auto& c : cases) {
        RuleFixture weather(std::make_unique<WeatherRule>());
        weather.options = {{"at", "7:00, 17:30"}, {"units", c.units}};
        weather.snapshot.weather = weatherAt(clock(6, 0), c.rain, c.high, c.low);
        const auto alerts = weather.pass(clock(7, 10));
        ASSERT_EQ(alerts.size(), c.detail ? 1U : 0U) << c.name;
        if (!c.detail) continue;
        EXPECT_EQ(alerts[0].card.body, *c.detail) << c.name;
        // The key repeats the time as the option writes it, without a leading zero.
        EXPECT_EQ(alerts[0].dedupeKey, "weather-2026-12-18-7:00") << c.name;
        EXPECT_EQ(alerts[0].card.attribution, "https://weather.example.org/legal") << c.name;
        EXPECT_TRUE(alerts[0].params.contains("kind")) << c.name;
    }
}

// A window still holds 89 minutes after its time (17:30 to 18:59) and is over after 90 (7:00 to
// 8:30).
TEST(WeatherRule, EachTimeGivesOneWarningADayInsideItsWindowFromFreshWeather) {
    RuleFixture weather(std::make_unique<WeatherRule>());
    weather.options = {{"at", "7:00, 17:30"}, {"units", "\u00B0C"}};
    weather.snapshot.weather = weatherAt(clock(6, 59), 0.9, 10, 5);
    EXPECT_TRUE(weather.pass(clock(6, 59)).empty()) << "before the window";
    EXPECT_EQ(weather.pass(clock(7, 0)).size(), 1U);
    EXPECT_TRUE(weather.pass(clock(7, 30)).empty()) << "once per time and day";
    // Fetched half an hour before the pass, so old weather is not what keeps it silent.
    weather.snapshot.weather = weatherAt(clock(8, 0), 0.9, 10, 5);
    EXPECT_TRUE(weather.pass(clock(8, 30)).empty()) << "past both windows";
    weather.snapshot.weather = weatherAt(clock(17, 0), 0.1, 10, 5);
    EXPECT_TRUE(weather.pass(clock(17, 30)).empty()) << "no warning: the time is not used up";
    weather.snapshot.weather = weatherAt(clock(17, 40), 0.9, 10, 5);
    EXPECT_EQ(keysOf(weather.pass(clock(18, 59))), std::vector<std::string>{"weather-2026-12-18-17:30"});
    // The next day has a 7:00 of its own, so the age of the weather is what stops this warning.
    weather.snapshot.weather = weatherAt(clock(4, 0, 0, 1), 0.9, 10, 5);
    EXPECT_TRUE(weather.pass(clock(7, 0, 0, 1)).empty()) << "three hours old";

    RuleFixture metric(std::make_unique<WeatherRule>());
    metric.options = {{"at", "7:00"}, {"units", "Automatic"}};
    metric.snapshot.weather = weatherAt(clock(6, 0), 0, 33, 10);
    // The locale is changed on a context built by hand, and the rule is called directly with it.
    // Automatic then means Celsius, where the English row above got Fahrenheit.
    HelperContext british = metric.context(clock(7, 0));
    british.locale = "en_GB";
    EXPECT_EQ(metric.rule->evaluate(british).at(0).card.body, "Up to 33\u00B0C");
}

TEST(TimeZonesRule, NamesTheFirstPersonItIsLateForWhenACallAppComesForward) {
    RuleFixture tz(std::make_unique<TimeZonesRule>());
    tz.options = {{"people", "Ann|Europe/London|x, Bo|Nowhere/City, Sam|Europe/London, Kim|Asia/Tokyo, Lee|Asia/Seoul"}};
    tz.snapshot.frontAppDesktopId = "us.zoom.Zoom";
    // At 15:00 UTC it is midnight in Tokyo and in Seoul, and mid-afternoon in London. Sam is
    // passed over for the hour, and Kim comes before Lee in the list.
    const auto alerts = tz.pass(clock(15, 0));
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].params.at("name"), "Kim") << "three pieces and unknown zones are skipped";
    EXPECT_NE(alerts[0].params.at("localTime").find("12:00"), std::string::npos) << alerts[0].params.at("localTime");
    // The number is the Unix time divided by 600, so the key changes every ten minutes: 1797606000
    // / 600 = 2996010. The return at 15:12 falls into the next such step.
    EXPECT_EQ(alerts[0].dedupeKey, "tz-Kim-2996010");
    EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 300);

    EXPECT_TRUE(tz.pass(clock(15, 1)).empty()) << "the same app still in front";
    tz.snapshot.frontAppDesktopId = "org.gnome.Nautilus";
    EXPECT_TRUE(tz.pass(clock(15, 2)).empty()) << "not a call app";
    tz.snapshot.frontAppDesktopId = "us.zoom.Zoom";
    EXPECT_EQ(tz.pass(clock(15, 12)).size(), 1U) << "back to the call app";
    tz.snapshot.frontAppDesktopId.reset();
    EXPECT_TRUE(tz.pass(clock(15, 13)).empty());
    tz.options = {{"people", "Sam|Europe/London"}};
    tz.snapshot.frontAppDesktopId = "discord";
    EXPECT_TRUE(tz.pass(clock(15, 14)).empty()) << "15:14 in London is a fine time";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
