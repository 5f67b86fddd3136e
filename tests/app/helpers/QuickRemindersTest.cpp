/*
 * Runs QuickReminders against an in-memory or on-disk SQLite database and checks that the list,
 * the stored rows, the notifications and the delayed jobs stay in step. A Desk is both the outlets
 * the reminders report to and the owner of the list, the clock and the queue they work with.
 * Repeats and retries of refused writes sit in that queue until runWaiting() runs them. FullDisk
 * makes writes fail on demand, and a second Desk on the same database plays the next start.
 */
#include "app/helpers/runs/QuickReminders.hpp"
#include "app/fixtures/FakeDoors.hpp"
#include "core/time/ClockStyle.hpp"
#include "helpers/fixtures/CentreFixture.hpp"
#include "helpers/phrases/ReminderPhrase.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/database/DatabaseWriter.hpp"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using helpers::test::at;
using helpers::test::utc;

// The result is dereferenced unchecked, so the arguments must form a real date; the year is fixed
// so that the weekdays in the tests hold.
core::Date utcDate(int month, int day, int hour, int minute = 0) { return *utc().date(2026, month, day, hour, minute); }

// One notification as it was asked for. The comparison takes in all four fields, so a wrong text
// or time fails a test as much as a wrong id.
struct Scheduled {
    std::string id;
    std::string title;
    std::string body;
    core::Date at;
    bool operator==(const Scheduled&) const = default;
};

// The reminders over the fake doors, whose clock the test moves, with every outlet written down
// and the delayed jobs kept until the test runs them.
struct Desk final : ReminderOutlets {
    test::FakeDoors doors;
    // This and the other references below are bound to members of `doors`, which must therefore be
    // declared first.
    std::shared_ptr<persistence::AppDatabase>& db = doors.database;
    bool& mayWrite = doors.writable;
    std::vector<helpers::HelperState::QuickReminder> list;
    std::vector<Scheduled> scheduled;
    std::vector<std::string> withdrawn;
    std::vector<std::pair<double, std::function<void()>>>& waiting = doors.waiting;
    std::vector<std::string> confirmed;
    std::vector<std::string> tasks;
    int starters = 0;
    // Declared last and so destroyed first, while the list and the doors it works with still
    // exist.
    std::unique_ptr<QuickReminders> reminders;

    Desk() {
        db = *persistence::AppDatabase::inMemory();
        setClock(at());
        reminders = make();
    }
    // A copy would have its references bound to the first desk's doors, and its reminders would
    // report to the first desk.
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    void setClock(core::Date date) { doors.f.clock->set(date); }
    // Works on this desk's own list. A test that puts in another database calls this again
    // afterwards, so that the reminders are built on the new one.
    std::unique_ptr<QuickReminders> make() {
        return std::make_unique<QuickReminders>(doors.doors(), *this, core::ClockStyle::current().locale, list);
    }
    void runWaiting() {
        // The queue is emptied before the jobs run, because a job may queue another, as a failed
        // retry does. The new one then waits for the next call, and the vector being walked does
        // not change.
        auto jobs = std::exchange(waiting, {});
        for (auto& job : jobs) job.second();
    }

    void schedule(const std::string& id, const std::string& title, const std::string& body, core::Date when) override {
        scheduled.push_back({id, title, body, when});
    }
    void withdraw(const std::string& id) override { withdrawn.push_back(id); }
    void confirm(const std::string& when) override { confirmed.push_back(when); }
    void started() override { ++starters; }
    void copyToTasks(const std::string& title, core::Date) override { tasks.push_back(title); }
};

// The database as on a full disk: it may not grow by a page, and the reminder table's pages are
// full of done reminders shorter than any the test adds, so every write of a reminder fails with
// SQLITE_FULL until `free` lifts the cap.
struct FullDisk {
    std::shared_ptr<persistence::AppDatabase> db;

    explicit FullDisk(std::shared_ptr<persistence::AppDatabase> database) : db(std::move(database)) {
        cap("1"); // never below the pages it has
        int filled = 0;
        // Rows of one letter are added until a save fails, which leaves no room for a longer one.
        // The limit of 1000 keeps the loop from running for ever if the cap has no effect.
        while (filled < 1000 && db->reminders().save({.id = core::Uuid::random(), .text = "x", .done = true}))
            ++filled;
        EXPECT_LT(filled, 1000) << "the table never filled up";
    }
    void free() { cap("1073741823"); }
    void cap(const std::string& pages) {
        // SQLite keeps this limit with the open connection and not in the file, so it is set on
        // the connection the writer uses.
        db->writer().exclusive(
            [&pages](SQLite::Database& connection) { connection.exec("PRAGMA max_page_count = " + pages); });
    }
};

std::vector<double> waits(const Desk& desk) {
    std::vector<double> out;
    for (const auto& [seconds, job] : desk.waiting)
        out.push_back(seconds);
    return out;
}

// A reminder set while the disk is full comes in this run all the same and is saved once the disk
// takes it, tried again with a growing wait; so is a reminder marked done meanwhile.
TEST(QuickReminders, AReminderTheFullDiskRefusedIsSavedOnceItTakesIt) {
    Desk desk;
    // Saved while there is still room, so it is the one row found in the table later on.
    ASSERT_TRUE(desk.reminders->add("tea", at(600), std::nullopt));
    FullDisk disk(desk.db);
    ASSERT_TRUE(desk.reminders->add("stretch", at(1200), std::nullopt));
    ASSERT_TRUE(desk.reminders->add("walk", at(1800), std::nullopt));
    // The walk was never stored, so what has to be kept now is that it is done; otherwise a late
    // save would bring it back.
    desk.reminders->markDone(desk.list.back().id);
    ASSERT_EQ(desk.list.size(), 2U);
    EXPECT_EQ(desk.confirmed.size(), 3U);
    EXPECT_EQ(desk.scheduled[1].title, "stretch") << "it comes in this run";
    EXPECT_EQ(waits(desk), std::vector<double>{5}) << "one retry waits, however many were refused";

    std::vector<double> tried;
    // Each round runs one retry, which fails and queues the next. The wait doubles from 5 to 40
    // and then stops at 60 instead of going on to 80.
    for (int i = 0; i < 6; ++i) {
        tried.push_back(waits(desk).front());
        desk.runWaiting();
    }
    EXPECT_EQ(tried, (std::vector<double>{5, 10, 20, 40, 60, 60}));
    ASSERT_EQ(desk.db->reminders().pending()->size(), 1U);
    EXPECT_EQ(desk.db->reminders().pending()->front().text, "tea")
        << "nothing landed while the disk was full";

    disk.free();
    desk.runWaiting();
    EXPECT_TRUE(desk.waiting.empty()) << "no retry once both landed";
    // Its own empty database is replaced by the first desk's, so load() has only the stored rows
    // to go by.
    Desk again;
    again.db = desk.db;
    again.reminders = again.make();
    again.reminders->load();
    EXPECT_EQ(again.list, desk.list) << "the next start has the reminder, and not the one done";

    // The trouble passed: the next refusal starts again from the shortest wait.
    FullDisk fullAgain(desk.db);
    ASSERT_TRUE(desk.reminders->add("run", at(2400), std::nullopt));
    // The last waits were 60 seconds, so a 5 here shows that the success set the wait back.
    EXPECT_EQ(waits(desk), std::vector<double>{5});
}

// Nothing is written while the storage is replaced or recovered: a refused reminder waits on.
TEST(QuickReminders, ARetryWritesNothingWhileNothingMayBeWritten) {
    Desk desk;
    FullDisk disk(desk.db);
    ASSERT_TRUE(desk.reminders->add("stretch", at(1200), std::nullopt));
    // There is room again, so from here on only mayWrite can stop the save.
    disk.free();
    desk.mayWrite = false;
    desk.runWaiting();
    EXPECT_TRUE(desk.db->reminders().pending()->empty());
    // A retry that was not allowed to write counts like a failed one: the job is queued again and
    // the wait doubles from 5 to 10.
    EXPECT_EQ(waits(desk), std::vector<double>{10});
    desk.mayWrite = true;
    desk.runWaiting();
    EXPECT_EQ(desk.db->reminders().pending()->size(), 1U);
}

TEST(QuickReminders, ARepeatMovesOnAfterItsDeliveryToTheNextDateAhead) {
    // The next date is the first one in step with the rule that lies after the delivery. For the
    // weekly case, 30 November goes by 7 and 14 December, both past on the 18th, to the 21st.
    const struct {
        const char* name;
        const char* rule;
        core::Date due;
        core::Date delivered;
        core::Date next;
    } cases[] = {
        // Friday 18 December: the missed days are skipped, the time of day kept.
        {"daily, three days late, time still to come", "daily", utcDate(12, 15, 11), utcDate(12, 18, 10),
         utcDate(12, 18, 11)},
        {"daily, three days late, time gone", "every day", utcDate(12, 15, 9), utcDate(12, 18, 10),
         utcDate(12, 19, 9)},
        {"weekdays, Friday to Monday", "weekdays", utcDate(12, 18, 9), utcDate(12, 18, 9, 1), utcDate(12, 21, 9)},
        {"weekly, by whole weeks", "weekly", utcDate(11, 30, 9), utcDate(12, 18, 10), utcDate(12, 21, 9)},
    };
    for (const auto& c : cases) {
        Desk desk;
        // An hour before it is due, so the reminder still lies ahead when it is added.
        desk.setClock(c.due.adding(-3600));
        ASSERT_TRUE(desk.reminders->add("stretch", c.due, std::string(c.rule))) << c.name;
        const auto id = desk.list.front().id;
        // Drops the notification from adding it, so the check below sees only the one for the next
        // date.
        desk.scheduled.clear();
        desk.setClock(c.delivered);
        desk.reminders->delivered(id.text());
        EXPECT_EQ(desk.withdrawn, std::vector{id.text()}) << c.name << ": the pet has told it";
        ASSERT_EQ(desk.waiting.size(), 1U) << c.name;
        EXPECT_EQ(desk.waiting.front().first, 5) << c.name;
        EXPECT_EQ(desk.list.front().dueAt, c.due) << c.name << ": nothing moves before the wait is over";
        desk.runWaiting();
        EXPECT_EQ(desk.list.front().dueAt, c.next) << c.name;
        // The notification is set ten seconds after the new date, under the same id and with the
        // text for a repeat.
        EXPECT_EQ(desk.scheduled, (std::vector<Scheduled>{{id.text(), "stretch", "A reminder you set to repeat", c.next.adding(10)}}))
            << c.name;
        EXPECT_EQ(desk.db->reminders().pending()->front().dueAt, c.next) << c.name;
    }
}

TEST(QuickReminders, AOneOffOrAGoneReminderDoesNotMoveOn) {
    Desk desk;
    ASSERT_TRUE(desk.reminders->add("tea", at(600), std::nullopt));
    const auto once = desk.list.front().id;
    desk.reminders->delivered(once.text());
    EXPECT_TRUE(desk.waiting.empty());

    ASSERT_TRUE(desk.reminders->add("walk", at(1200), std::string("daily")));
    const auto daily = desk.list.back().id;
    desk.reminders->delivered(daily.text());
    // Marked done between the delivery and the delayed job, which must therefore find that the
    // reminder is gone and not put it back.
    desk.reminders->markDone(daily);
    desk.runWaiting();
    EXPECT_EQ(desk.list.size(), 1U) << "a repeat marked done meanwhile stays gone";

    desk.withdrawn.clear();
    // An id that cannot be read matches no reminder, so nothing is queued, yet the withdrawal is
    // still passed on as it came.
    desk.reminders->delivered("not-an-id");
    EXPECT_EQ(desk.withdrawn, std::vector<std::string>{"not-an-id"}) << "the notification goes all the same";
    EXPECT_TRUE(desk.waiting.empty());
}

TEST(QuickReminders, APetConfirmsWithTheTimeTodayAndTheDateLater) {
    Desk desk; // Friday 18 December, 10:00
    ASSERT_TRUE(desk.reminders->add("call the vet", utcDate(12, 18, 16, 30), std::nullopt));
    ASSERT_TRUE(desk.reminders->add("call the vet", utcDate(12, 19, 9, 5), std::nullopt));
    // The space before PM and AM is the narrow no-break space U+202F; an ordinary space would not
    // match.
    EXPECT_EQ(desk.confirmed, (std::vector<std::string>{"at 4:30\u202FPM", "Dec 19, 2026 9:05\u202FAM"}));
    EXPECT_EQ(desk.starters, 2);
}

TEST(QuickReminders, NothingIsAddedWhileTheStoreIsRestored) {
    Desk desk;
    desk.mayWrite = false;
    // Both ways of adding are refused, the typed phrase and the text with a date, and neither
    // leaves a trace in the list, the table or the outlets.
    EXPECT_FALSE(desk.reminders->add("in 20 minutes stretch"));
    EXPECT_FALSE(desk.reminders->add("stretch", at(1200), std::nullopt));
    EXPECT_TRUE(desk.list.empty());
    EXPECT_TRUE(desk.db->reminders().pending()->empty());
    EXPECT_TRUE(desk.scheduled.empty());
    EXPECT_TRUE(desk.confirmed.empty());

    desk.mayWrite = true;
    EXPECT_FALSE(desk.reminders->add("whenever stretch")) << "a phrase with no time is refused";
    EXPECT_TRUE(desk.reminders->add("in 20 minutes stretch"));
    ASSERT_EQ(desk.list.size(), 1U);
    EXPECT_EQ(desk.list.front().text, "stretch");
    EXPECT_EQ(desk.list.front().dueAt, at(1200));
}

TEST(QuickReminders, APhraseLongerThanALineIsRefusedUnread) {
    Desk desk;
    const std::string lead = "in 20 minutes ";
    // The limit counts the whole phrase with its time, so the text is padded to land exactly on
    // it. One more letter is refused, and this length is still taken.
    const std::string longest = lead + std::string(helpers::ReminderPhrase::longestPhrase - lead.size(), 'a');
    EXPECT_FALSE(desk.reminders->add(longest + "a"));
    EXPECT_TRUE(desk.list.empty());
    EXPECT_TRUE(desk.db->reminders().pending()->empty());
    EXPECT_TRUE(desk.confirmed.empty());

    EXPECT_TRUE(desk.reminders->add(longest));
    ASSERT_EQ(desk.list.size(), 1U);
    EXPECT_EQ(desk.list.front().dueAt, at(1200));
}

TEST(QuickReminders, ANotificationWaitsForAReminderAheadAndGoesWhenItIsDone) {
    Desk desk;
    // The last argument sends the reminder to the tasks as well; that happens for both, though
    // only this one gets a notification.
    ASSERT_TRUE(desk.reminders->add("stretch", at(1800), std::nullopt, true));
    ASSERT_TRUE(desk.reminders->add("now", at(1), std::nullopt, true));
    // Copied now, because marking it done takes the entry out of the list.
    const auto id = desk.list.front().id.text();
    EXPECT_EQ(desk.scheduled, (std::vector<Scheduled>{{id, "stretch", "You asked me at 10:00\u202FAM", at(1810)}}))
        << "ten seconds late, for a pet to bring it first; one a second away gets none";
    EXPECT_EQ(desk.tasks, (std::vector<std::string>{"stretch", "now"}));
    desk.reminders->markDone(desk.list.front().id);
    EXPECT_EQ(desk.withdrawn, std::vector{id});
    EXPECT_EQ(desk.list.size(), 1U);
}

TEST(QuickReminders, PendingRemindersSurviveEitherKindOfExitWithTheirNotifications) {
    // A kill leaves the first run's connection open and unclosed; a quit closes it.
    for (const bool killed : {true, false}) {
        QTemporaryDir folder;
        const std::filesystem::path file = folder.filePath("zida.sqlite").toStdString();
        auto first = std::make_unique<Desk>();
        first->db = *persistence::AppDatabase::open(file);
        first->reminders = first->make();
        ASSERT_TRUE(first->reminders->add("water the plants", at(3600), std::string("each morning")));
        ASSERT_TRUE(first->reminders->add("tea", at(600), std::nullopt));
        ASSERT_TRUE(first->reminders->add("stretch", at(1200), std::nullopt));
        const auto kept = first->list.front().id;
        const auto due = first->list.back().id;
        // The entry in the middle is the tea. Both ids needed later were copied before this call
        // changes the list.
        first->reminders->markDone(first->list[1].id);
        if (!killed) first.reset();

        Desk again;
        // Lies after the stretch (1200) and before the plants (3600), so one is overdue and one
        // still ahead.
        again.setClock(at(1500)); // "stretch" came due while Kobble was away
        again.db = *persistence::AppDatabase::open(file);
        again.reminders = again.make();
        again.reminders->load();
        // The loaded list goes by due time, not by the order of adding. The phrase "each morning"
        // was stored as "daily", and the overdue stretch is kept.
        const std::vector<helpers::HelperState::QuickReminder> expected{
            {.id = due, .text = "stretch", .dueAt = at(1200), .askedAt = at()},
            {.id = kept, .text = "water the plants", .dueAt = at(3600), .askedAt = at(), .repeats = "daily"}};
        EXPECT_EQ(again.list, expected) << (killed ? "killed" : "quit");
        EXPECT_EQ(again.scheduled, (std::vector<Scheduled>{{kept.text(), "water the plants", "You asked me at 10:00\u202FAM", at(3610)}}))
            << (killed ? "killed" : "quit") << ": only the one still ahead is notified again";
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
