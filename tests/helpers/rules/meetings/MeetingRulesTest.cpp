/*
 * Checks the meeting rules against calendar events placed in a RuleFixture's snapshot, with pass
 * supplying the current time. The cases sit on both sides of a limit, often one second apart, to
 * pin down where a lead time, a window or a gap ends. Second passes on the same fixture check that
 * a meeting already announced stays silent, and table tests use a new fixture per case so that
 * this memory does not leak between them.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/rules/meetings/BackToBackRule.hpp"
#include "helpers/rules/meetings/HeadsUpRule.hpp"
#include "helpers/rules/meetings/RunningOverRule.hpp"
#include "helpers/rules/meetings/TimeCheckRule.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

signals::CalendarEvent meeting(std::string id, core::Date start, core::Date end) {
    // Fields not named here, such as videoURL and notAnswered, keep their defaults; tests that
    // need them set them afterwards.
    return {.id = id, .title = "Sync " + id, .start = start, .end = end, .calendarID = "work"};
}

TEST(HeadsUpRule, AnnouncesEachMeetingOnceWithinTheLeadTime) {
    RuleFixture heads(std::make_unique<HeadsUpRule>());
    heads.options = {{"before", "10"}};
    const core::Date now = clock(9, 0);
    // With ten minutes of lead, 600 seconds is still inside and 601 is not. A meeting that starts
    // at this very moment is no longer announced.
    heads.snapshot.events = {meeting("started", now, now.adding(1800)),
                             meeting("later", now.adding(601), now.adding(3600)),
                             meeting("soon", now.adding(600), now.adding(1800)),
                             meeting("also", now.adding(270), now.adding(900))};
    // Index 3 is "also", the one event with a link, and so the one whose card gets a join action
    // before the snooze.
    heads.snapshot.events[3].videoURL = "https://meet.example.org/abc";

    const auto first = heads.pass(now);
    EXPECT_EQ(keysOf(first), (std::vector<std::string>{"heads-soon", "heads-also"})) << "in snapshot order";
    ASSERT_EQ(first.size(), 2U);
    // The expected times are written by the fixture's own context, so they follow the same time
    // format as the card.
    const auto context = heads.context(now);
    EXPECT_EQ(first[0].params, (TextMap{{"eventTitle", "Sync soon"},
                                        {"start", context.time(now.adding(600))},
                                        {"end", context.time(now.adding(1800))},
                                        {"minutes", "10"}}));
    EXPECT_EQ(first[0].card.title, "Sync soon at " + context.time(now.adding(600)));
    EXPECT_EQ(first[0].validUntil, now.adding(600)) << "valid until the meeting starts";
    ASSERT_EQ(first[0].card.actions.size(), 1U) << "no video link, no join";
    EXPECT_EQ(first[0].card.actions[0].id, "snooze2");
    EXPECT_EQ(first[1].params.at("minutes"), "5") << "4 min 30 s rounds up";
    ASSERT_EQ(first[1].card.actions.size(), 2U);
    EXPECT_EQ(first[1].card.actions[0].url, "https://meet.example.org/abc");

    // One second later "later" is exactly 600 seconds away and comes due, while the two already
    // announced stay silent.
    EXPECT_EQ(keysOf(heads.pass(now.adding(1))), std::vector<std::string>{"heads-later"});
    EXPECT_TRUE(heads.pass(now.adding(2)).empty()) << "each once";

    RuleFixture close(std::make_unique<HeadsUpRule>());
    close.options = {{"before", "1"}};
    // Minutes are rounded to the nearest, not always up: 29 seconds give 0, whereas the 270
    // seconds above give 5.
    close.snapshot.events = {meeting("close", now.adding(29), now.adding(600))};
    EXPECT_EQ(close.pass(now).at(0).params.at("minutes"), "0");
}

TEST(HeadsUpRule, CountsUnansweredInvitationsOnlyWhenAsked) {
    for (const char* unaccepted : {"false", "true"}) {
        RuleFixture heads(std::make_unique<HeadsUpRule>());
        heads.options = {{"before", "5 min"}, {"unaccepted", unaccepted}};
        heads.snapshot.events = {meeting("invite", clock(9, 3), clock(9, 30))};
        heads.snapshot.events[0].notAnswered = true;
        // The conversion to std::string compares the text; two const char pointers would compare
        // addresses.
        EXPECT_EQ(heads.pass(clock(9, 0)).size(), unaccepted == std::string("true") ? 1U : 0U) << unaccepted;
    }
}

TEST(TimeCheckRule, ChecksAtEachChosenPointForTwoMinutes) {
    // The meeting runs from 9:00 to 10:00, so "Halfway" is 9:30 and its window closes at 9:32.
    // "The end" still speaks at 10:00:59 but not at 10:01. An item the rule does not know, like
    // "anything", is treated as the end. At 9:31:59 there are 28 min 1 s left, shown as 28, and
    // after the end the number stays at 0.
    const struct {
        std::string item;
        core::Date now;
        bool fires;
        std::string left;
    } cases[] = {
        {"Halfway", clock(9, 29, 59), false, ""},    {"Halfway", clock(9, 30), true, "30"},
        {"Halfway", clock(9, 31, 59), true, "28"},   {"Halfway", clock(9, 32), false, ""},
        {"10 min left", clock(9, 50), true, "10"},   {"5 min left", clock(9, 55), true, "5"},
        {"5 min left", clock(9, 56, 59), true, "3"}, {"5 min left", clock(9, 57), false, ""},
        {"The end", clock(10, 0), true, "0"},        {"The end", clock(10, 0, 59), true, "0"},
        {"anything", clock(10, 0, 30), true, "0"},   {"The end", clock(10, 1), false, ""},
    };
    for (const auto& c : cases) {
        RuleFixture time(std::make_unique<TimeCheckRule>());
        time.options = {{"at", c.item}, {"min", "30 min"}};
        time.snapshot.events = {meeting("m", clock(9, 0), clock(10, 0))};
        const auto alerts = time.pass(c.now);
        ASSERT_EQ(alerts.size(), c.fires ? 1U : 0U) << c.item << " " << c.now.secondsSince1970;
        if (!c.fires) continue;
        EXPECT_EQ(alerts[0].dedupeKey, "time-m-" + c.item);
        EXPECT_EQ(alerts[0].params.at("left"), c.left) << c.item;
        EXPECT_EQ(alerts[0].card.title, c.left + " min left");
        EXPECT_EQ(alerts[0].card.tag, alerts[0].card.title);
        EXPECT_EQ(alerts[0].card.body, "Sync m");
        EXPECT_TRUE(time.pass(c.now.adding(5)).empty()) << "each point once";
    }
}

TEST(TimeCheckRule, NeedsTheUserOrACallAndAMeetingLongerThanTheLimit) {
    RuleFixture time(std::make_unique<TimeCheckRule>());
    time.options = {{"at", "Halfway, 5 min left"}, {"min", "30 min"}};
    time.snapshot.events = {meeting("short", clock(9, 0), clock(9, 30)),
                            meeting("long", clock(9, 0), clock(9, 40))};
    // 9:20 is halfway through "long", so the point is due and only the absence holds it back. That
    // silent pass does not use the point up: once a call is on, it is announced five seconds
    // later.
    time.snapshot.idleSeconds = 300;
    EXPECT_TRUE(time.pass(clock(9, 20)).empty()) << "away and not on a call";
    time.snapshot.call = true;
    const auto alerts = time.pass(clock(9, 20, 5));
    EXPECT_EQ(keysOf(alerts), std::vector<std::string>{"time-long-Halfway"})
        << "a 30-minute meeting is not longer";
    EXPECT_EQ(alerts.at(0).params.at("elapsed"), "20");

    time.options["at"] = "";
    // 9:35 is five minutes before the end of "long" and the call is still on, so the empty choice
    // alone explains the silence.
    EXPECT_TRUE(time.pass(clock(9, 35)).empty()) << "no points chosen";
}

TEST(BackToBackRule, WarnsOfARunOfMeetingsAboutToStart) {
    // Passes twice over the same events, five seconds apart, and returns the alerts of the first
    // pass. If the first pass warned, the second must not.
    const auto run = [](std::vector<signals::CalendarEvent> events, core::Date now) {
        RuleFixture b2b(std::make_unique<BackToBackRule>());
        b2b.options = {{"gap", "10"}};
        b2b.snapshot.events = std::move(events);
        auto alerts = b2b.pass(now);
        const auto again = b2b.pass(now.adding(5));
        EXPECT_TRUE(alerts.empty() || again.empty()) << "once per first meeting";
        return alerts;
    };
    // The events are given out of order; the rule orders them by start. Both gaps are 5 minutes,
    // within the 10 allowed, so the run goes from "a" to the end of "c" at 11:30, and its key
    // names the first meeting.
    const auto three =
        run({meeting("c", clock(11, 5), clock(11, 30)), meeting("a", clock(10, 0), clock(10, 30)),
             meeting("b", clock(10, 35), clock(11, 0))},
            clock(9, 56));
    ASSERT_EQ(keysOf(three), std::vector<std::string>{"b2b-a"});
    // Used only to format the expected times, never passed.
    const RuleFixture shown(std::make_unique<BackToBackRule>());
    EXPECT_EQ(three[0].params.at("until"), shown.context(clock(9, 56)).time(clock(11, 30)));
    EXPECT_EQ(three[0].validUntil.since(three[0].createdAt), 300);

    EXPECT_TRUE(run({meeting("a", clock(10, 0), clock(10, 30)), meeting("b", clock(10, 35), clock(11, 0)),
                     meeting("c", clock(11, 15), clock(11, 30))},
                    clock(9, 56))
                    .empty())
        << "a 15-minute gap ends the run at two meetings and an hour";
    // The same run as the first one, seen 5 min 1 s before its start.
    EXPECT_TRUE(run({meeting("a", clock(10, 0), clock(10, 30)), meeting("b", clock(10, 35), clock(11, 0)),
                     meeting("c", clock(11, 5), clock(11, 30))},
                    clock(9, 54, 59))
                    .empty())
        << "more than five minutes ahead";
    // Length alone is enough: 9:00 to 11:00 needs no second meeting, while the two meetings above,
    // one hour together, were too little.
    const auto long_ = run({meeting("long", clock(9, 0), clock(11, 0))}, clock(8, 57));
    ASSERT_EQ(long_.size(), 1U) << "one meeting of two hours";
    EXPECT_EQ(long_[0].params.at("until"), shown.context(clock(8, 57)).time(clock(11, 0)));
}

TEST(RunningOverRule, NudgesAUserStillOnACallWhenTheNextMeetingIsClose) {
    // The earlier meeting ends at 10:00 in each case. A next meeting 2 or 5 minutes away brings a
    // nudge, one 7 minutes away does not. At 10:15 the next is only 3 minutes off, but the ended
    // meeting lies too far back. An end at this very moment already counts.
    const struct {
        const char* name;
        bool call;
        core::Date now;
        core::Date next;
        std::optional<std::string> minutes;
    } cases[] = {
        {"on the call", true, clock(10, 3), clock(10, 5), "2"},
        {"off the call", false, clock(10, 3), clock(10, 5), {}},
        {"next too far", true, clock(10, 3), clock(10, 10), {}},
        {"ended 15 minutes ago", true, clock(10, 15), clock(10, 18), {}},
        {"ended just now", true, clock(10, 0), clock(10, 5), "5"},
    };
    for (const auto& c : cases) {
        RuleFixture over(std::make_unique<RunningOverRule>());
        over.snapshot.call = c.call;
        // "later" stands before "next" in the list but starts a minute after it, so the rule has
        // to pick the earliest start rather than the first entry.
        over.snapshot.events = {meeting("ended", clock(9, 30), clock(10, 0)),
                                meeting("later", c.next.adding(60), c.next.adding(600)),
                                meeting("next", c.next, c.next.adding(1800))};
        const auto alerts = over.pass(c.now);
        ASSERT_EQ(alerts.size(), c.minutes ? 1U : 0U) << c.name;
        if (!c.minutes) continue;
        // The key names the meeting that ended, not the one coming up.
        EXPECT_EQ(alerts[0].dedupeKey, "over-ended");
        EXPECT_EQ(alerts[0].params, (TextMap{{"minutes", *c.minutes}, {"nextTitle", "Sync next"}})) << c.name;
        EXPECT_EQ(alerts[0].card.title, "Sync next in " + *c.minutes + " min");
        EXPECT_TRUE(over.pass(c.now.adding(5)).empty()) << "once per ended meeting";
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
