/*
 * Arranges a plan's assignments and exams for display at one moment. The lists hold pointers into
 * the plan handed in, so that plan must outlive them and its own lists must not change meanwhile.
 */
#include "ui/planner/PlannerLists.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::ui {

std::vector<PlannerLists::DueGroup> PlannerLists::dueGroups(const helpers::SchoolPlan& plan, core::Date now,
                                                            const core::Calendar& calendar) {
    std::vector<DueGroup> groups{{content::LK("Overdue"), {}}, {content::LK("Today"), {}},
                                 {content::LK("Tomorrow"), {}}, {content::LK("due|Later"), {}},
                                 {content::LK("Done"), {}}};
    const core::Date today = calendar.startOfDay(now);
    // Stays optional: when the calendar gives no next day, no assignment's day equals it and the
    // later ones fall to the Later group.
    const auto tomorrow = calendar.addingDays(today, 1).transform([&](core::Date d) { return calendar.startOfDay(d); });
    for (const auto& assignment : plan.assignments) {
        std::size_t group = 4;
        if (!assignment.done) {
            const core::Date day = calendar.startOfDay(assignment.due);
            // Overdue goes by the moment, not the day: at 15:00, work due at 14:00 today is
            // overdue and work due at 16:00 stands under Today.
            group = assignment.due < now ? 0 : day == today ? 1 : day == tomorrow ? 2 : 3;
        }
        groups[group].members.push_back(&assignment);
    }
    for (auto& group : groups) std::ranges::stable_sort(group.members, {}, &Assignment::due);
    // Must run before the empty groups are erased, since back() is sure to be Done only while all
    // five are there.
    std::ranges::stable_sort(groups.back().members, std::ranges::greater{}, &Assignment::due);
    std::erase_if(groups, [](const DueGroup& group) { return group.members.empty(); });
    return groups;
}

std::vector<const PlannerLists::Exam*> PlannerLists::exams(const helpers::SchoolPlan& plan) {
    std::vector<const Exam*> sorted;
    for (const auto& exam : plan.exams) sorted.push_back(&exam);
    std::ranges::stable_sort(sorted, {}, &Exam::at);
    return sorted;
}

PlannerLists::Countdown PlannerLists::countdown(const Exam& exam, core::Date now, const core::Calendar& calendar) {
    const int days = calendar.daysBetween(now, exam.at);
    // An exam starting at this very moment is neither past nor in danger.
    return {.days = days, .past = exam.at < now, .danger = days <= 3 && exam.at > now};
}

} // namespace kobble::ui
