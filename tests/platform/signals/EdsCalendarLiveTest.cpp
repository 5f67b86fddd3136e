/*
 * Runs the calendar reader against a real Evolution Data Server on a private bus. Items are
 * written through the EdsHome fixture, then read back through EdsCalendar, which must turn
 * iCalendar properties into plain fields, expand recurrences and keep to the window asked for. The
 * same test then checks that a change from outside is heard and that a task can be saved. The two
 * tests need opposite set-ups, one bus with the server and one without, so each is skipped unless
 * its own environment variable is set.
 */
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/calendar/EdsCalendar.hpp"
#include "platform/signals/fixtures/EdsHome.hpp"

#include <gtest/gtest.h>
#include <libecal/libecal.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <string>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::EdsHome;
using test::event;
using test::kDay;
using test::task;
using test::utc;

// Titles are optional, so the wanted one is wrapped to compare with the projected field. The
// result points into the vector passed in and is valid only as long as that vector; a call on a
// temporary may only be compared with null.
const EdsEvent* find(const std::vector<EdsEvent>& events, const std::string& title) {
    const auto it = std::ranges::find(events, std::optional<std::string>(title), &EdsEvent::title);
    return it == events.end() ? nullptr : &*it;
}

TEST(EdsCalendarEdsLive, ReadsEventsAndTasksAndHearsOfChanges) {
    if (std::getenv("KOBBLE_TEST_EDS") == nullptr) GTEST_SKIP() << "needs Evolution Data Server on a private bus";
    test::ensureCoreApplication();
    EdsHome home;
    ASSERT_TRUE(home.calendar && home.tasks) << "Evolution Data Server did not start";

    // Every start, end and due time below is an offset from this one reading, so the expected
    // values are exact to the second.
    const std::int64_t now = std::time(nullptr);
    // Each property feeds one check further down: TRANSPARENT makes the event free, and
    // NEEDS-ACTION makes it notAnswered. The attendee address has capitals here and none in the
    // next event, yet both must be taken as the user's own.
    ASSERT_TRUE(EdsHome::add(home.calendar, event("standup", now + 3600, now + 5400,
                                                  "SUMMARY:Standup\r\nLOCATION:Room 4\r\nTRANSP:TRANSPARENT\r\n"
                                                  "DESCRIPTION:Join at https://meet.google.com/abc-defg-hij\r\n"
                                                  "ORGANIZER:mailto:boss@example.org\r\n"
                                                  "ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:Me@Example.org\r\n")));
    // Starts one day ago and repeats weekly three times, so the occurrences fall at -1, +6 and +13
    // days, all inside the window of -2 to +15 days. The second attendee has accepted, which must
    // not hide that the user declined.
    ASSERT_TRUE(EdsHome::add(home.calendar, event("review", now - kDay, now - kDay + 1800,
                                                  "SUMMARY:Review\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n"
                                                  "ATTENDEE;PARTSTAT=DECLINED:mailto:me@example.org\r\n"
                                                  "ATTENDEE;PARTSTAT=ACCEPTED:mailto:other@example.org\r\n")));
    ASSERT_TRUE(EdsHome::add(home.calendar, event("far", now + 20 * kDay, now + 20 * kDay + 60, "SUMMARY:Far\r\n")));
    ASSERT_TRUE(EdsHome::add(home.tasks, task("plants", "SUMMARY:Water the plants\r\nDUE:" + utc(now + kDay) + "\r\n")));
    ASSERT_TRUE(EdsHome::add(home.tasks, task("done", "SUMMARY:Done already\r\nDUE:" + utc(now + kDay) +
                                                          "\r\nSTATUS:COMPLETED\r\nCOMPLETED:" + utc(now) + "\r\n")));
    ASSERT_TRUE(EdsHome::add(home.tasks, task("someday", "SUMMARY:Someday\r\n")));
    ASSERT_TRUE(EdsHome::add(home.tasks, task("late", "SUMMARY:Late\r\nDUE:" + utc(now - 2 * kDay) + "\r\n")));

    auto opened = EdsCalendar::open();
    ASSERT_TRUE(opened);
    // The reference points into what opened owns, so opened has to stay alive for the rest of the
    // test.
    EdsCalendar& calendar = **opened;
    // The Personal calendar, beside the one EDS makes of the contacts' birthdays.
    const auto calendars = calendar.calendars();
    const auto personal = std::ranges::find(calendars, std::string("Personal"), &EdsList::title);
    ASSERT_NE(personal, calendars.end());

    const auto events = calendar.events(now - 2 * kDay, now + 15 * kDay);
    const EdsEvent* standup = find(events, "Standup");
    ASSERT_NE(standup, nullptr);
    EXPECT_EQ(standup->start, now + 3600);
    EXPECT_EQ(standup->end, now + 5400);
    EXPECT_EQ(standup->location, "Room 4");
    EXPECT_TRUE(standup->free);
    EXPECT_TRUE(standup->notAnswered);
    EXPECT_FALSE(standup->declined);
    EXPECT_NE(standup->notes.value_or("").find("https://meet.google.com/abc-defg-hij"), std::string::npos);
    EXPECT_EQ(standup->calendarId, personal->id);
    EXPECT_EQ(standup->calendarTitle, "Personal");
    // A weekly event comes once per week, each occurrence of the same item.
    std::vector<std::int64_t> reviews;
    for (const EdsEvent& e : events)
        if (e.title == "Review") {
            reviews.push_back(e.start);
            EXPECT_TRUE(e.declined);
            EXPECT_FALSE(e.notAnswered);
        }
    // Comparing whole vectors also fixes the order: occurrences are expected by ascending start.
    EXPECT_EQ(reviews, (std::vector<std::int64_t>{now - kDay, now + 6 * kDay, now + 13 * kDay}));
    EXPECT_EQ(find(events, "Far"), nullptr);

    // Only the incomplete task due within the window.
    const auto tasks = calendar.tasks(now - kDay, now + 15 * kDay);
    const auto plants = std::ranges::find(tasks, std::optional<std::string>("Water the plants"), &EdsTask::title);
    ASSERT_NE(plants, tasks.end());
    EXPECT_EQ(plants->due, now + kDay);
    // Each of these fails for a different reason: one is completed, one has no due date, and one
    // was due two days ago, before the window opens at one day ago.
    for (const char* left : {"Done already", "Someday", "Late"})
        EXPECT_EQ(std::ranges::find(tasks, std::optional<std::string>(left), &EdsTask::title), tasks.end()) << left;

    // A change made by another program is heard, and the next reading has it.
    std::atomic<int> changes = 0;
    // The counter is atomic because the callback may run on another thread. The wait asks for more
    // than zero, so several notices for one change are accepted too.
    calendar.watch([&] { ++changes; });
    ASSERT_TRUE(EdsHome::add(home.calendar, event("lunch", now + 7200, now + 9000, "SUMMARY:Lunch\r\n")));
    ASSERT_TRUE(test::runUntil([&] { return changes > 0; }));
    EXPECT_NE(find(calendar.events(now - 2 * kDay, now + 15 * kDay), "Lunch"), nullptr);

    // A task saved here lands in the default list, due to the minute.
    ASSERT_TRUE(calendar.addTask("Call the vet", now + 2 * kDay + 45));
    const auto after = calendar.tasks(now - kDay, now + 15 * kDay);
    const auto vet = std::ranges::find(after, std::optional<std::string>("Call the vet"), &EdsTask::title);
    ASSERT_NE(vet, after.end());
    EXPECT_EQ(vet->due % 60, 0);
    EXPECT_LE(now + 2 * kDay + 45 - vet->due, 60);
}

TEST(EdsCalendarEdsMissing, NoRegistryOnTheBusIsUnreachable) {
    if (std::getenv("KOBBLE_TEST_NO_EDS") == nullptr) GTEST_SKIP() << "needs a private bus without Evolution Data Server";
    const auto opened = EdsCalendar::open();
    ASSERT_FALSE(opened);
    // A missing server has to come back as this error value from open, not as a calendar with
    // nothing in it.
    EXPECT_EQ(opened.error(), EdsCalendar::Error::unreachable);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
