/*
 * Checks the age gate's month arithmetic, its range of valid birth months, and how a stored answer
 * and the date together give a status. The tests pass their own date and calendar, so the results
 * do not depend on the machine's clock or time zone. Months are counted from the birth month: 156
 * is too young, 157 is old enough.
 */
#include "app/age/AgeGate.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Status = AgeGate::Status;

const core::Calendar kBerlin = *core::Calendar::inTimeZone("Europe/Berlin");

core::Date on(int year, int month, int day, int hour = 12) {
    return *kBerlin.date(year, month, day, hour);
}

TEST(AgeGate, OldEnoughFromTheMonthAfterTheThirteenthBirthday) {
    struct Case {
        core::Date now;
        bool oldEnough;
    };
    // Born March 2012.
    const std::vector<Case> cases{
        {on(2025, 2, 28), false},
        {on(2025, 3, 1), false},
        {on(2025, 3, 31, 23), false}, // the birthday month itself: 156 months
        {on(2025, 4, 1, 0), true},    // 157 months
        {on(2030, 1, 1), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AgeGate::isOldEnough(3, 2012, c.now, kBerlin), c.oldEnough) << c.now.secondsSince1970;
    // Local months count: 31 March 23:30 UTC is already April in Berlin.
    EXPECT_TRUE(AgeGate::isOldEnough(3, 2012, core::Date{1743463800}, kBerlin));
    // The same instant in UTC is still 31 March, 156 months, while in Berlin's summer time it is
    // 01:30 on 1 April.
    EXPECT_FALSE(AgeGate::isOldEnough(3, 2012, core::Date{1743463800}, *core::Calendar::inTimeZone("UTC")));
}

TEST(AgeGate, ValidAnswersLieInThePast110Years) {
    const core::Date now = on(2025, 6, 15);
    struct Case {
        int month, year;
        bool valid;
    };
    // With now in June 2025, June itself is valid and July is not. January 1915 still passes and
    // December 1914 does not, so the lower bound falls on the start of a year.
    const std::vector<Case> cases{
        {6, 2025, true}, {7, 2025, false}, {1, 2026, false}, {0, 2000, false}, {13, 2000, false},
        {1, 1915, true}, {12, 1914, false}, {12, 2024, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AgeGate::isValid(c.month, c.year, now, kBerlin), c.valid) << c.month << "/" << c.year;

    const auto years = AgeGate::years(now, kBerlin);
    ASSERT_EQ(years.size(), 111u);
    EXPECT_EQ(years.front(), 2025);
    EXPECT_EQ(years.back(), 1915);
}

TEST(AgeGate, TheFirstValidAnswerStandsAndTimeDoesTheRest) {
    const core::Date march2025 = on(2025, 3, 10);
    EXPECT_EQ(AgeGate::status(std::nullopt, march2025, kBerlin), Status::notAnswered);

    // Next month is not a birth month yet: nothing is stored.
    EXPECT_EQ(AgeGate::answer(std::nullopt, 4, 2025, march2025, kBerlin), AgeGate::Answered{Status::notAnswered});

    const auto first = AgeGate::answer(std::nullopt, 3, 2012, march2025, kBerlin);
    EXPECT_EQ(first.status, Status::tooYoung);
    ASSERT_TRUE(first.toStore);
    EXPECT_EQ(*first.toStore, (AgeAnswer{2012, 3, march2025}));

    // A second answer changes nothing.
    const auto second = AgeGate::answer(first.toStore, 1, 1980, march2025, kBerlin);
    // The expected value has no `toStore`, so the caller gets nothing to write over the first
    // answer, although 1980 alone would be old enough.
    EXPECT_EQ(second, AgeGate::Answered{Status::tooYoung});

    EXPECT_EQ(AgeGate::status(first.toStore, on(2025, 4, 1), kBerlin), Status::oldEnough);
    // The current month of the current year is a valid birth month.
    EXPECT_EQ(AgeGate::answer(std::nullopt, 3, 2025, march2025, kBerlin).status, Status::tooYoung);
}

TEST(AgeGate, AStoredYearBeyondReasonIsNotOldEnough) {
    // The year fits its 64-bit field, but 12 times 2^60 exceeds 2^63 - 1, so turning it into
    // months by plain multiplication would overflow.
    const AgeAnswer huge{std::int64_t{1} << 60, 1, core::Date{0}};
    const AgeAnswer ancient{-(std::int64_t{1} << 60), 1, core::Date{0}};
    EXPECT_EQ(AgeGate::status(huge, on(2025, 1, 1), kBerlin), Status::tooYoung);
    EXPECT_EQ(AgeGate::status(ancient, on(2025, 1, 1), kBerlin), Status::tooYoung);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
