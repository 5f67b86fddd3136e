/*
 * Checks the conversion between "HH:MM" texts, minutes since midnight and moments on a given day.
 * Reading a text is lenient and gives 0 for what it cannot use, placing it on a day falls back to
 * the given moment when the day has no such minute, and writing gives the wall-clock time in the
 * calendar's zone. The last test sends each minute of a day through these steps and back.
 */
#include "helpers/plans/SchoolPlanTime.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

const core::Calendar& berlin() {
    static const core::Calendar calendar = core::Calendar::inTimeZone("Europe/Berlin").value();
    return calendar;
}

// The year is fixed at 2026, whose clock changes the daylight saving test relies on.
core::Date at(int month, int day, int hour, int minute, int second = 0) {
    return berlin().date(2026, month, day, hour, minute, second).value();
}

TEST(SchoolPlanTime, ReadsMinutesLenientlyWithoutRangeCheck) {
    // The text is split at colons, pieces that are empty or not a number are dropped, and exactly
    // two must remain: hours * 60 + minutes. "9:x:00" keeps 9 and 0 and gives 540, "-1:30" gives
    // -60 + 30 = -30, and "9:00 " loses its second piece to the space and gives 0. A result of 0
    // can thus mean midnight or unusable text.
    const struct {
        const char* text;
        std::int64_t minutes;
    } cases[] = {
        {"09:00", 540}, {"9:5", 545}, {"00:00", 0}, {"23:59", 1439}, {"09:30", 570},
        // Not range-checked, signs kept.
        {"24:00", 1440}, {"99:99", 6039}, {"7:90", 510}, {"25:00", 1500}, {"+8:30", 510}, {"-1:30", -30},
        {"-1:00", -60}, {"+1:+1", 61},
        // Exactly two numbers, or nothing.
        {"", 0}, {"9", 0}, {"9:00:30", 0}, {"1:2:3", 0}, {"0930", 0},
        // Empty and unreadable pieces drop out.
        {"9::00", 540}, {":9:00:", 540}, {":09::30:", 570}, {"9:x:00", 540},
        // No trimming, no other separators, one sign at most.
        {"9:00 ", 0}, {"09:30 ", 0}, {" 9:00", 0}, {"9h00", 0}, {"9.00", 0}, {"+-5:00", 0}, {"-:5:00", 300},
        {"+:5", 0}, {"٩:٠٠", 0},
        // Numbers past 64 bits, or a sum past them, read as unreadable text does.
        {"1:99999999999999999999:30", 0}, {"99999999999999999999:00", 0}, {"-9223372036854775808:0", 0},
        {"153722867280912930:8", 0}, {"-153722867280912930:-9", 0},
        {"153722867280912930:7", 9223372036854775807}, {"-153722867280912930:-8", -9223372036854775807 - 1},
    };
    // A number too large for 64 bits is not dropped like other bad pieces:
    // "1:99999999999999999999:30" gives 0, not 90. The sum is held to the same limit:
    // 153722867280912930 * 60 + 7 is the largest value that fits, and with 8 the result is 0.
    for (const auto& c : cases) EXPECT_EQ(SchoolPlanTime::minutes(c.text), c.minutes) << c.text;
}

TEST(SchoolPlanTime, PlacesATimeOnTheDayOfNow) {
    // Has odd minutes and seconds, so a result that fell back to now cannot be confused with a
    // placed time, whose seconds are zero.
    const core::Date now = at(12, 14, 15, 20, 10);
    const struct {
        const char* text;
        core::Date expected;
    } cases[] = {
        {"07:45", at(12, 14, 7, 45)}, {"23:59", at(12, 14, 23, 59)}, {"abc", at(12, 14, 0, 0)},
        {"9:5", at(12, 14, 9, 5)},
        // No day holds these: the moment itself.
        {"24:00", now}, {"-1:30", now}, {"99:99", now}, {"153722867280912930:7", now},
    };
    // Minutes from 0 to 1439 are placed on the day. "abc" reads as 0 and so lands on midnight,
    // while "24:00" reads as 1440 and returns now.
    for (const auto& c : cases) EXPECT_EQ(SchoolPlanTime::date(c.text, now, berlin()), c.expected) << c.text;
}

TEST(SchoolPlanTime, ADaylightSavingGapGivesTheNextTimeAndARepeatTheFirst) {
    // Berlin's clocks jump from 02:00 to 03:00 on 29 March 2026 and fall back from 03:00 to 02:00
    // on 25 October.
    const core::Date spring = at(3, 29, 12, 0);
    // 02:30 does not exist that day and becomes 03:00, the first time after the gap, not 03:30.
    EXPECT_EQ(SchoolPlanTime::date("02:30", spring, berlin()).secondsSince1970, at(3, 29, 3, 0).secondsSince1970);
    EXPECT_EQ(SchoolPlanTime::string(SchoolPlanTime::date("02:30", spring, berlin()), berlin()), "03:00");
    // Times are placed by the wall clock, not by adding minutes to midnight: 01:30 and 03:30 are
    // just one hour apart on this day.
    EXPECT_EQ(SchoolPlanTime::date("03:30", spring, berlin()).since(at(3, 29, 1, 30)), 3600);

    const core::Date autumn = at(10, 25, 12, 0);
    const core::Date repeated = SchoolPlanTime::date("02:30", autumn, berlin());
    EXPECT_EQ(repeated.since(SchoolPlanTime::date("01:30", autumn, berlin())), 3600) << "the first 02:30, in summer time";
    // The hour from 02:00 runs twice, so two real hours lie between the first 02:30 and 03:30.
    EXPECT_EQ(SchoolPlanTime::date("03:30", autumn, berlin()).since(repeated), 7200);
}

TEST(SchoolPlanTime, WritesTheWallClockHourAndMinute) {
    const struct {
        core::Date date;
        const char* text;
    } cases[] = {
        {at(12, 14, 8, 5, 59), "08:05"}, {at(12, 14, 13, 0), "13:00"}, {at(12, 14, 0, 0), "00:00"},
        {at(12, 14, 23, 59, 59).adding(0.999), "23:59"}, {at(12, 14, 20, 5), "20:05"},
        {at(3, 29, 3, 0), "03:00"}, {at(7, 1, 9, 0), "09:00"},
        // A stored date no calendar places.
        {core::Date::fromSeconds(1e300), "00:00"}, {core::Date::fromSeconds(-1e300), "00:00"},
        {core::Date::fromSeconds(std::numeric_limits<double>::quiet_NaN()), "00:00"},
    };
    // Seconds are cut off, not rounded, so 23:59:59.999 stays "23:59" and does not turn into the
    // next day's midnight. Dates that cannot be placed, NaN among them, give "00:00".
    for (const auto& c : cases) EXPECT_EQ(SchoolPlanTime::string(c.date, berlin()), c.text) << c.text;
    // In December Tokyo is eight hours ahead of Berlin, so 08:05 becomes 16:05.
    const auto tokyo = core::Calendar::inTimeZone("Asia/Tokyo").value();
    EXPECT_EQ(SchoolPlanTime::string(at(12, 14, 8, 5), tokyo), "16:05") << "in the calendar's own zone";
}

TEST(SchoolPlanTime, EveryStoredTimeComesBackThroughADate) {
    const core::Date now = at(12, 14, 15, 20, 10);
    // This day has no clock change, so adding minute * 60 seconds to midnight reaches each of the
    // 1440 wall-clock times once. On a day with a change the comparison would not hold.
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const std::string text = SchoolPlanTime::string(at(12, 14, 0, 0).adding(minute * 60.0), berlin());
        ASSERT_EQ(SchoolPlanTime::minutes(text), minute) << text;
        ASSERT_EQ(SchoolPlanTime::string(SchoolPlanTime::date(text, now, berlin()), berlin()), text);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
