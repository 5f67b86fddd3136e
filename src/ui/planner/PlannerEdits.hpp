#pragma once

#include "core/Uuid.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/plans/SchoolPlan.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kobble::ui {

// The planner's changes, each made on a copy of the plan that the window then stores whole, and
// the new records its add buttons hand to an editor (which enter the plan only when saved).
namespace PlannerEdits {

using helpers::SchoolPlan;

// The plan's list of records of that kind.
template <class Record, class Plan>
auto& listOf(Plan& plan) {
    if constexpr (std::is_same_v<Record, SchoolPlan::SchoolClass>) return plan.classes;
    else if constexpr (std::is_same_v<Record, SchoolPlan::Assignment>) return plan.assignments;
    else if constexpr (std::is_same_v<Record, SchoolPlan::Exam>) return plan.exams;
    else return plan.terms;
}

// A saved record keeps its place; one the plan does not hold (new, or removed meanwhile) goes at
// the end.
template <class Record>
void save(SchoolPlan& plan, const Record& record) {
    auto& list = listOf<Record>(plan);
    const auto found = std::ranges::find(list, record.id, &Record::id);
    if (found != list.end()) *found = record;
    else list.push_back(record);
}

template <class Record>
void remove(SchoolPlan& plan, const core::Uuid& id) {
    std::erase_if(listOf<Record>(plan), [&](const Record& record) { return record.id == id; });
}

template <class Record>
bool holds(const SchoolPlan& plan, const core::Uuid& id) {
    const auto& list = listOf<Record>(plan);
    return std::ranges::find(list, id, &Record::id) != list.end();
}

// Empty once spaces and tabs are trimmed from both ends (line breaks are not): an editor saves
// no record so named, though it keeps a name as typed.
bool blank(std::string_view name);

// The first assignment with that id, ticked or unticked.
void toggleDone(SchoolPlan& plan, const core::Uuid& id);

// A term from now to three months on, or a break to a week on, at the end of the list. It has no
// name of its own until the user types one: its field shows what it goes by meanwhile.
void addTerm(SchoolPlan& plan, bool isBreak, core::Date now, const core::Calendar& calendar);
// What a term goes by while it has no name: "Term", or "Break".
std::string unnamedTerm(bool isBreak);
// The term's name, else what it goes by.
std::string termName(const SchoolPlan::Term& term);

SchoolPlan::SchoolClass newClass();
// Due tomorrow at 09:00.
SchoolPlan::Assignment newAssignment(core::Date now, const core::Calendar& calendar);
// A week from now at the same time of day, for an hour.
SchoolPlan::Exam newExam(core::Date now, const core::Calendar& calendar);

// The same local time `months` calendar months on, its day cut to the month's last; `date`
// itself when the calendar cannot form it.
core::Date addingMonths(core::Date date, int months, const core::Calendar& calendar);

} // namespace PlannerEdits

} // namespace kobble::ui
