/*
 * Checks when a held item may come back: the list of choices offered, the next meeting worth
 * waiting for, the next occurrence of a time of day, and the words for each promise. The functions
 * under test are given the current time as an argument, so each case names its own moment and no
 * clock has to be faked. Most cases sit right at a limit, one second or one minute to either side,
 * since that is where the rules change.
 */
#include "app/held/BringBack.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// A zone with daylight saving, which the test of the missing hour depends on.
const core::Calendar berlin = *core::Calendar::inTimeZone("Europe/Berlin");
const brain::DisplayLocale english{"en_US", berlin};

// A moment in December 2026, Berlin time. Dates in other months are built from the calendar
// directly.
core::Date at(int day, int hour, int minute, int second = 0) { return *berlin.date(2026, 12, day, hour, minute, second); }

std::vector<std::string> ids(const std::vector<BringBackChoice>& choices) {
    std::vector<std::string> made;
    for (const auto& c : choices) made.push_back(c.id);
    return made;
}

// 14 December 2026 is a Monday.
TEST(BringBack, ThisAfternoonNeedsMoreThanHalfAnHour) {
    // From 14:29:59 to 15:00 is 30 minutes and 1 second, just enough. At 14:30:00 exactly 30
    // minutes are left, and the afternoon is no longer offered.
    const auto before = later::choices(at(15, 14, 29, 59), berlin, std::nullopt, false);
    ASSERT_EQ(ids(before), (std::vector<std::string>{"1h", "3h", "pm", "tomorrow", "monday"}));
    EXPECT_EQ(before[2].at, at(15, 15, 0));
    EXPECT_EQ(before[2].title, "This afternoon");
    EXPECT_EQ(ids(later::choices(at(15, 14, 30, 0), berlin, std::nullopt, false)),
              (std::vector<std::string>{"1h", "3h", "tomorrow", "monday"}));
    EXPECT_EQ(ids(later::choices(at(15, 16, 0), berlin, std::nullopt, false)).front(), "1h")
        << "without focus or meeting the list starts with an hour";
}

TEST(BringBack, HowTheWeekEnds) {
    struct Case {
        core::Date now;
        std::vector<std::string> tail;
        core::Date tomorrow;
    };
    // Each case gives only the end of the list. On Sunday tomorrow is already Monday, so there is
    // no separate entry for it; on Monday neither is the next one offered.
    const std::vector<Case> cases{
        {at(19, 19, 0), {"tomorrow", "monday"}, at(20, 9, 0)}, // Saturday evening
        {at(20, 19, 0), {"3h", "tomorrow"}, at(21, 9, 0)},     // Sunday
        {at(14, 8, 0), {"tomorrow"}, at(15, 9, 0)},            // Monday 08:00: today's 09:00 is too soon
    };
    for (const auto& c : cases) {
        const auto made = later::choices(c.now, berlin, std::nullopt, false);
        const auto got = ids(made);
        // Needed before the comparison below, which walks back over the whole expected tail and
        // would run past the start of a shorter list.
        ASSERT_GE(got.size(), c.tail.size());
        EXPECT_TRUE(std::equal(c.tail.rbegin(), c.tail.rend(), got.rbegin())) << c.now.secondsSince1970;
        // Found by id because its position varies; each tail contains "tomorrow", so the result
        // can be used unchecked.
        const auto tomorrow = std::ranges::find(made, std::string("tomorrow"), &BringBackChoice::id);
        EXPECT_EQ(tomorrow->at, c.tomorrow);
    }
    const auto saturday = later::choices(at(19, 19, 0), berlin, std::nullopt, false);
    EXPECT_EQ(saturday.back().at, at(21, 9, 0));
}

TEST(BringBack, ChoosesTheNextMeetingWorthIt) {
    const core::Date now = at(15, 10, 0);
    // The meeting starts 5 minutes and 1 second from now, and the item returns 3 minutes before
    // it, at 10:02:01. At exactly 5 minutes, as checked below, no meeting is offered.
    const auto offered = later::choices(now, berlin, at(15, 10, 5, 1), true);
    ASSERT_EQ(ids(offered).at(0), "focus");
    EXPECT_TRUE(offered[0].onFocusEnd);
    ASSERT_EQ(ids(offered).at(1), "meeting");
    EXPECT_EQ(offered[1].at, at(15, 10, 2, 1));
    EXPECT_EQ(offered[1].meetingStart, at(15, 10, 5, 1));
    EXPECT_EQ(ids(later::choices(now, berlin, at(15, 10, 5, 0), false)).front(), "1h");

    // Makes a 15-minute event and lets the case change a single field, so each refusal has one
    // cause.
    const auto event = [&](core::Date start, auto edit) {
        signals::CalendarEvent e{.id = "e", .title = "Standup", .start = start, .end = start.adding(900)};
        edit(e);
        return e;
    };
    const auto plain = [](signals::CalendarEvent&) {};
    struct Case {
        signals::CalendarEvent event;
        bool counts;
    };
    // A start counts when it is more than 300 seconds and less than a day ahead: 301 and 86,340
    // pass, 300 and 86,400 do not. All-day, free and declined events are skipped, but an
    // unanswered invitation still counts.
    const std::vector<Case> cases{
        {event(now.adding(300), plain), false},
        {event(now.adding(301), plain), true},
        {event(now.adding(86'400 - 60), plain), true},
        {event(now.adding(86'400), plain), false},
        {event(now.adding(600), [](auto& e) { e.isAllDay = true; }), false},
        {event(now.adding(600), [](auto& e) { e.isFree = true; }), false},
        {event(now.adding(600), [](auto& e) { e.declined = true; }), false},
        {event(now.adding(600), [](auto& e) { e.notAnswered = true; }), true},
    };
    for (const auto& c : cases) {
        const auto found = later::nextMeetingStart({c.event}, now);
        EXPECT_EQ(found.has_value(), c.counts) << c.event.start.since(now);
    }
    // The list is not sorted; the earliest start wins, not the first entry.
    EXPECT_EQ(later::nextMeetingStart({event(now.adding(4000), plain), event(now.adding(900), plain)}, now),
              now.adding(900));
}

TEST(BringBack, AtATimeIsTheNextTimeOfDayThatLiesAhead) {
    struct Case {
        core::Date now;
        int hour, minute;
        core::Date expected;
    };
    // Seconds matter: at 9:00:30, 9:01 is still today but 9:00 is tomorrow. The last case rolls
    // over into the new year.
    const Case cases[] = {
        {at(15, 9, 0), 8, 30, at(16, 8, 30)},
        {at(15, 9, 0, 30), 9, 1, at(15, 9, 1)},
        {at(15, 9, 0, 30), 9, 0, at(16, 9, 0)},
        {at(15, 9, 0, 0), 9, 0, at(16, 9, 0)}, // the very second is not ahead
        {at(31, 23, 50), 0, 5, *berlin.date(2027, 1, 1, 0, 5)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(later::nextAt(c.now, berlin, c.hour, c.minute), c.expected) << c.hour << ":" << c.minute;
    // On the night the clocks go forward 02:30 does not exist: the first time after the gap.
    const auto gap = later::nextAt(*berlin.date(2027, 3, 28, 1, 0), berlin, 2, 30);
    // Clocks jump from 02:00 to 03:00, so 03:00 is 3,600 seconds after 01:00 and 03:30 is 5,400.
    // The limit of 7,200 accepts either but rules out a slip to the next day.
    ASSERT_TRUE(gap);
    EXPECT_GT(*gap, *berlin.date(2027, 3, 28, 1, 0));
    EXPECT_LT(gap->since(*berlin.date(2027, 3, 28, 1, 0)), 7'200);
}

TEST(BringBack, SaysWhenInWords) {
    const core::Date now = at(15, 10, 0);
    struct Case {
        double ahead;
        std::string said;
    };
    // Minutes are rounded and never fall below 1, even for a moment already past. The change to a
    // clock time depends on the seconds, not the rounded minutes: 5,371 seconds still say "about
    // 90 min", 5,400 say 11:30.
    const std::vector<Case> cases{
        {29, "in about 1 min"},
        {60, "in about 1 min"},
        {-300, "in about 1 min"},
        {89 * 60 + 29, "in about 89 min"},
        {89 * 60 + 31, "in about 90 min"},
        {5400, "at 11:30\u202fAM"},
        {86'400, "tomorrow at 10:00\u202fAM"},
        {2 * 86'400, "Thursday at 10:00\u202fAM"},
    };
    for (const auto& c : cases) EXPECT_EQ(later::when(now.adding(c.ahead), now, english), c.said) << c.ahead;

    HeldItem item;
    EXPECT_EQ(later::description(item, now, english), std::nullopt);
    // The item returns at 12:57, but the words name the meeting's own start at 13:00.
    item.returnAt = at(15, 12, 57);
    item.returnMeetingStart = at(15, 13, 0);
    EXPECT_EQ(later::description(item, now, english), "before your 1:00\u202fPM meeting");
    // Removes the meeting, so the app name set next is the only promise left.
    later::clearPromise(item);
    item.returnAppName = "Text Editor";
    EXPECT_EQ(later::description(item, now, english), "when you open Text Editor");
    // The app name is still set here, so this shows that the end of focus is named first when both
    // are present.
    item.returnOnFocusEnd = true;
    EXPECT_EQ(later::description(item, now, english), "when your focus ends");
    later::clearPromise(item);
    EXPECT_FALSE(item.scheduled());
    EXPECT_FALSE(item.returnAppName);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
