#include "helpers/lists/RuleListReaders.hpp"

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
    std::string id = lowerText(first.name) + "|" + OptionList::day(first.date, calendar);
    return ReadLine{std::move(id), std::move(first.name), "", first.date, {}};
}

LineReading checkin(std::string_view line, core::Date, const core::Calendar&) {
    auto habit = HabitRule::parse(line);
    if (!habit) return ListProblemKind::noTime;
    std::string id = lowerText(habit->name) + "|" + std::to_string(habit->minuteOfDay);
    return ReadLine{std::move(id), std::move(habit->name), "", {}, habit->minuteOfDay};
}

} // namespace

ListReaders ruleListReaders() {
    ListReaders readers;
    readers.countdowns = countdown;
    readers.checkins = checkin;
    return readers;
}

} // namespace kobble::helpers
