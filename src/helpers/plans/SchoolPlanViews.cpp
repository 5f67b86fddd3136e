/*
 * Turns the school plan into calendar events for class sessions and exams, and into reminder items
 * for assignments still open. Sessions are worked out day by day, each day first put to
 * `inSession`; exams and assignments are passed on whatever the terms say. Nothing is stored in
 * between, so a list shows the plan as it was at the call.
 */
#include "content/text/Localization.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/plans/SchoolPlanTime.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

constexpr double shortestSession = 5; // minutes

// Both ends count: a term ending on a Friday at 15:00 still covers that Friday, since the bounds
// are cut to the start of their days. `day` must itself be a start of day.
bool onDay(core::Date day, core::Date from, core::Date to, const core::Calendar& calendar) {
    return calendar.startOfDay(from) <= day && day <= calendar.startOfDay(to);
}

std::optional<std::string> place(const std::string& room) {
    return room.empty() ? std::nullopt : std::optional(room);
}

} // namespace

// A break wins over a term it overlaps, whatever their order in the list. A plan with no term
// other than breaks is in session on every day outside them.
bool SchoolPlan::inSession(core::Date date, const core::Calendar& calendar) const {
    const core::Date day = calendar.startOfDay(date);
    bool anyTerm = false;
    bool inTerm = false;
    for (const auto& term : terms) {
        const bool within = onDay(day, term.start, term.end, calendar);
        if (term.isBreak && within) return false;
        if (!term.isBreak) {
            anyTerm = true;
            inTerm = inTerm || within;
        }
    }
    return !anyTerm || inTerm;
}

std::vector<signals::CalendarEvent> SchoolPlan::sessions(core::Date from, core::Date to,
                                                         const core::Calendar& calendar) const {
    std::vector<signals::CalendarEvent> made;
    std::optional<core::Date> day = calendar.startOfDay(from);
    // Steps by calendar days and stops when the calendar gives no next day. The days of `from` and
    // `to` count whole, so sessions before `from` or after `to` on those days are made too.
    for (; day && *day <= to; day = calendar.addingDays(*day, 1)) {
        if (!inSession(*day, calendar)) continue;
        const int weekday = calendar.weekday(*day);
        const std::string dayKey = LocalDay::of(*day, calendar).key();
        for (const auto& schoolClass : classes) {
            if (std::ranges::find(schoolClass.weekdays, weekday) == schoolClass.weekdays.end()) continue;
            // In floating point: a stored time may read as any 64-bit number, and adding to it must not overflow.
            const double start = double(SchoolPlanTime::minutes(schoolClass.start));
            // An end that is unreadable (0) or before the start gives a five-minute session: 10:00
            // to 09:00 runs from 600 to 605.
            const double end = std::max(double(SchoolPlanTime::minutes(schoolClass.end)), start + shortestSession);
            made.push_back({.id = "class-" + schoolClass.id.text() + "-" + dayKey,
                            .title = schoolClass.name,
                            .start = day->adding(start * 60),
                            .end = day->adding(end * 60),
                            .calendarID = std::string(classCalendar),
                            .calendarTitle = content::L("Timetable"),
                            .location = place(schoolClass.room)});
        }
    }
    // Within a day the classes come in stored order, not by time; equal starts keep that order.
    std::ranges::stable_sort(made, {}, &signals::CalendarEvent::start);
    return made;
}

std::vector<signals::CalendarEvent> SchoolPlan::examEvents() const {
    std::vector<signals::CalendarEvent> made;
    for (const auto& exam : exams)
        made.push_back({.id = "exam-" + exam.id.text(),
                        .title = exam.title,
                        .start = exam.at,
                        .end = exam.at.adding(double(exam.minutes) * 60),
                        .calendarID = std::string(examCalendar),
                        .calendarTitle = content::L("Exams"),
                        .location = place(exam.room)});
    return made;
}

std::vector<signals::ReminderItem> SchoolPlan::dueItems() const {
    std::vector<signals::ReminderItem> made;
    for (const auto& assignment : assignments) {
        if (assignment.done) continue;
        // Null when no class is found for the assignment; its title then stands alone, without a
        // class name in front.
        const SchoolClass* owner = schoolClass(assignment.classID);
        made.push_back({.id = "assignment-" + assignment.id.text(),
                        .title = owner != nullptr ? owner->name + ": " + assignment.title : assignment.title,
                        .due = assignment.due,
                        .listID = std::string(dueList),
                        .listTitle = content::L("Assignments")});
    }
    return made;
}

} // namespace kobble::helpers
