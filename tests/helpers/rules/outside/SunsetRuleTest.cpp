/*
 * Checks the sunset calculation by itself and then the rule that announces it. The Solar tests
 * compare with fixed times and with places where the sun does not set. The rule tests take their
 * sunset from Solar::sunset and place passes some seconds before or after it, so they check the
 * timing around the sunset and rely on the Solar tests for the sunset itself. SunsetScene joins a
 * fixture in London with that sunset, and a new scene is made wherever an earlier alert would
 * silence the next.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/outside/Solar.hpp"
#include "helpers/rules/outside/SunsetRule.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

// The parts must form a real date, because the result is dereferenced without a check.
core::Date utcTime(int year, int month, int day, int hour, int minute, int second) {
    return *utc().date(year, month, day, hour, minute, second);
}

TEST(Solar, SunsetForKnownPlacesAndDates) {
    const auto newYork = core::Calendar::inTimeZone("America/New_York");
    const auto auckland = core::Calendar::inTimeZone("Pacific/Auckland");
    const auto samoa = core::Calendar::inTimeZone("Pacific/Apia");
    // The calendars are dereferenced below, so a zone that cannot be found must end the test here.
    ASSERT_TRUE(newYork && auckland && samoa);
    const struct {
        const char* name;
        core::Date day;
        double latitude;
        double longitude;
        // A reference, so the calendar it names has to outlive the table.
        const core::Calendar& calendar;
        core::Date sunset;
    } cases[] = {
        {"London, midsummer", utcTime(2025, 6, 21, 12, 0, 0), 51.5, 0, utc(), utcTime(2025, 6, 21, 20, 20, 53)},
        {"London, midwinter", utcTime(2025, 12, 21, 0, 0, 0), 51.5, 0, utc(), utcTime(2025, 12, 21, 15, 52, 53)},
        // West of Greenwich the universal time of sunset falls on the next UTC day: 20:30 local.
        {"New York, midsummer", utcTime(2025, 6, 21, 16, 0, 0), 40.7, -74.0, *newYork,
         utcTime(2025, 6, 22, 0, 30, 33)},
        {"New York, late in the local day", utcTime(2025, 6, 22, 3, 59, 0), 40.7, -74.0, *newYork,
         utcTime(2025, 6, 22, 0, 30, 33)},
    };
    // The second New York row is 23:59 local time on 21 June, though already 22 June in UTC, and
    // must give the same sunset as the row before it: the calendar decides the day. The expected
    // times are whole seconds, hence the tolerance of half a second.
    for (const auto& c : cases) {
        const auto sunset = Solar::sunset(c.day, c.latitude, c.longitude, c.calendar);
        ASSERT_TRUE(sunset.has_value()) << c.name;
        EXPECT_NEAR(sunset->secondsSince1970, c.sunset.secondsSince1970, 0.5) << c.name;
    }

    // Just west and east of the date line the same instant is two different local days; each
    // place's sunset falls on its own day, in its evening.
    const core::Date instant = utcTime(2025, 1, 15, 0, 0, 0);
    // Pointers spare copies of the calendars, which live until the test ends. Both places use
    // latitude -14, so only the longitude and the zone differ.
    for (const auto& [calendar, longitude] : {std::pair{&*auckland, 174.8}, std::pair{&*samoa, -171.8}}) {
        const auto sunset = Solar::sunset(instant, -14.0, longitude, *calendar);
        ASSERT_TRUE(sunset.has_value()) << calendar->timeZoneId();
        // Measured from local midnight, so the limits below read as 17:00 and 20:00 on the place's
        // own clock.
        const double intoDay = sunset->since(calendar->startOfDay(instant));
        EXPECT_GT(intoDay, 17 * 3600.0) << calendar->timeZoneId();
        EXPECT_LT(intoDay, 20 * 3600.0) << calendar->timeZoneId();
    }
}

// At 78.2 degrees the sun stays up or stays down around the solstices, and the result is then
// empty. The southern row has the same June date as the first with the latitude negated, which
// turns midnight sun into polar night.
TEST(Solar, NoSunsetInPolarDayOrNight) {
    EXPECT_FALSE(Solar::sunset(utcTime(2025, 6, 21, 12, 0, 0), 78.2, 15.6, utc())) << "midnight sun";
    EXPECT_FALSE(Solar::sunset(utcTime(2025, 12, 21, 12, 0, 0), 78.2, 15.6, utc())) << "polar night";
    EXPECT_FALSE(Solar::sunset(utcTime(2025, 6, 21, 12, 0, 0), -78.2, 15.6, utc())) << "southern winter";
    EXPECT_TRUE(Solar::sunset(utcTime(2025, 3, 20, 12, 0, 0), 78.2, 15.6, utc())) << "the equinox sets";
}

// A place whose sunset on 18 December 2026 the test finds first: London.
struct SunsetScene {
    RuleFixture rule{std::make_unique<SunsetRule>()};
    core::Date sunset;

    SunsetScene() {
        rule.snapshot.roughLocation = signals::RoughLocation{.latitude = 51.5, .longitude = 0};
        // London has a sunset on this day, so the result can be dereferenced.
        sunset = *Solar::sunset(clock(12, 0), 51.5, 0, utc());
    }
};

TEST(SunsetRule, SpeaksOnceInTheWindowBeforeSunset) {
    SunsetScene scene;
    scene.rule.options = {{"before", "20 min"}};
    // The window includes its first second: 20 minutes are 1200 seconds, and 1201 is too early.
    EXPECT_TRUE(scene.rule.pass(scene.sunset.adding(-1201)).empty()) << "before the window";
    const auto alerts = scene.rule.pass(scene.sunset.adding(-1200));
    ASSERT_EQ(alerts.size(), 1U);
    const HelperAlert& alert = alerts[0];
    const HelperContext context = scene.rule.context(scene.sunset);
    EXPECT_EQ(alert.dedupeKey, "sunset-2026-12-18");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The expected time comes from the context, so the test does not depend on how a
    // time is written.
    EXPECT_EQ(alert.params, (TextMap{{"minutes", "20"}, {"time", context.time(scene.sunset)}}));
    EXPECT_EQ(alert.card.title, "Sunset in 20 min");
    EXPECT_EQ(alert.card.body, "At " + context.time(scene.sunset) + ". Worth a look.");
    EXPECT_EQ(alert.urgency, Urgency::low);
    EXPECT_EQ(alert.lineKey, "helper.sunset");
    EXPECT_EQ(alert.validUntil, scene.sunset);
    EXPECT_TRUE(scene.rule.pass(scene.sunset.adding(-600)).empty()) << "once a day";

    const auto tomorrow = *Solar::sunset(clock(12, 0, 0, 1), 51.5, 0, utc());
    EXPECT_EQ(scene.rule.pass(tomorrow.adding(-60)).size(), 1U) << "and again the next day";
}

TEST(SunsetRule, ReadsTheMinutesAndWaitsForTheUser) {
    const struct {
        const char* name;
        std::string before;
        double leftAt;  // seconds before sunset
        std::string minutes; // of the alert; empty: none
    } cases[] = {
        {"45 with a unit", "45 min", 2700, "45"},
        {"beyond 45", "45 min", 2701, ""},
        {"a letter first reads as 20", "about 45", 1200, "20"},
        {"a letter first, beyond 20", "about 45", 1201, ""},
        {"never 0", "20 min", 25, "1"},
        {"rounded half away from zero", "20 min", 90, "2"},
        {"set already", "20 min", 0, ""},
    };
    // A new scene per row, since the rule speaks once a day. An option that does not begin with a
    // number counts as 20, so "about 45" speaks at 1200 seconds and not at 1201. The minutes told
    // are rounded but at least 1: 90 seconds are 1.5 and read 2, 25 seconds are 0.42 and read 1.
    for (const auto& c : cases) {
        SunsetScene scene;
        scene.rule.options = {{"before", c.before}};
        const auto alerts = scene.rule.pass(scene.sunset.adding(-c.leftAt));
        ASSERT_EQ(alerts.size(), c.minutes.empty() ? 0U : 1U) << c.name;
        if (!alerts.empty()) {
            EXPECT_EQ(alerts[0].params.at("minutes"), c.minutes) << c.name;
        }
    }

    SunsetScene away;
    away.rule.snapshot.idleSeconds = 120;
    // One pass a minute from 25 minutes down to 1 minute before sunset, with the user idle for 120
    // seconds at each.
    for (double left = 1500; left > 0; left -= 60)
        EXPECT_TRUE(away.rule.pass(away.sunset.adding(-left)).empty()) << "away all through the window";
    away.rule.snapshot.idleSeconds = 0;
    EXPECT_TRUE(away.rule.pass(away.sunset.adding(1)).empty()) << "back after sunset";

    SunsetScene late;
    late.rule.snapshot.idleSeconds = 300;
    // A pass held back because the user is away does not use up the day, or the next one could not
    // speak.
    EXPECT_TRUE(late.rule.pass(late.sunset.adding(-1000)).empty());
    late.rule.snapshot.idleSeconds = 5;
    EXPECT_EQ(late.rule.pass(late.sunset.adding(-900)).size(), 1U) << "the user back within the window";

    SunsetScene nowhere;
    nowhere.rule.snapshot.roughLocation.reset();
    // The scene's sunset is still London's and serves here just as a moment in time. Without a
    // location, or with one that has no sunset that day, the rule has nothing to announce.
    EXPECT_TRUE(nowhere.rule.pass(nowhere.sunset.adding(-600)).empty());
    nowhere.rule.snapshot.roughLocation = signals::RoughLocation{.latitude = 78.2, .longitude = 15.6};
    EXPECT_TRUE(nowhere.rule.pass(nowhere.sunset.adding(-600)).empty()) << "polar night";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
