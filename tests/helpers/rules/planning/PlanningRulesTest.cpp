#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/rules/planning/AfterClassRule.hpp"
#include "helpers/rules/planning/PackRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

signals::CalendarEvent session(std::string id, core::Date start, std::optional<std::string> room = {}) {
    return {.id = id, .title = "Class " + id, .start = start, .end = start.adding(2700),
            .calendarID = std::string(SchoolPlan::classCalendar), .location = std::move(room)};
}

TEST(PackRule, TellsOfTomorrowsClassesOnceAnEvening) {
    RuleFixture pack(std::make_unique<PackRule>());
    pack.options = {{"at", "19:00"}};
    EXPECT_TRUE(pack.pass(clock(19, 0)).empty()) << "no classes tomorrow: the evening is not used up";
    pack.snapshot.planner = {session("late", clock(10, 0, 0, 1)), session("first", clock(8, 0, 0, 1), "B2"),
                             session("today", clock(20, 0))};
    EXPECT_TRUE(pack.pass(clock(18, 59)).empty());
    const auto alerts = pack.pass(clock(19, 30));
    ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"pack-2026-12-18"});
    EXPECT_EQ(alerts[0].card.title, "Tomorrow: 2 classes");
    EXPECT_EQ(alerts[0].card.body,
              "First: Class first at " + pack.context(clock(19, 30)).time(clock(8, 0, 0, 1)) + " \u00B7 B2");
    EXPECT_TRUE(pack.pass(clock(20, 0)).empty());
    EXPECT_TRUE(pack.pass(clock(23, 0, 0, 1)).empty()) << "not from 23:00";
}

TEST(AfterClassRule, PromptsForNotesOnceRightAfterTheLatestEndedClass) {
    RuleFixture notes(std::make_unique<AfterClassRule>());
    notes.snapshot.planner = {session("a", clock(8, 0)), session("b", clock(8, 5))}; // end 8:45 and 8:50
    EXPECT_TRUE(notes.pass(clock(8, 44)).empty());
    const auto alerts = notes.pass(clock(8, 50));
    ASSERT_EQ(keysOf(alerts), std::vector<std::string>{"notes-b"});
    EXPECT_EQ(alerts[0].card.title, "Class b just ended");
    EXPECT_TRUE(notes.pass(clock(8, 51)).empty()) << "b was told; a ended before it";
    notes.snapshot.idleSeconds = 120;
    notes.snapshot.planner.push_back(session("c", clock(9, 0)));
    EXPECT_TRUE(notes.pass(clock(9, 45)).empty()) << "away";
    notes.snapshot.idleSeconds = 0;
    EXPECT_TRUE(notes.pass(clock(9, 55)).empty()) << "ten minutes on";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
