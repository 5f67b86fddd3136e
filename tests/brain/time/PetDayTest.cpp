/*
 * Checks the pet day, which runs from 04:00 to 04:00 local time, and the clocks that supply the
 * current time. The helpers build a local time from calendar fields and a zone, and the PetDay
 * tests compare the start, weekday and number computed for such times. Zones with different clock
 * changes are used because a pet day is then not 24 hours long and dividing elapsed seconds by
 * 86400 would miscount. The clock tests cover manual, offset and system time.
 */
#include "brain/time/PetDay.hpp"

#include "brain/time/BrainClock.hpp"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using core::Calendar;
using core::Date;

// Days since 1970-01-01 of a Gregorian date (Howard Hinnant's days_from_civil).
long daysFromCivil(int y, int m, int d) {
    // January and February count as months of the previous year, which puts the leap day at the
    // end of the counted year.
    y -= m <= 2;
    // The y - 399 makes the division round down for negative years too.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Days since 1 March: for 15 June this is (153 * 3 + 2) / 5 + 14 = 92 + 14 = 106.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 moves day zero from 1 March of year 0 to 1970-01-01.
    // For 1970-01-01 itself the sum is 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// Local wall time in `calendar` (zones within ±11 hours of UTC, so noon UTC lies on the same day).
Date local(const Calendar& calendar, int y, int m, int d, int hour, int minute = 0, int second = 0) {
    const Date noonUtc{static_cast<double>(daysFromCivil(y, m, d)) * 86400 + 12 * 3600};
    const auto date = calendar.atTime(noonUtc, hour, minute, second);
    // ASSERT cannot be used in a function that returns a value, so a failure is recorded and a
    // fallback date is returned.
    EXPECT_TRUE(date);
    return date.value_or(noonUtc);
}

Calendar zone(const std::string& id) {
    const auto calendar = Calendar::inTimeZone(id);
    EXPECT_TRUE(calendar) << id;
    return calendar.value_or(Calendar::current());
}

const char* const kZones[] = {"UTC",        "Europe/Berlin",       "America/New_York",
                              "Asia/Tokyo", "Australia/Lord_Howe", "America/Santiago"};

TEST(PetDay, SmallHoursBelongToYesterday) {
    for (const char* id : kZones) {
        SCOPED_TRACE(id);
        const Calendar c = zone(id);
        // 2026-06-16 is a Tuesday, 2026-06-15 a Monday.
        const Date mondayFour = local(c, 2026, 6, 15, 4);
        EXPECT_EQ(PetDay::start(local(c, 2026, 6, 16, 2), c), mondayFour);
        // The last second before 04:00 still belongs to Monday; the boundary itself opens the new
        // day.
        EXPECT_EQ(PetDay::start(local(c, 2026, 6, 16, 3, 59, 59), c), mondayFour);
        EXPECT_EQ(PetDay::start(local(c, 2026, 6, 16, 0), c), mondayFour);
        EXPECT_EQ(PetDay::start(mondayFour, c), mondayFour);
        EXPECT_EQ(PetDay::start(local(c, 2026, 6, 16, 4), c), local(c, 2026, 6, 16, 4));
        // Weekdays run from 1 for Sunday to 7 for Saturday, so 02:00 on Tuesday gives 2, Monday.
        EXPECT_EQ(PetDay::weekday(local(c, 2026, 6, 16, 2), c), 2);
        EXPECT_EQ(PetDay::weekday(local(c, 2026, 6, 16, 4), c), 3);
        EXPECT_EQ(PetDay::weekday(local(c, 2026, 6, 14, 3), c), 7) << "Sunday 03:00 is still Saturday";
    }
}

TEST(PetDay, TheDayOfCreationIsDayOne) {
    for (const char* id : kZones) {
        SCOPED_TRACE(id);
        const Calendar c = zone(id);
        const Date mondayTen = local(c, 2026, 6, 15, 10);
        EXPECT_EQ(PetDay::number(mondayTen, mondayTen, c), 1);
        EXPECT_EQ(PetDay::number(local(c, 2026, 6, 16, 3, 30), mondayTen, c), 1);
        EXPECT_EQ(PetDay::number(local(c, 2026, 6, 16, 4), mondayTen, c), 2);
        // Monday 03:00 lies in Sunday's pet day, one before creation, hence 0. Numbers go on below
        // that without a gap: 10 June is five pet days before the 15th, so 1 - 5 = -4.
        EXPECT_EQ(PetDay::number(local(c, 2026, 6, 15, 3), mondayTen, c), 0);
        EXPECT_EQ(PetDay::number(local(c, 2026, 6, 10, 12), mondayTen, c), -4);
        EXPECT_EQ(PetDay::number(local(c, 2026, 7, 15, 12), mondayTen, c), 31);

        // Creation at 02:00 on Tuesday falls in Monday's pet day, so day 2 begins only two hours
        // later.
        const Date tuesdayTwo = local(c, 2026, 6, 16, 2);
        EXPECT_EQ(PetDay::number(tuesdayTwo, tuesdayTwo, c), 1);
        EXPECT_EQ(PetDay::number(local(c, 2026, 6, 15, 12), tuesdayTwo, c), 1) << "Monday's pet day";
        EXPECT_EQ(PetDay::number(local(c, 2026, 6, 16, 4), tuesdayTwo, c), 2);
    }
}

// Spring and autumn changes: each pair is the Saturday and Sunday around the change, and whether
// the Saturday's pet day is 23 hours (spring) or 25 (autumn).
TEST(PetDay, DaylightSavingNightsCountAsOneDay) {
    const struct {
        const char* zone;
        int y, m, saturday;
        double petDayHours;
    } cases[] = {
        {"Europe/Berlin", 2026, 3, 28, 23},        {"Europe/Berlin", 2026, 10, 24, 25},
        {"America/New_York", 2026, 3, 7, 23},      {"America/New_York", 2026, 10, 31, 25},
        {"Australia/Lord_Howe", 2026, 4, 4, 24.5}, {"Australia/Lord_Howe", 2026, 10, 3, 23.5},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string(t.zone) + " " + std::to_string(t.m));
        const Calendar c = zone(t.zone);
        const Date saturdayNoon = local(c, t.y, t.m, t.saturday, 12);
        // For New York in autumn this asks for 32 October. daysFromCivil simply adds the day of
        // the month, so the result is 1 November.
        const Date sundayNoon = local(c, t.y, t.m, t.saturday + 1, 12);
        // In spring these two noons are only 23 hours apart in Berlin, which whole 24-hour periods
        // would count as 0 days.
        EXPECT_EQ(PetDay::daysBetween(saturdayNoon, sundayNoon, c), 1);
        EXPECT_EQ(PetDay::daysBetween(sundayNoon, saturdayNoon, c), -1);
        EXPECT_EQ(PetDay::number(sundayNoon, saturdayNoon, c), 2);

        const Date saturdayStart = PetDay::start(saturdayNoon, c);
        const Date sundayStart = PetDay::start(sundayNoon, c);
        EXPECT_EQ(c.hour(saturdayStart), 4);
        EXPECT_EQ(c.hour(sundayStart), 4);
        // For the 23.5-hour case the two starts are 84600 seconds apart.
        EXPECT_EQ(sundayStart.since(saturdayStart), t.petDayHours * 3600);

        // Every quarter hour of the short or long night belongs to Saturday's pet day.
        for (Date d = saturdayStart; d < sundayStart; d = d.adding(900)) {
            ASSERT_EQ(PetDay::start(d, c), saturdayStart) << d.secondsSince1970;
            // The loop starts at 04:00, before saturdayNoon, so this also covers an earlier time
            // within the same pet day.
            ASSERT_EQ(PetDay::daysBetween(saturdayNoon, d, c), 0) << d.secondsSince1970;
            ASSERT_EQ(PetDay::weekday(d, c), 7) << d.secondsSince1970;
        }
        // The end is exclusive: Sunday 04:00 starts its own pet day.
        EXPECT_EQ(PetDay::start(sundayStart, c), sundayStart);
        EXPECT_EQ(PetDay::weekday(sundayStart, c), 1);
    }
}

// Walks a year in steps of 307 minutes through zones with unusual changes (Santiago skips
// midnight, Lord Howe shifts by half an hour): pet days start at 04:00, last 23 to 25 hours and
// are numbered without gaps.
TEST(PetDay, NumbersNeverSkipOrRepeatThroughAYear) {
    for (const char* id : kZones) {
        SCOPED_TRACE(id);
        const Calendar c = zone(id);
        const Date created = local(c, 2026, 1, 1, 12);
        int lastNumber = 1;
        Date lastStart = PetDay::start(created, c);
        // A step is a little over five hours, much shorter than any pet day, so it can cross at
        // most one boundary. 307 minutes does not divide a day evenly, so the samples drift
        // through the hours.
        for (Date d = created; d < created.adding(365 * 86400.0); d = d.adding(307 * 60)) {
            const int number = PetDay::number(d, created, c);
            const Date start = PetDay::start(d, c);
            ASSERT_LE(start, d);
            ASSERT_EQ(c.hour(start), 4) << d.secondsSince1970;
            if (number != lastNumber) {
                // On a new number, the previous start and this one enclose exactly one whole pet
                // day, whose length is checked next.
                ASSERT_EQ(number, lastNumber + 1) << d.secondsSince1970;
                const double hours = start.since(lastStart) / 3600;
                ASSERT_GE(hours, 23) << d.secondsSince1970;
                ASSERT_LE(hours, 25) << d.secondsSince1970;
            } else {
                // An unchanged number must also mean an unchanged start, so the two functions
                // cannot disagree about a boundary.
                ASSERT_EQ(start, lastStart) << d.secondsSince1970;
            }
            lastNumber = number;
            lastStart = start;
        }
        // The last sample is 1712 steps in, 16 minutes short of 365 days: 11:44 on 1 January 2027,
        // in pet day 366.
        EXPECT_EQ(lastNumber, 366);
    }
}

TEST(ManualClock, MovesOnlyWhenTold) {
    const Calendar tokyo = zone("Asia/Tokyo");
    ManualClock clock(Date{1000}, tokyo);
    EXPECT_EQ(clock.now(), Date{1000});
    EXPECT_EQ(clock.now(), Date{1000});
    clock.advance(3600);
    EXPECT_EQ(clock.now(), Date{4600});
    // Negative steps are allowed: 4600 - 600.5 = 3999.5, which a double holds exactly.
    clock.advance(-600.5);
    EXPECT_EQ(clock.now(), Date{3999.5});
    clock.set(Date{42});
    EXPECT_EQ(clock.now(), Date{42});
    EXPECT_EQ(clock.calendar().timeZoneId(), "Asia/Tokyo");

    const BrainClock& asInterface = clock;
    EXPECT_EQ(asInterface.now(), Date{42});
}

TEST(ManualClock, AdvancesFromManyThreadsLoseNothing) {
    ManualClock clock(Date{0}, zone("UTC"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&clock] {
            for (int i = 0; i < 2000; ++i) {
                // Each advance reads, adds and writes back. If two threads overlapped in that, one
                // step would vanish and the total would fall short of 4 * 2000 = 8000.
                clock.advance(1);
                (void)clock.now();
            }
        });
    }
    // All threads must finish before the total is read, and before the clock they hold by
    // reference goes away.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(clock.now(), Date{8000});
}

TEST(OffsetClock, ShiftsTheSystemTime) {
    OffsetClock clock;
    EXPECT_EQ(clock.offset(), 0);
    clock.setOffset(86400);
    EXPECT_EQ(clock.offset(), 86400);
    const Date before = Date::now();
    const Date shifted = clock.now();
    const Date after = Date::now();
    // The real time of the call is unknown, so it is bracketed by readings before and after, each
    // shifted by the same day.
    EXPECT_GE(shifted, before.adding(86400));
    EXPECT_LE(shifted, after.adding(86400));
    EXPECT_EQ(clock.calendar().timeZoneId(), Calendar::current().timeZoneId());
}

TEST(SystemClock, ReadsTheSystemTime) {
    const SystemClock clock;
    const Date before = Date::now();
    const Date now = clock.now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, Date::now());
    EXPECT_EQ(clock.calendar().timeZoneId(), Calendar::current().timeZoneId());
}

} // namespace
} // namespace kobble::brain
