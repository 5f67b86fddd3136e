/*
 * Checks how a day's signals and the household are boiled down to the few facts a show may
 * mention. A SignalSnapshot is filled by hand around one fixed morning in UTC and passed to
 * showDayFacts together with the household, and the fields of the result are compared one by one.
 * The first test covers what is counted and what is chosen, the second what is left out when a
 * source is missing or unreadable.
 */
#include "app/glue/shows/ShowDayFacts.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using signals::CalendarEvent;
using signals::ScoreGame;

const core::Calendar kUtc = *core::Calendar::inTimeZone("UTC");
// Tuesday 29 December 2026, 10:00 UTC.
constexpr double kMorning = 1798538400;

// Hours are counted from 10:00, so today runs from at(-10) up to at(14), and at(24) is the same
// time tomorrow.
core::Date at(double hoursFromMorning) { return core::Date::fromSeconds(kMorning + hoursFromMorning * 3600); }

// Each event lasts one hour and takes its id from its start, so events at different hours have
// different ids.
CalendarEvent event(double hours, bool allDay = false, bool free = false, bool declined = false) {
    return {.id = std::to_string(hours), .title = "standup", .start = at(hours), .end = at(hours + 1), .isAllDay = allDay,
            .isFree = free, .declined = declined};
}

ScoreGame result(std::string id, double start, ScoreGame::Status status, std::vector<std::string> scorers) {
    ScoreGame game{.id = std::move(id), .league = "eng.1", .start = start, .status = status};
    game.home = {.id = "1", .name = "Lions", .shortName = "Lions", .tla = "LIO"};
    game.away = {.id = "2", .name = "Bears", .shortName = "Bears", .tla = "BEA"};
    std::vector<signals::ScoreEvent> goals;
    // Every goal goes to the home side, in minutes 1, 2, 3 and so on, so the last name given is
    // the latest scorer and the home score equals the number of names.
    for (std::int64_t m = 0; const auto& scorer : scorers) goals.push_back({.type = "goal", .side = "home", .player = scorer, .minute = ++m});
    game.score = {.home = static_cast<std::int64_t>(scorers.size()), .away = 0};
    game.events = goals;
    return game;
}

TEST(ShowDayFacts, TheDaysFactsComeFromTheDesktopsSignalsAndTheHousehold) {
    signals::SignalSnapshot snapshot;
    snapshot.calendarAccess = signals::PermissionStatus::granted;
    // Two meetings today; an all-day event, free time, a declined invitation and tomorrow's do not count.
    snapshot.events = {event(-2), event(3), event(1, true), event(4, false, true), event(5, false, false, true), event(24)};
    // Planner entries are counted apart from meetings, as classes. The one at 12:00 today counts,
    // the one 26 hours on falls on tomorrow.
    snapshot.planner = {event(2), event(26)};
    // The temperature is rounded to a whole degree, so 17.6 is told as 18.
    snapshot.weather = signals::WeatherSummary{.temperatureC = 17.6, .condition = "Light rain"};
    snapshot.games = {result("old", kMorning - 86400 * 3, ScoreGame::Status::final, {"Ada"}),
                      result("new", kMorning - 86400, ScoreGame::Status::final, {"Bo", "Cy"}),
                      result("live", kMorning - 600, ScoreGame::Status::live, {"Di"})};
    // The list is out of order on purpose of the check: the earliest one still to come is 12:00,
    // ahead of 15:00, while the one due at 09:00 has passed.
    snapshot.reminders = {{.id = "a", .title = "water plants", .due = at(5)}, {.id = "b", .title = "call Mum", .due = at(2)},
                          {.id = "c", .title = "missed", .due = at(-1)}};
    brain::Household household;
    household.day = 12;
    // Planted on day 9 and now day 12, so the garden is 12 - 9 = 3 days old.
    household.shows = brain::ShowLog{.gardenPlanted = 9};
    const std::map<std::string, std::int64_t> learned{{"learn.tides#0", 2}, {"learn.tides#1", 0}};

    const std::vector<std::string> headlines{"Bees vote for a new queen", "Tides run late"};
    const brain::ShowFacts facts = showDayFacts({snapshot, household, learned, at(0), kUtc, headlines});
    EXPECT_EQ(facts.headlines, headlines);
    EXPECT_EQ(facts.meetings, 2);
    EXPECT_EQ(facts.classes, 1);
    EXPECT_EQ(facts.weather, "Light rain, 18°C");
    EXPECT_EQ(facts.scoreline, "LIO 2\u20130 BEA") << "the last finished game, not the live one";
    EXPECT_EQ(facts.scorer, "Cy");
    EXPECT_EQ(facts.nextReminder, "call Mum");
    EXPECT_EQ(facts.gardenDays, 3);
    EXPECT_EQ(facts.learnPriority, (std::map<std::string, int>{{"learn.tides#0", 2}, {"learn.tides#1", 0}}));
}

TEST(ShowDayFacts, WhatCannotBeKnownStaysUnsaid) {
    signals::SignalSnapshot snapshot;
    // An event is present but calendarAccess was not granted, so the count must be absent and not
    // 1 or 0.
    snapshot.events = {event(1)};
    snapshot.games = {result("live", kMorning, ScoreGame::Status::live, {"Di"})};
    // A temperature that is not a number drops the whole weather fact, even though the condition
    // is known.
    snapshot.weather = signals::WeatherSummary{.temperatureC = std::nan(""), .condition = "Sunny"};
    const brain::Household household;
    const brain::ShowFacts facts = showDayFacts({snapshot, household, {}, at(0), kUtc});
    EXPECT_EQ(facts.meetings, std::nullopt) << "the calendar may not be read";
    EXPECT_EQ(facts.classes, std::nullopt) << "no school planner";
    EXPECT_EQ(facts.weather, std::nullopt);
    EXPECT_EQ(facts.scoreline, std::nullopt);
    EXPECT_EQ(facts.scorer, std::nullopt);
    EXPECT_EQ(facts.nextReminder, std::nullopt);
    // The garden's age is 0 when the household has no show log, where the facts above have no
    // value at all.
    EXPECT_EQ(facts.gardenDays, 0);
    EXPECT_TRUE(facts.headlines.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
