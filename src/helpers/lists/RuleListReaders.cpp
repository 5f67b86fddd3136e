/*
 * Supplies list readers that call the parsers the helpers themselves use, so that the editor and
 * the helpers agree on what a line means. Each takes the first result for the line, or returns the
 * format's problem when there is none, and builds the id by which OptionList finds repeats.
 */
#include "helpers/lists/RuleListReaders.hpp"

#include "helpers/inputs/HelperInputs.hpp"
#include "helpers/lists/OptionList.hpp"
#include "helpers/options/TextCuts.hpp"
#include "helpers/rules/habits/CountdownRule.hpp"
#include "helpers/rules/habits/HabitRule.hpp"

#include <string>

namespace kobble::helpers {

namespace {

LineReading countdown(std::string_view line, core::Date now, const core::Calendar& calendar) {
    auto items = CountdownRule::items(line, now, calendar);
    if (items.empty()) return ListProblemKind::noDate;
    auto& first = items.front();
    // The day is part of the id, so one name may count down to two days: "exam|2026-12-18" and
    // "exam|2027-01-08" differ. It is built before the name is moved out below.
    std::string id = lowerText(first.name) + "|" + OptionList::day(first.date, calendar);
    return ReadLine{std::move(id), std::move(first.name), "", first.date, {}};
}

LineReading checkin(std::string_view line, core::Date, const core::Calendar&) {
    auto habit = HabitRule::parse(line);
    if (!habit) return ListProblemKind::noTime;
    // A check-in named Stretch at 07:30 gets "stretch|450", so the same name at another time is a
    // separate entry.
    std::string id = lowerText(habit->name) + "|" + std::to_string(habit->minuteOfDay);
    return ReadLine{std::move(id), std::move(habit->name), "", {}, habit->minuteOfDay};
}

// The first pair of the line, as the rates source asks for it.
LineReading ratePair(std::string_view line, core::Date, const core::Calendar&) {
    const auto pairs = HelperInputs::ratePairs(line);
    if (pairs.empty()) return ListProblemKind::badCurrency;
    const auto& [from, to] = pairs.front();
    if (from == to) return ListProblemKind::sameCurrency;
    // The id keeps the direction, so "USD EUR" and "EUR USD" are two entries.
    return ReadLine{from + " " + to, std::nullopt, from + " \u2192 " + to, {}, {}};
}

// The flight the line names on its day, as the flights source polls it.
LineReading flight(std::string_view line, core::Date now, const core::Calendar& calendar) {
    const auto flights = HelperInputs::trackedFlights(line, now, calendar);
    if (flights.empty()) return ListProblemKind::badFlightNumber;
    const auto& first = flights.front();
    return ReadLine{first.number + " " + first.date, std::nullopt, first.number, {}, {}};
}

} // namespace

ListReaders ruleListReaders() {
    // The readers for sites and feeds stay empty here; until they are set, OptionList::entry
    // reports those lines as not an address.
    ListReaders readers;
    readers.countdowns = countdown;
    readers.checkins = checkin;
    readers.rates = ratePair;
    readers.flights = flight;
    return readers;
}

} // namespace kobble::helpers
