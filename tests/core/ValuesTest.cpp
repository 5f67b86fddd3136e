/*
 * Checks three small value types: Uuid parsing and spelling, the text form of a double, and
 * calendar arithmetic in a time zone. The calendar tests carry most of the weight, as they run
 * across the nights when clocks go forward and a day has only 23 hours. They compare instants in
 * seconds since 1970 with wall-clock hours, so a mistake in the zone offset shows on one side or
 * the other.
 */
#include "core/time/Calendar.hpp"
#include "core/text/NumberText.hpp"
#include "core/Uuid.hpp"

#include <gtest/gtest.h>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

TEST(Uuid, ParsesEitherCaseAndWritesUpperCase) {
    const auto id = Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->text(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(Uuid::parse(id->text()), id);
    // One digit short, a letter in place of a hyphen, a g that is not hexadecimal, and braces
    // around an otherwise good id: parsing takes the bare 36-character form and nothing else here.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bxd9cb-469f-a165-70867728950e",
                            "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5b-d9cb-469f-a165-70867728950}"}) {
        EXPECT_FALSE(Uuid::parse(bad)) << bad;
    }
    EXPECT_NE(Uuid::random(), Uuid::random());
    // Index 14 is the first digit of the third group (8 digits, a hyphen, 4 digits, a hyphen),
    // which holds the version. Random ids are version 4.
    EXPECT_EQ(Uuid::random().text()[14], '4');
}

// A whole number gains ".0" so that it still reads as a fraction, but a text with an exponent does
// not: 12 gives 12.0 and 1e21 gives 1e+21. One third needs 16 digits to read back as the same
// double.
TEST(NumberText, ShortestRoundTripWithAFraction) {
    EXPECT_EQ(numberText(12), "12.0");
    EXPECT_EQ(numberText(-3), "-3.0");
    EXPECT_EQ(numberText(0.1), "0.1");
    EXPECT_EQ(numberText(2.5), "2.5");
    EXPECT_EQ(numberText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(numberText(1e21), "1e+21");
}

// Saturday noon before a spring-forward night: 2026-03-28 in Berlin, 2026-03-07 in New York.
TEST(Calendar, DaysAndHoursAcrossDaylightSaving) {
    struct Case {
        const char* zone;
        // Noon local time as an instant: 11:00 UTC for Berlin at +1, 17:00 UTC for New York at -5.
        double saturdayNoonUtc;
        int saturday;
        double saturdayOffset, sundayOffset; // hours ahead of UTC
    };
    for (const Case c : {Case{"Europe/Berlin", 1774695600.0, 28, 1, 2}, Case{"America/New_York", 1772902800.0, 7, -5, -4}}) {
        const auto calendar = Calendar::inTimeZone(c.zone);
        ASSERT_TRUE(calendar) << c.zone;
        const Date saturdayNoon{c.saturdayNoonUtc};
        EXPECT_EQ(calendar->hour(saturdayNoon), 12) << c.zone;
        // Saturday is 7, so the week is counted from Sunday as 1.
        EXPECT_EQ(calendar->weekday(saturdayNoon), 7) << c.zone;
        // Adding a day keeps the wall clock, not the elapsed time: noon to noon is 23 hours here,
        // yet daysBetween still counts one day, because it goes by calendar days and not by
        // 24-hour spans.
        const auto sundayNoon = calendar->addingDays(saturdayNoon, 1);
        ASSERT_TRUE(sundayNoon);
        EXPECT_EQ(sundayNoon->since(saturdayNoon), 23 * 3600.0) << c.zone;
        EXPECT_EQ(calendar->hour(*sundayNoon), 12);
        EXPECT_EQ(calendar->daysBetween(saturdayNoon, *sundayNoon), 1);
        EXPECT_EQ(calendar->daysBetween(*sundayNoon, saturdayNoon), -1);
        const Date sundayStart = calendar->startOfDay(*sundayNoon);
        EXPECT_EQ(sundayNoon->since(sundayStart), 11 * 3600.0) << "midnight, then an hour is skipped";
        const auto twoThirty = calendar->atTime(*sundayNoon, 2, 30, 0);
        ASSERT_TRUE(twoThirty);
        EXPECT_EQ(calendar->hour(*twoThirty), 3) << "a time inside the gap moves to the next existing time";

        // The same days by their dates, and the wall clock read back.
        EXPECT_EQ(calendar->date(2026, 3, c.saturday, 12), saturdayNoon) << c.zone;
        // localSeconds is the instant shifted by the zone's offset, so subtracting the instant
        // leaves the offset: 3600 for Berlin on Saturday, 7200 on Sunday.
        EXPECT_EQ(calendar->localSeconds(saturdayNoon) - c.saturdayNoonUtc, c.saturdayOffset * 3600);
        EXPECT_EQ(calendar->localSeconds(*sundayNoon) - sundayNoon->secondsSince1970, c.sundayOffset * 3600);
    }
    EXPECT_FALSE(Calendar::inTimeZone("Mars/Olympus"));
}

TEST(Calendar, DatesFromTheirPartsRefuseDaysThatDoNotExist) {
    const Calendar berlin = *Calendar::inTimeZone("Europe/Berlin");
    EXPECT_EQ(berlin.date(2026, 10, 11, 4), Date{1791684000.0}); // 02:00 UTC in summer time
    // 02:30 falls in the skipped hour and is moved on to hour 3, as atTime does; only a date that
    // is not on the calendar is refused.
    EXPECT_EQ(berlin.date(2026, 3, 29, 2, 30).transform([&](Date d) { return berlin.hour(d); }), 3);
    // With no hour given the result is local midnight, which is 23:00 UTC on 28 February. The day
    // exists because 2024 is a leap year; 2026 below has none.
    EXPECT_EQ(berlin.date(2024, 2, 29), Date{1709161200.0});
    struct Case {
        int year, month, day;
    };
    for (const Case c : {Case{2026, 13, 1}, Case{2026, 0, 10}, Case{2026, 4, 31}, Case{2026, 2, 29}, Case{2026, 1, 0}})
        EXPECT_FALSE(berlin.date(c.year, c.month, c.day)) << c.month << "/" << c.day;
}

} // namespace
} // namespace kobble::core
