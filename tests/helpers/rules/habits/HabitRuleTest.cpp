/*
 * Checks how HabitRule reads a time and a name from a line, and when a pass asks about the habit.
 * A habit is due from its time until ninety minutes later and is remembered by name and date, so
 * the passes in the second test depend on their order.
 */
#include "helpers/rules/habits/HabitRule.hpp"

#include "helpers/fixtures/RuleFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

TEST(HabitRule, ReadsTheFirstTimeOfDayAndNamesTheHabitWithTheRest) {
    using Habit = HabitRule::Habit;
    // Times are minutes after midnight: 10:30 is 10 * 60 + 30 = 630, 12am is 0 and 12PM is 720.
    // Separators and a joining "at" are trimmed from the name, but the "2" in "2 pots" stays,
    // being no time. The cut to forty characters comes after the trimming, so the last name keeps
    // a space at its end.
    const struct {
        std::string line;
        std::optional<Habit> habit;
    } cases[] = {
        {"Stretch 10:30", Habit{"Stretch", 630}},
        {"Pills 8am", Habit{"Pills", 480}},
        {"Walk at 7 p.m.", Habit{"Walk", 1140}},
        {"Read 12am", Habit{"Read", 0}},
        {"Lunch 12PM", Habit{"Lunch", 720}},
        {"7.30 Run", Habit{"Run", 450}},
        {"Run - 7:00", Habit{"Run", 420}},
        {"\t· Tea: 16:00 ,", Habit{"Tea", 960}},
        {"Water plants 2 pots 18:00", Habit{"Water plants 2 pots", 1080}},
        {"Call mum at 7", std::nullopt}, // a bare number is no time
        {"Read 25:00", std::nullopt},
        {"Read 9:60", std::nullopt},
        {"10:30", std::nullopt},
        {"Yoga ٧:٣٠", std::nullopt}, // digits of another script are no time
        {"A habit whose name is longer than forty characters 9:00",
         Habit{"A habit whose name is longer than forty ", 540}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HabitRule::parse(c.line), c.habit) << c.line;
}

TEST(HabitRule, AsksOnceADayInTheNinetyMinutesFromEachHabitsTime) {
    RuleFixture habit(std::make_unique<HabitRule>());
    // Stretch has two lines, due from 10:30 and from 11:00, but both lead to the same key on a
    // given day.
    habit.options = {{"items", "Stretch 10:30\r\nPills 10:30\n\nStretch 11:00\nno time here"}};
    habit.snapshot.idleSeconds = 0;
    EXPECT_TRUE(habit.pass(clock(10, 29)).empty());

    const auto alerts = habit.pass(clock(10, 30));
    ASSERT_EQ(keysOf(alerts),
              (std::vector<std::string>{"habit-Stretch-2026-12-18", "habit-Pills-2026-12-18"}));
    EXPECT_EQ(alerts[0].card.title, "Stretch?");
    EXPECT_EQ(alerts[0].card.body, "Just checking in.");
    EXPECT_EQ(alerts[0].params, (TextMap{{"habit", "Stretch"}}));
    EXPECT_EQ(alerts[0].urgency, Urgency::low);
    EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 3600);
    EXPECT_TRUE(habit.pass(clock(11, 0)).empty()) << "asked today, whichever line names it";

    EXPECT_TRUE(habit.pass(clock(10, 29, 0, 1)).empty());
    // A pass while the user is away does not use up the day's question; both habits are still
    // asked at 11:59, 89 minutes after their time.
    habit.snapshot.idleSeconds = 120;
    EXPECT_TRUE(habit.pass(clock(10, 30, 0, 1)).empty()) << "away";
    habit.snapshot.idleSeconds = 0;
    EXPECT_EQ(habit.pass(clock(11, 59, 0, 1)).size(), 2U) << "still due";
    // Exactly ninety minutes after 10:30 the window is closed, which leaves Pills out.
    const auto late = habit.pass(clock(12, 0, 0, 2));
    EXPECT_EQ(keysOf(late), std::vector<std::string>{"habit-Stretch-2026-12-20"})
        << "only the 11:00 line is due";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
