/*
 * Drives EventKitSource and ContactsSource through a real SignalHub and looks at what ends up in
 * the snapshot. With Evolution Data Server present, events and tasks are added, moved and removed
 * from outside, and each change must show up while the manual clock stands still. Without it,
 * access must become denied, with a single log line for the calendar and one retry a day for
 * contacts. Since results arrive asynchronously, the tests wait with runUntil before checking.
 */
#include "app/fixtures/LogCapture.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/calendar/ContactsSource.hpp"
#include "platform/signals/calendar/EventKitSource.hpp"
#include "platform/signals/fixtures/EdsHome.hpp"
#include "platform/signals/fixtures/ManualTimerClock.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/fixtures/ManualScheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using signals::PermissionStatus;
using signals::SignalKind;
using test::kDay;

const signals::CalendarEvent* titled(const std::vector<signals::CalendarEvent>& events, const std::string& title) {
    const auto it = std::ranges::find(events, title, &signals::CalendarEvent::title);
    return it == events.end() ? nullptr : &*it;
}

// A hub over one source whose re-reads wait on a clock the test never moves: whatever reaches
// the snapshot came from the start or from EDS telling of a change.
template <class Source>
struct OneSourceHub {
    // Members are built in this order and destroyed in reverse, so the clock exists before the
    // source that receives it and outlives both source and hub.
    test::ManualTimerClock clock;
    signals::test::ManualScheduler scheduler;
    // Shared with the hub, so that a test can also call the source directly, as with addReminder.
    std::shared_ptr<Source> source = std::make_shared<Source>(clock);
    signals::SignalHub hub{{source}, scheduler};
};

TEST(EventKitSourceEdsLive, FillsTheSnapshotAndFollowsChangesWithoutPolling) {
    if (std::getenv("KOBBLE_TEST_EDS") == nullptr) GTEST_SKIP() << "needs Evolution Data Server on a private bus";
    platform::test::ensureCoreApplication();
    test::EdsHome home;
    ASSERT_TRUE(home.calendar && home.tasks) << "Evolution Data Server did not start";
    const std::int64_t now = std::time(nullptr);
    ASSERT_TRUE(test::EdsHome::add(home.calendar,
                                   test::event("k-sync", now + 600, now + 2400,
                                               "DESCRIPTION:Notes first\\, then https://meet.google.com/abc-defg-hij?x=1\r\n")));
    ASSERT_TRUE(test::EdsHome::add(home.calendar, test::event("k-untitled", now + 700, now + 800, "")));
    ASSERT_TRUE(test::EdsHome::add(home.calendar, test::event("k-far", now + 20 * kDay, now + 20 * kDay + 60,
                                                              "SUMMARY:Faraway\r\n")));
    ASSERT_TRUE(test::EdsHome::add(home.tasks, test::task("k-bins", "SUMMARY:Bins out\r\nDUE:" +
                                                                      test::utc(now + 3 * kDay) + "\r\n")));

    OneSourceHub<EventKitSource> f;
    // Just the calendar kind is asked for, yet the checks below expect reminders and their access
    // status to be filled as well.
    f.hub.setNeeded({SignalKind::calendar}, {});
    // Waits for both lists, as the events could be published before the reminders; the checks
    // after it then share one snapshot.
    ASSERT_TRUE(platform::test::runUntil([&] {
        const auto s = f.hub.snapshot();
        return titled(s.events, "Event") && !s.reminders.empty();
    }));
    const auto snapshot = f.hub.snapshot();
    EXPECT_EQ(snapshot.calendarAccess, PermissionStatus::granted);
    EXPECT_EQ(snapshot.remindersAccess, PermissionStatus::granted);
    const auto* sync = std::ranges::find_if(snapshot.events, [](const auto& e) {
        return e.videoURL.has_value();
    }).operator->();
    ASSERT_NE(sync, snapshot.events.data() + snapshot.events.size());
    // The link is found inside the notes, after other text, and comes out without its query part,
    // ?x=1.
    EXPECT_EQ(sync->videoURL, "https://meet.google.com/abc-defg-hij");
    // The id ends in the item's uid, an @ and the start in seconds. Occurrences of one repeating
    // item share a uid, so the start is what keeps their ids apart.
    EXPECT_TRUE(sync->id.ends_with(":k-sync@" + std::to_string(now + 600))) << sync->id;
    EXPECT_EQ(titled(snapshot.events, "Faraway"), nullptr); // beyond fifteen days
    const auto bins = std::ranges::find(snapshot.reminders, std::string("Bins out"), &signals::ReminderItem::title);
    ASSERT_NE(bins, snapshot.reminders.end());
    EXPECT_EQ(bins->due.secondsSince1970, double(now + 3 * kDay));

    // Another program adds an event, moves it and removes it: EDS tells each, and the source reads
    // again.
    ASSERT_TRUE(test::EdsHome::add(home.calendar, test::event("k-dinner", now + 7200, now + 9000, "SUMMARY:Dinner\r\n")));
    EXPECT_TRUE(platform::test::runUntil([&] { return titled(f.hub.snapshot().events, "Dinner") != nullptr; }));
    // The same uid with new times moves the event from two to three hours ahead. Its title does
    // not change, so the wait has to look at the start.
    ASSERT_TRUE(test::EdsHome::change(home.calendar, test::event("k-dinner", now + 10800, now + 12600, "SUMMARY:Dinner\r\n")));
    EXPECT_TRUE(platform::test::runUntil([&] {
        const auto* dinner = titled(f.hub.snapshot().events, "Dinner");
        return dinner && dinner->start.secondsSince1970 == double(now + 10800);
    }));
    ASSERT_TRUE(test::EdsHome::remove(home.calendar, "k-dinner"));
    EXPECT_TRUE(platform::test::runUntil([&] { return titled(f.hub.snapshot().events, "Dinner") == nullptr; }));
    EXPECT_EQ(f.clock.waiting(), 1u); // only the minute's re-read is booked, never moved here

    // A quick reminder copied into the task list comes back as one of its reminders.
    f.source->addReminder("Book the vet", core::Date::fromSeconds(double(now + 2 * kDay)));
    EXPECT_TRUE(platform::test::runUntil([&] {
        const auto reminders = f.hub.snapshot().reminders;
        return std::ranges::find(reminders, std::string("Book the vet"), &signals::ReminderItem::title) != reminders.end();
    }));

    // A longer look-ahead reaches further at once.
    signals::SourceConfig longer;
    // Faraway lies 20 days ahead: outside the default reach checked above, but inside 30 days. The
    // clock has not moved, so the new settings alone must cause this reading.
    longer.lookAhead = 30 * kDay;
    f.hub.setNeeded({SignalKind::calendar}, longer);
    EXPECT_TRUE(platform::test::runUntil([&] { return titled(f.hub.snapshot().events, "Faraway") != nullptr; }));
}

TEST(EventKitSourceEdsMissing, SaysOnceThatThereIsNoCalendarAndStaysQuiet) {
    if (std::getenv("KOBBLE_TEST_NO_EDS") == nullptr) GTEST_SKIP() << "needs a private bus without Evolution Data Server";
    // Set up before the source exists, so that whatever it logs from its first start on is
    // captured.
    app::test::LogCapture log;
    OneSourceHub<EventKitSource> f;
    for (int start = 0; start < 2; ++start) {
        f.hub.setNeeded({SignalKind::calendar, SignalKind::reminders}, {});
        ASSERT_TRUE(platform::test::runUntil(
            [&] { return f.hub.snapshot().calendarAccess == PermissionStatus::denied; }));
        f.hub.stopAll();
        // Puts the status back by hand. Otherwise the second round would find denied left over
        // from the first and pass without the source having reported anything.
        f.hub.update([](signals::SignalSnapshot& s) { s.calendarAccess = PermissionStatus::notDetermined; });
    }
    EXPECT_TRUE(f.hub.snapshot().events.empty());
    // Two starts, one line: the second failure to reach the server must not be logged again.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(ContactsSourceEdsMissing, DeniedAndRetriedOnlyDaily) {
    if (std::getenv("KOBBLE_TEST_NO_EDS") == nullptr) GTEST_SKIP() << "needs a private bus without Evolution Data Server";
    test::ManualTimerClock clock;
    std::atomic<int> opens = 0;
    // The source takes its way of opening the address book as an argument. Wrapping the real one
    // counts the attempts, while the failure itself is still genuine.
    auto source = std::make_shared<ContactsSource>(clock, [&opens] {
        ++opens;
        return EdsContacts::open();
    });
    signals::test::ManualScheduler scheduler;
    signals::SignalHub hub({source}, scheduler);
    hub.setNeeded({SignalKind::contacts}, {});
    ASSERT_TRUE(platform::test::runUntil([&] { return hub.snapshot().contactsAccess == PermissionStatus::denied; }));
    EXPECT_EQ(clock.waiting(), 1u); // the retry, a day on
    // 23 hours is one short of the day booked, so the count must stay at 1. The further 3600
    // seconds complete 24 hours and set off the second attempt. Each drain comes before the count
    // is read, so that work started by the clock is included.
    clock.advance(23 * 3600);
    source->drain();
    EXPECT_EQ(opens, 1);
    clock.advance(3600);
    source->drain();
    EXPECT_EQ(opens, 2);
    hub.stopAll();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
