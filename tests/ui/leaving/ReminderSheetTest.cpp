#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "core/fixtures/HeldClockStyle.hpp"
#include "ui/fixtures/BerlinDays.hpp"
#include "ui/fixtures/FakeLeaving.hpp"
#include "ui/fixtures/IdleLeavingModels.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/leaving/LeavingViews.hpp"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::berlin;
using test::inBerlin;
using Reminder = helpers::HelperState::QuickReminder;

// The sheet's surroundings in Berlin: times written as "HH:MM", days as "day HH:MM" and dates as
// "date HH:MM", so the tables read at a glance.
const test::FakeLeaving clock{berlin()};
std::string clockText(core::Date date) { return clock.time(date); }

TEST(ReminderSheet, TheDefaultDueTimeIsTheFirstQuarterHourTenMinutesOnAtTheMinute) {
    const struct {
        core::Date opened;
        core::Date due;
    } rows[] = {{inBerlin(2026, 12, 29, 10, 2, 30), inBerlin(2026, 12, 29, 10, 15)},
                {inBerlin(2026, 12, 29, 10, 5, 40), inBerlin(2026, 12, 29, 10, 15)},
                {inBerlin(2026, 12, 29, 10, 50, 10), inBerlin(2026, 12, 29, 11, 0)},
                {inBerlin(2026, 12, 29, 10, 0, 0), inBerlin(2026, 12, 29, 10, 15)},
                {inBerlin(2026, 12, 29, 23, 52), inBerlin(2026, 12, 30, 0, 15)},
                {inBerlin(2026, 12, 31, 23, 50), inBerlin(2027, 1, 1, 0, 0)}};
    for (const auto& row : rows)
        EXPECT_EQ(reminders::defaultDue(row.opened, berlin()), row.due) << clockText(row.opened);
}

std::vector<std::pair<std::string, core::Date>> picksAt(core::Date now) {
    std::vector<std::pair<std::string, core::Date>> picks;
    for (const auto& pick : reminders::quickPicks(now, berlin())) picks.emplace_back(pick.label, pick.at);
    return picks;
}

TEST(ReminderSheet, TheEveningPickGoesAtFiveAndMidnightStartsANewDay) {
    const core::Date beforeFive = inBerlin(2026, 12, 29, 16, 59);
    EXPECT_EQ(picksAt(beforeFive), (std::vector<std::pair<std::string, core::Date>>{
                                       {"In 10 min", beforeFive.adding(600)},
                                       {"In 30 min", beforeFive.adding(1800)},
                                       {"In 1 hour", beforeFive.adding(3600)},
                                       {"This evening", inBerlin(2026, 12, 29, 18, 0)},
                                       {"Tomorrow morning", inBerlin(2026, 12, 30, 9, 0)}}));
    const auto atFive = picksAt(inBerlin(2026, 12, 29, 17, 0));
    ASSERT_EQ(atFive.size(), 4u);
    EXPECT_EQ(atFive.back().first, "Tomorrow morning");

    const core::Date afterMidnight = inBerlin(2026, 12, 30, 0, 30);
    const auto night = picksAt(afterMidnight);
    ASSERT_EQ(night.size(), 5u);
    EXPECT_EQ(night[3].second, inBerlin(2026, 12, 30, 18, 0)) << "the evening of the day just begun";
    EXPECT_EQ(night[4].second.since(afterMidnight), 32.5 * 3600);
    // Summer time begins at 02:00 on 29 March: tomorrow's nine o'clock is still nine.
    EXPECT_EQ(picksAt(inBerlin(2026, 3, 28, 20, 0))[3].second, inBerlin(2026, 3, 29, 9, 0));
}

TEST(ReminderSheet, APickIsChosenWithinAMinuteOfTheDueTime) {
    const core::Date opened = inBerlin(2026, 12, 29, 10, 4, 30);
    const core::Date due = reminders::defaultDue(opened, berlin());
    std::vector<bool> chosen;
    for (const auto& pick : reminders::quickPicks(opened, berlin())) chosen.push_back(reminders::picked(pick, due));
    EXPECT_EQ(chosen, (std::vector<bool>{true, false, false, false, false})) << "10:14:30 is 30 seconds from 10:15";
    EXPECT_FALSE(reminders::picked({"x", due.adding(60)}, due));
    EXPECT_TRUE(reminders::picked({"x", due.adding(-59)}, due));
}

TEST(ReminderSheet, TheSummarySaysWhenHowFarAndHowItRepeats) {
    const core::Date now = inBerlin(2026, 12, 29, 10, 0);
    const struct {
        double ahead;
        reminders::Repeat repeat;
        std::string line;
    } rows[] = {{30, reminders::Repeat::never, "10:00 \u00B7 in 1 min"},
                {-600, reminders::Repeat::never, "09:50 \u00B7 in 1 min"},
                {59 * 60 + 59, reminders::Repeat::never, "10:59 \u00B7 in 59 min"},
                {3600, reminders::Repeat::daily, "11:00 \u00B7 in 1 h 0 min \u00B7 Every day"},
                {7 * 3600 + 45 * 60, reminders::Repeat::never, "17:45 \u00B7 in 7 h 45 min"},
                {26 * 3600, reminders::Repeat::weekdays, "day 12:00 \u00B7 Weekdays"},
                {14 * 3600, reminders::Repeat::weekly, "day 00:00 \u00B7 in 14 h 0 min \u00B7 Every week"}};
    for (const auto& row : rows)
        EXPECT_EQ(reminders::summary(now.adding(row.ahead), row.repeat, now, berlin(), clock), row.line) << row.ahead;
}

TEST(ReminderSheet, TheStoredTextIsTrimmedAndTheReadersOnceATimeWasRead) {
    // Reads a time off "in 5 min " alone.
    struct InFiveMinutes final : reminders::PhraseReader {
        std::optional<reminders::Typed> read(std::string_view text) const override {
            if (!text.starts_with("in 5 min ")) return std::nullopt;
            return reminders::Typed{std::string(text.substr(9)), core::Date{}};
        }
    } const read;
    const struct {
        std::string typed;
        bool typedTime;
        std::string stored;
    } rows[] = {{"  in 5 min tea\t", true, "tea"},
                {"  in 5 min tea\t", false, "in 5 min tea"},
                {"call mum ", true, "call mum"},
                {" \t ", true, ""},
                {"note\n", false, "note\n"}};
    for (const auto& row : rows) EXPECT_EQ(reminders::cleanText(row.typed, row.typedTime, read), row.stored) << row.typed;
    const core::Date now = inBerlin(2026, 12, 29, 10, 0);
    EXPECT_EQ(reminders::storedDue(now.adding(-60), now), now.adding(30));
    EXPECT_EQ(reminders::storedDue(now.adding(30), now), now.adding(30));
    EXPECT_EQ(reminders::storedDue(now.adding(31), now), now.adding(31));
}

Reminder reminder(int n, double due, std::optional<std::string> repeats = std::nullopt) {
    return {.id = *core::Uuid::parse("00000000-0000-4000-8000-00000000000" + std::to_string(n)), .text = "r" + std::to_string(n),
            .dueAt = core::Date{due}, .repeats = std::move(repeats)};
}

TEST(ReminderSheet, ComingUpListsTheEarliestStablyFourInTheWindowAndAllInThePanel) {
    const std::vector<Reminder> six{reminder(1, 50), reminder(2, 10), reminder(3, 30), reminder(4, 10),
                                    reminder(5, 70), reminder(6, 60)};
    const auto texts = [](const std::vector<Reminder>& list) {
        std::vector<std::string> out;
        for (const auto& r : list) out.push_back(r.text);
        return out;
    };
    EXPECT_EQ(texts(reminders::upcoming(six, false)), (std::vector<std::string>{"r2", "r4", "r3", "r1"}));
    EXPECT_EQ(texts(reminders::upcoming(six, true)), (std::vector<std::string>{"r2", "r4", "r3", "r1", "r6", "r5"}));
    EXPECT_TRUE(reminders::upcoming({}, true).empty());
}

// The sheet on a Berlin morning, with the real phrase reader; what it stored, marked done and
// closed is noted.
struct SheetDesk {
    using Added = test::FakeLeaving::Added;
    SheetDesk() {
        around.at = inBerlin(2026, 12, 29, 10, 2, 30);
        around.zone = berlin();
        around.readsPhrases = true;
    }
    test::FakeLeaving around;
    core::Date& now = around.at;
    std::vector<Reminder>& pending = around.reminders;
    std::vector<Added>& added = around.added;
    std::vector<core::Uuid>& done = around.done;
    int& closed = around.closed;
    ReminderModel model{around.household, around};
    static double ms(core::Date date) { return date.secondsSince1970 * 1000; }
};

TEST(ReminderModel, StoringTakesTheCleanTextAndNeverADueTimeInThePast) {
    SheetDesk d;
    EXPECT_FALSE(d.model.submit("  ", SheetDesk::ms(d.now), "never", false, false));
    EXPECT_TRUE(d.added.empty());
    EXPECT_TRUE(d.model.submit(" stretch ", SheetDesk::ms(d.now.adding(-3600)), "never", false, false));
    EXPECT_TRUE(d.model.submit("in 20 minutes tea", SheetDesk::ms(d.now.adding(1200)), "weekdays", true, true));
    EXPECT_TRUE(d.model.submit("water", SheetDesk::ms(d.now.adding(600)), "sometimes", false, true));
    EXPECT_EQ(d.added, (std::vector<SheetDesk::Added>{{"stretch", d.now.adding(30), std::nullopt},
                                                      {"tea", d.now.adding(1200), "weekdays"},
                                                      {"water", d.now.adding(600), std::nullopt}}));
    EXPECT_EQ(d.closed, 1) << "only the window closes; the panel's card stays";
    EXPECT_EQ(d.model.typedDue("in 20 minutes tea").toDouble(), SheetDesk::ms(d.now.adding(1200)));
    EXPECT_FALSE(d.model.typedDue("tea").isValid());
}

TEST(ReminderModel, TheCalendarAndTheTimeNeverGoBeforeNow) {
    SheetDesk d;
    const double due = SheetDesk::ms(inBerlin(2026, 12, 30, 14, 30));
    EXPECT_EQ(d.model.onDay(due, SheetDesk::ms(inBerlin(2027, 1, 5, 9, 0))), SheetDesk::ms(inBerlin(2027, 1, 5, 14, 30)))
        << "a day picked keeps the time of day";
    EXPECT_EQ(d.model.onDay(due, SheetDesk::ms(inBerlin(2026, 12, 29, 0, 0))), SheetDesk::ms(inBerlin(2026, 12, 29, 14, 30)));
    EXPECT_EQ(d.model.atTime(SheetDesk::ms(d.now), 8, 0), SheetDesk::ms(d.now)) << "08:00 today has passed";
    EXPECT_EQ(d.model.atTime(due, 8, 5), SheetDesk::ms(inBerlin(2026, 12, 30, 8, 5)));

    const QVariantMap month = d.model.month(due, due);
    const QVariantList days = month["days"].toList();
    ASSERT_EQ(days.size(), 42);
    EXPECT_EQ(days[0].toMap()["day"].toInt(), 29) << "December 2026 begins on a Tuesday; its grid on Sunday the 29th";
    EXPECT_FALSE(days[0].toMap()["inMonth"].toBool());
    EXPECT_EQ(days[2].toMap()["day"].toInt(), 1);
    const QVariantMap today = days[30].toMap();
    EXPECT_EQ(today["day"].toInt(), 29);
    EXPECT_FALSE(today["past"].toBool());
    EXPECT_TRUE(days[29].toMap()["past"].toBool());
    EXPECT_TRUE(days[31].toMap()["chosen"].toBool());
}

struct ReminderWindow : ::testing::TestWithParam<test::ScreenLook> {
    SheetDesk d;
    test::PanelOnScreen screen{GetParam().appearance, GetParam().rightToLeft};
    test::IdleLeavingModels idle;
    ReminderWindow() {
        LeavingViews::registerWith(
            screen.router, {idle.letter, idle.topThree, idle.quickInput, d.model, idle.postcards}, {}, {});
    }
    ~ReminderWindow() override {
        screen.window = nullptr;
        screen.router.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void type(const QString& text) {
        QQuickItem* input = screen.find("reminderTextInput");
        ASSERT_NE(input, nullptr);
        input->forceActiveFocus();
        for (const QChar c : text) QTest::keyClick(screen.window, c.toLatin1());
        screen.settle();
    }
    QString text(const char* name) const {
        QQuickItem* item = screen.find(name);
        return item ? item->property("text").toString() : QString();
    }
    std::string name(const std::string& what) const { return what + "-" + GetParam().name; }
};

TEST_P(ReminderWindow, ATypedTimeMovesTheDueTimeAndReturnStoresOneReminderAndCloses) {
    d.pending = {reminder(1, d.now.adding(7200).secondsSince1970, "daily"), reminder(2, d.now.adding(600).secondsSince1970)};
    screen.router.door().open(app::windows::QuickInput{"remind"});
    screen.window = screen.router.window("quick");
    ASSERT_TRUE(screen.window);
    screen.settle();
    EXPECT_EQ(text("summary"), "10:15 \u00B7 in 12 min");
    EXPECT_FALSE(screen.find("remind")->isEnabled()) << "nothing to remind of yet";
    ASSERT_NE(screen.find("coming:00000000-0000-4000-8000-000000000002"), nullptr);
    EXPECT_NE(screen.find("repeat", screen.find("coming:00000000-0000-4000-8000-000000000001")), nullptr);
    EXPECT_NE(screen.find("bell", screen.find("coming:00000000-0000-4000-8000-000000000002")), nullptr);

    ASSERT_TRUE(screen.click("pick:In 1 hour"));
    EXPECT_EQ(text("summary"), "11:02 \u00B7 in 1 h 0 min");
    const auto look = [&](const char* pick) { return screen.find(pick)->property("look").toMap(); };
    EXPECT_NE(look("pick:In 1 hour"), look("pick:In 10 min")) << "the chosen pick stands out";
    EXPECT_EQ(look("pick:In 10 min"), look("pick:In 30 min"));
    type("in 20 minutes stretch");
    EXPECT_EQ(text("summary"), "10:22 \u00B7 in 20 min") << "the typed time moved the due time";
    ASSERT_TRUE(screen.click("repeat:weekdays"));
    EXPECT_EQ(text("summary"), "10:22 \u00B7 in 20 min \u00B7 Weekdays");
    ASSERT_TRUE(screen.click("calendarButton"));
    EXPECT_NE(screen.find("calendar"), nullptr);
    screen.keep(name("reminder-sheet"));
    ASSERT_TRUE(screen.click("calendarButton"));
    EXPECT_EQ(screen.find("calendar"), nullptr) << "a click beside the popover dismisses it";

    ASSERT_TRUE(screen.click("remove", Qt::LeftButton, screen.find("coming:00000000-0000-4000-8000-000000000002")));
    EXPECT_EQ(d.done.size(), 1u);
    EXPECT_EQ(screen.find("coming:00000000-0000-4000-8000-000000000002"), nullptr) << "the row goes once it is done";

    // Return away from the text field too: the pick pressed last has the keyboard.
    screen.find("pick:In 30 min")->forceActiveFocus();
    screen.key(Qt::Key_Return);
    EXPECT_EQ(d.added, (std::vector<SheetDesk::Added>{{"stretch", d.now.adding(1200), "weekdays"}}))
        << "one press, one reminder, the reader's text";
    EXPECT_EQ(d.closed, 1);
}

TEST_P(ReminderWindow, TheRemindersAppCardClearsItselfAndStays) {
    ASSERT_TRUE(screen.open());
    screen.router.openApp(PanelApp::reminders);
    screen.settle();
    ASSERT_TRUE(screen.find("remindersApp")) << "the reminders app shows the sheet once its view is registered";
    EXPECT_EQ(screen.find("cancel"), nullptr);
    type("water the plants");
    ASSERT_TRUE(screen.click("repeat:daily"));
    ASSERT_TRUE(screen.click("remind"));
    ASSERT_EQ(d.added.size(), 1u);
    EXPECT_EQ(d.added[0].repeats, "daily");
    EXPECT_EQ(d.closed, 0);
    EXPECT_EQ(text("reminderTextInput"), "") << "a blank form again";
    EXPECT_EQ(text("summary"), "10:15 \u00B7 in 12 min") << "not repeating, at a fresh default time";
    screen.keep(name("reminders-app"));
}

// On a 12-hour clock the time field shows the hours as the user's clock writes them, beside the
// day's half, and its switch moves the time between the halves; a typed hour stays in the half
// shown. (The sheet's summary here is the fixture's, on a 24-hour clock.)
TEST_P(ReminderWindow, OnATwelveHourClockTheFieldShowsTheHoursAsTheUsersClockDoes) {
    const core::test::HeldClockStyle american({.locale = "en-US"});
    screen.router.door().open(app::windows::QuickInput{"remind"});
    screen.window = screen.router.window("quick");
    ASSERT_TRUE(screen.window);
    screen.settle();
    const auto shown = [&] { return text("hourInput") + ":" + text("minuteInput") + " " + text("dayPeriodText"); };
    EXPECT_TRUE(text("summary").startsWith(QStringLiteral("10:15"))) << text("summary").toStdString();
    EXPECT_EQ(shown(), "10:15 AM");
    QQuickItem* period = screen.find("dayPeriod");
    ASSERT_TRUE(period && period->isVisible());
    ASSERT_TRUE(screen.click("dayPeriod"));
    EXPECT_TRUE(text("summary").startsWith(QStringLiteral("22:15"))) << text("summary").toStdString();
    EXPECT_EQ(shown(), "10:15 PM");
    ASSERT_TRUE(screen.click("hourInput"));
    QTest::keyClick(screen.window, '3');
    screen.settle();
    EXPECT_TRUE(text("summary").startsWith(QStringLiteral("15:15"))) << text("summary").toStdString();
    screen.find("minuteInput")->forceActiveFocus();
    screen.settle();
    EXPECT_EQ(shown(), "3:15 PM");
    screen.keep(name("reminder-sheet-12-hour"));
}

INSTANTIATE_TEST_SUITE_P(Looks, ReminderWindow, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
