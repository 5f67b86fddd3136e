#include "content/text/Localization.hpp"
#include "helpers/options/LocalDay.hpp"
#include "helpers/plans/SchoolPlan.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace kobble::helpers {

namespace {

constexpr std::int64_t shortestSession = 5; // minutes

// A whole decimal number with an optional sign and nothing else.
std::optional<std::int64_t> signedWhole(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool onDay(core::Date day, core::Date from, core::Date to, const core::Calendar& calendar) {
    return calendar.startOfDay(from) <= day && day <= calendar.startOfDay(to);
}

std::optional<std::string> place(const std::string& room) {
    return room.empty() ? std::nullopt : std::optional(room);
}

} // namespace

std::int64_t SchoolPlan::minutes(std::string_view time) {
    std::vector<std::int64_t> numbers;
    while (!time.empty()) {
        const auto colon = std::min(time.find(':'), time.size());
        if (colon > 0)
            if (const auto number = signedWhole(time.substr(0, colon))) numbers.push_back(*number);
        time.remove_prefix(std::min(colon + 1, time.size()));
    }
    // Planner times are two-digit; saturate rather than overflow on anything wilder.
    constexpr auto limit = std::numeric_limits<std::int64_t>::max() / 120;
    if (numbers.size() != 2 || std::abs(numbers[0]) > limit || std::abs(numbers[1]) > limit) return 0;
    return numbers[0] * 60 + numbers[1];
}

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
    for (; day && *day <= to; day = calendar.addingDays(*day, 1)) {
        if (!inSession(*day, calendar)) continue;
        const int weekday = calendar.weekday(*day);
        const std::string dayKey = LocalDay::of(*day, calendar).key();
        for (const auto& schoolClass : classes) {
            if (std::ranges::find(schoolClass.weekdays, weekday) == schoolClass.weekdays.end()) continue;
            const std::int64_t start = minutes(schoolClass.start);
            const std::int64_t end = std::max(minutes(schoolClass.end), start + shortestSession);
            made.push_back({.id = "class-" + schoolClass.id.text() + "-" + dayKey,
                            .title = schoolClass.name,
                            .start = day->adding(double(start) * 60),
                            .end = day->adding(double(end) * 60),
                            .calendarID = std::string(classCalendar),
                            .calendarTitle = content::L("Timetable"),
                            .location = place(schoolClass.room)});
        }
    }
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
