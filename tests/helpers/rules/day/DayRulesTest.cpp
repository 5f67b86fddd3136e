/*
 * Runs a rule for personal reminders and one for a morning brief through a working Friday and the
 * days after it. Reminders come from the fixture's state and meetings from its snapshot, and
 * expected times are formatted through the fixture's context so that they match the rule's own
 * wording. Both rules remember what they have told, so later passes in a test depend on earlier
 * ones. The reminder rule can also hand that memory over as text through kept, and a new instance
 * must recall it before its first pass to stay quiet about old items.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/day/BriefRule.hpp"
#include "helpers/rules/day/RemindRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

// The id is random, so a test can't write a key out by hand and has to build it from the stored
// item with remindKey.
HelperState::QuickReminder reminder(std::string text, core::Date dueAt) {
    return {.id = core::Uuid::random(), .text = std::move(text), .dueAt = dueAt, .askedAt = clock(8, 15)};
}

// The key joins the id with the due time in whole seconds. Moving a reminder to another time thus
// makes a new key, and a repeating item can be told again.
std::string remindKey(const HelperState::QuickReminder& r) {
    return "remind-" + r.id.text() + "-" + std::to_string(static_cast<long long>(r.dueAt.secondsSince1970));
}

TEST(RemindRule, BringsEachDueReminderOnceInListOrder) {
    RuleFixture remind(std::make_unique<RemindRule>());
    // At 10:00 the first and third items are due, the third exactly on its minute, and the 11:00
    // item between them is skipped without disturbing the order.
    remind.state.reminders = {reminder("call the vet", clock(9, 30)),
                              reminder("water the plants", clock(11, 0)), reminder("stretch", clock(10, 0))};
    // A reference, not a copy: when dueAt of the third item changes below, remindKey(r[2]) yields
    // the key for the new time.
    const auto& r = remind.state.reminders;

    const auto due = remind.pass(clock(10, 0));
    EXPECT_EQ(keysOf(due), (std::vector<std::string>{remindKey(r[0]), remindKey(r[2])}));
    ASSERT_EQ(due.size(), 2U);
    const auto context = remind.context(clock(10, 0));
    EXPECT_EQ(due[0].params, (TextMap{{"text", "call the vet"},
                                      {"askedAt", context.time(clock(8, 15))},
                                      {"time", context.time(clock(9, 30))},
                                      {"reminderID", r[0].id.text()}}));
    EXPECT_EQ(due[0].card.title, "call the vet");
    EXPECT_EQ(due[0].card.body,
              "You asked at " + context.time(clock(8, 15)) + " for " + context.time(clock(9, 30)) + ".");
    // The two times have different bases: createdAt is the due time, 9:30, but the six hours of
    // validity run from the pass at 10:00. Measuring from createdAt would give half an hour more.
    EXPECT_EQ(due[0].createdAt, clock(9, 30)) << "made for the time asked, so a late one can say so";
    EXPECT_EQ(due[0].validUntil.since(clock(10, 0)), 21600);
    EXPECT_TRUE(remind.pass(clock(10, 0, 5)).empty()) << "each due time once";

    EXPECT_EQ(keysOf(remind.pass(clock(11, 0))), std::vector<std::string>{remindKey(r[1])});
    // The old due time was told already and the new one is a day away, so this reminder stays
    // silent until that moment arrives.
    remind.state.reminders[2].dueAt = clock(10, 0, 0, 1);
    EXPECT_TRUE(remind.pass(clock(11, 0, 5)).empty()) << "moved to tomorrow";
    EXPECT_EQ(keysOf(remind.pass(clock(10, 0, 0, 1))), std::vector<std::string>{remindKey(r[2])})
        << "a repeat moved on is due again";

    // A later run takes up what this one told: none comes again, not even days later.
    const auto kept = remind.rule->kept();
    // The result is dereferenced below, so the test has to stop here if the rule has nothing to
    // keep.
    ASSERT_TRUE(kept);
    RuleFixture again(std::make_unique<RemindRule>());
    again.state.reminders = remind.state.reminders;
    // Recall has to come before the first pass. Three days on, all the due times lie in the past,
    // so without the recalled text this fresh rule would find the reminders due.
    again.rule->recall(*kept);
    EXPECT_TRUE(again.pass(clock(10, 0, 0, 3)).empty());
    // Text that can't be read must leave the memory as it was; clearing it would bring the old
    // reminders back on the next pass.
    again.rule->recall("not what it wrote");
    EXPECT_TRUE(again.pass(clock(10, 0, 0, 3)).empty()) << "an unreadable text changes nothing";
}

signals::CalendarEvent meeting(std::string id, core::Date start, core::Date end) {
    // The id doubles as the title, and the calendar is "work" unless a test changes it afterwards.
    return {.id = id, .title = id, .start = start, .end = end, .calendarID = "work"};
}

TEST(BriefRule, OneBriefADayBetweenTheChosenTimeAndTwoOClock) {
    // The two meetings overlap, and the offset moves them to the day of the case, so a silent
    // Saturday is not explained by an empty calendar.
    const auto day = [](int offset) {
        return std::vector<signals::CalendarEvent>{
            meeting("a", clock(9, 0, 0, offset), clock(10, 0, 0, offset)),
            meeting("b", clock(9, 30, 0, offset), clock(12, 0, 0, offset))};
    };
    // The window starts at the chosen minute and ends before 14:00. The brief at 13:59 still
    // counts both meetings although they are over by then, so it describes the whole day and not
    // what is left of it.
    const struct {
        const char* name;
        int hour;
        int minute;
        int dayOffset; // 1: Saturday
        double idle;
        std::string weekends;
        bool brief;
    } cases[] = {
        {"before the time", 7, 59, 0, 0, "false", false},
        {"at the time", 8, 0, 0, 0, "false", true},
        {"away from the computer", 8, 0, 0, 120, "false", false},
        {"at 13:59", 13, 59, 0, 0, "false", true},
        {"after lunch", 14, 0, 0, 0, "false", false},
        {"a Saturday", 8, 0, 1, 0, "false", false},
        {"a Saturday with weekends", 8, 0, 1, 0, "true", true},
    };
    for (const auto& c : cases) {
        RuleFixture brief(std::make_unique<BriefRule>());
        brief.options = {{"at", "8:00"}, {"weekends", c.weekends}};
        // An idle time of 120 s already means away, and the brief is held back.
        brief.snapshot.idleSeconds = c.idle;
        brief.snapshot.events = day(c.dayOffset);
        const core::Date now = clock(c.hour, c.minute, 0, c.dayOffset);
        const auto alerts = brief.pass(now);
        ASSERT_EQ(alerts.size(), c.brief ? 1U : 0U) << c.name;
        if (!c.brief) continue;
        const auto context = brief.context(now);
        EXPECT_EQ(alerts[0].params, (TextMap{{"count", "2"},
                                             {"first", context.time(brief.snapshot.events[0].start)},
                                             {"freeAfter", context.time(brief.snapshot.events[1].end)}}))
            << c.name;
        // The day is part of the key, which gives one brief for each date.
        EXPECT_EQ(alerts[0].dedupeKey, "brief-" + context.dayKey());
        EXPECT_EQ(alerts[0].card.title, "2 meetings today");
        EXPECT_EQ(alerts[0].validUntil.since(alerts[0].createdAt), 14400);
        // In the 13:59 case this pass lands on 14:00, where the window is closed as well; in the
        // other cases the memory of the day keeps it quiet.
        EXPECT_TRUE(brief.pass(now.adding(60)).empty()) << "once a day";
    }
}

TEST(BriefRule, CountsTodaysBusyMeetingsAndAddsTheTopThree) {
    RuleFixture brief(std::make_unique<BriefRule>());
    // The calendars option is a JSON list in a string. It lets "work" through, so the "home"
    // meeting drops out.
    brief.options = {{"at", "7:30"}, {"calendars", R"(["work"])"}};
    auto allDay = meeting("allDay", clock(0, 0), clock(0, 0, 0, 1));
    allDay.isAllDay = true;
    auto free = meeting("free", clock(9, 0), clock(18, 0));
    free.isFree = true;
    auto declined = meeting("declined", clock(8, 0), clock(18, 0));
    declined.declined = true;
    auto home = meeting("home", clock(8, 0), clock(18, 0));
    home.calendarID = "home";
    auto invite = meeting("invite", clock(11, 0), clock(11, 30));
    invite.notAnswered = true;
    // Each of these drops out for a different reason: all day, marked free, declined, wrong
    // calendar, wrong day. An invitation without an answer, added below, does count.
    brief.snapshot.events = {allDay, free, declined, home,
                             meeting("tomorrow", clock(9, 0, 0, 1), clock(10, 0, 0, 1))};
    // A pass without countable meetings must not use up the day, or the meeting added next would
    // never be briefed.
    EXPECT_TRUE(brief.pass(clock(8, 0)).empty()) << "nothing counts today";

    brief.snapshot.events.push_back(invite);
    // The list is stored as tomorrowTop3 and shown in today's brief. With no list the params have
    // no top3 entry, as the exact map in the previous test shows.
    brief.state.tomorrowTop3 = {"essay", "gym", "call mum"};
    const auto alerts = brief.pass(clock(8, 5));
    ASSERT_EQ(alerts.size(), 1U) << "a meeting added later still brings the brief";
    const auto context = brief.context(clock(8, 5));
    EXPECT_EQ(alerts[0].params, (TextMap{{"count", "1"},
                                         {"first", context.time(clock(11, 0))},
                                         {"freeAfter", context.time(clock(11, 30))},
                                         {"top3", "essay, gym, call mum"}}));
    EXPECT_EQ(alerts[0].card.title, "1 meeting today");
    EXPECT_EQ(alerts[0].card.body, "First at " + context.time(clock(11, 0)) + ", free after " +
                                       context.time(clock(11, 30)) + " · Top 3: essay, gym, call mum");
}

TEST(BriefRule, FreeAfterIsTheFirstOfTheLatestEnds) {
    RuleFixture brief(std::make_unique<BriefRule>());
    brief.options = {{"at", "7:30"}};
    auto late = meeting("late", clock(10, 0), clock(12, 0));
    late.title = "second";
    // The earliest start, 9:00, stands last in the list, so "first" can't simply be taken from the
    // front. Two meetings share the latest end, 12:00, and the one that starts last is not the one
    // listed last.
    brief.snapshot.events = {meeting("b", clock(9, 30), clock(12, 0)), late,
                             meeting("a", clock(9, 0), clock(9, 15))};
    const auto alerts = brief.pass(clock(8, 0));
    ASSERT_EQ(alerts.size(), 1U);
    const auto context = brief.context(clock(8, 0));
    EXPECT_EQ(alerts[0].params.at("first"), context.time(clock(9, 0)));
    EXPECT_EQ(alerts[0].params.at("freeAfter"), context.time(clock(12, 0)));
    EXPECT_EQ(alerts[0].params.at("count"), "3");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
