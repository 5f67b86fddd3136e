/*
 * Checks the card that tells what comes next today: a running focus, a working agent, the next
 * event or reminder, the next class and a show. nextUp picks the one nearest entry, airing words a
 * show's time, and upNext gathers the rows into the card. The tests feed them hand-built
 * UpNextReads with a fixed now and a UTC clock. Times are written as offsets through at(), so each
 * expected clock time can be worked out from 10:00.
 */
#include "ui/home/cards/UpNext.hpp"

#include "ui/fixtures/HomeWorld.hpp"
#include "content/fixtures/ShippedLanguage.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// Sunday 15 June 2025, 10:00 UTC.
const core::Date now = core::Date::fromSeconds(1'749'981'600);

// The offset is in seconds, and negative ones lie before now: at(-1800) is 09:30.
core::Date at(double seconds) { return now.adding(seconds); }

signals::CalendarEvent event(std::string title, double start, double end) {
    // The id has to be filled before the title: initialisers run in order, and after std::move the
    // parameter can no longer be relied on to hold the text.
    return {.id = title, .title = std::move(title), .start = at(start), .end = at(end)};
}

std::optional<UpNextRow> next(const UpNextReads& reads) { return nextUp(reads, now, test::utcClock()); }

TEST(UpNext, TheNextThingOfTodayWinsAndTellsWhenItComes) {
    struct Case {
        const char* what;
        UpNextReads reads;
        std::optional<UpNextRow> row;
    };
    // The minutes are rounded down but not below one: 3599 seconds is 59.98 minutes and reads 59,
    // while 30 seconds reads 1. From 3600 seconds on there is no countdown. "Long" is still
    // running at now, yet it is skipped because it began yesterday. The three events starting in
    // 60 seconds would otherwise be next, so it is their flags that rule them out. 14.5 hours
    // ahead is 00:30 on Monday.
    const Case cases[] = {
        {"a meeting under way beats a reminder due later",
         {.events = {event("Stand-up", -1800, 1800)}, .reminders = {{.id = "r", .title = "Call", .due = at(300)}}},
         UpNextRow{"calendar", "Stand-up", "Now · 09:30", PanelApp::reminders}},
        {"started yesterday, all day, declined or free: never",
         {.events = {event("Long", -86400, 3600), {.id = "a", .title = "All", .start = at(60), .end = at(120), .isAllDay = true},
                     {.id = "d", .title = "No", .start = at(60), .end = at(120), .declined = true},
                     {.id = "f", .title = "Free", .start = at(60), .end = at(120), .isFree = true}}},
         std::nullopt},
        {"due now is gone; 30 seconds ahead reads one minute",
         {.reminders = {{.id = "now", .title = "Gone", .due = now}, {.id = "soon", .title = "Soon", .due = at(30)}}},
         UpNextRow{"checklist", "Soon", "In 1 min · 10:00", PanelApp::reminders}},
        {"59 minutes 59 seconds", {.reminders = {{.id = "r", .title = "R", .due = at(3599)}}},
         UpNextRow{"checklist", "R", "In 59 min · 10:59", PanelApp::reminders}},
        {"an hour ahead shows the time alone", {.reminders = {{.id = "r", .title = "R", .due = at(3600)}}},
         UpNextRow{"checklist", "R", "11:00", PanelApp::reminders}},
        {"after midnight is not today", {.reminders = {{.id = "r", .title = "R", .due = at(14.5 * 3600)}}}, std::nullopt},
        {"an event and a quick reminder at one time: the event",
         {.events = {event("Lunch", 600, 1200)}, .quickReminders = {{.text = "Stretch", .dueAt = at(600)}}},
         UpNextRow{"calendar", "Lunch", "In 10 min · 10:10", PanelApp::reminders}},
    };
    for (const Case& c : cases) EXPECT_EQ(next(c.reads), c.row) << c.what;
}

TEST(UpNext, TheCardIsAbsentOnlyWhileLiveNowShowsSomething) {
    const HomeClock clock = test::utcClock();
    // No card at all: there are no rows of its own, and the live list already has something to
    // show. With rows to show, liveEmpty = false does not hide the card, as the later tests rely
    // on.
    EXPECT_FALSE(upNext({.liveEmpty = false}, now, clock));

    const auto quiet = upNext({.calendarGranted = true, .liveEmpty = true}, now, clock);
    ASSERT_TRUE(quiet);
    ASSERT_EQ(quiet->rows.size(), 1u);
    EXPECT_EQ(quiet->rows[0].title, "Nothing else today");
    EXPECT_EQ(quiet->rows[0].detail, "Your calendar is clear");
    // Without access to the calendar the card cannot say it is clear, so the filler row gives the
    // reminder shortcut instead.
    EXPECT_EQ(upNext({.liveEmpty = true}, now, clock)->rows[0].detail, "Ctrl+Alt+R to set a reminder");

    // A focus run and nothing else: only its row, no "Nothing else today".
    helpers::HelperState::Focus focus{.task = "Essay", .startedAt = at(-600), .endsAt = at(900)};
    const auto focusing = upNext({.focus = focus, .liveEmpty = true}, now, clock);
    ASSERT_EQ(focusing->rows.size(), 1u);
    // The parentheses round UpNextRow{...} are needed: the preprocessor would split the macro's
    // arguments at the commas inside bare braces.
    EXPECT_EQ(focusing->rows[0], (UpNextRow{"timer", "Essay", "15 min left", PanelApp::focus}));
}

TEST(UpNext, RowsComeInTheirOrder) {
    // Codex and Late started at the same moment, so the tie goes to the one listed first; Claude
    // started eight minutes earlier and loses. nowShowing and planned are both set to show that
    // they share one row.
    const UpNextReads reads{.agents = {{"Claude", at(-600)}, {"Codex", at(-120)}, {"Late", at(-120)}},
                            .reminders = {{.id = "r", .title = "Call", .due = at(1200)}},
                            .nextClass = event("Maths", 3600, 7200),
                            .dueSoon = 2,
                            .nowShowing = "Bake Off",
                            .planned = std::pair(at(86400), std::string("Quiz")),
                            .liveEmpty = false};
    const auto card = upNext(reads, now, test::utcClock());
    ASSERT_TRUE(card);
    std::vector<std::string> titles;
    for (const auto& row : card->rows) titles.push_back(row.title);
    // The agent that started last, the next reminder, the class, the show on now (not the planned one).
    EXPECT_EQ(titles, (std::vector<std::string>{"Codex is working", "Call", "Maths", "Now showing: Bake Off"}));
    EXPECT_EQ(card->rows[0].detail, "for 2 min");
    // The count of work due soon has no row of its own here but is added to the class's detail.
    EXPECT_EQ(card->rows[2].detail, "Next class at 11:00 · 2 due soon");
    EXPECT_EQ(card->rows[3], (UpNextRow{"popcorn", "Now showing: Bake Off", "Showtime", PanelApp::entertainment}));
}

TEST(UpNext, AWorkingAgentsRowReadsInTheUsersLanguage) {
    const content::test::ShippedLanguage german("de");
    const auto card = upNext({.agents = {{"Codex", at(-120)}}, .liveEmpty = false}, now, test::utcClock());
    ASSERT_TRUE(card);
    ASSERT_FALSE(card->rows.empty());
    EXPECT_EQ(card->rows[0].title, "Codex arbeitet");
    EXPECT_EQ(card->rows[0].detail, "seit 2 Min.");
}

TEST(UpNext, APlannedShowSaysWhenItAirs) {
    const HomeClock clock = test::utcClock();
    EXPECT_EQ(airing(at(3600), "Quiz", now, clock), "Today at 11:00: Quiz");
    EXPECT_EQ(airing(at(86400), "Quiz", now, clock), "Tomorrow at 10:00: Quiz");
    // Three days after Sunday is Wednesday: beyond tomorrow the weekday is named.
    EXPECT_EQ(airing(at(3 * 86400), "Quiz", now, clock), "Wednesday at 10:00: Quiz");
    const auto card = upNext({.planned = std::pair(at(3600), std::string("Quiz")), .liveEmpty = false}, now, clock);
    ASSERT_TRUE(card);
    // Nothing is showing now, so the planned show takes the last row and its airing text becomes
    // the detail.
    EXPECT_EQ(card->rows.back(), (UpNextRow{"popcorn", "Showtime", "Today at 11:00: Quiz", PanelApp::entertainment}));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
