#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/plans/SchoolPlan.hpp"

#include <string_view>
#include <vector>

namespace kobble::ui {

// The planner's lists as they stand at one moment: assignments in due groups and exams with
// their countdowns. Made afresh at each look, from the plan and the user's calendar.
struct PlannerLists {
    using Assignment = helpers::SchoolPlan::Assignment;
    using Exam = helpers::SchoolPlan::Exam;

    struct DueGroup {
        std::string_view title; // English, the key of its translation
        std::vector<const Assignment*> members;
    };
    struct Countdown {
        int days = 0;       // from today to the exam's day
        bool past = false;  // started or over
        bool danger = false; // coming within three days
        bool operator==(const Countdown&) const = default;
    };

    // "Overdue", "Today", "Tomorrow", "Later" by due time, then "Done" latest due first; only
    // groups with members, each sort stable.
    static std::vector<DueGroup> dueGroups(const helpers::SchoolPlan& plan, core::Date now,
                                           const core::Calendar& calendar);
    // Every exam, past ones too, by start; the plan's order where they start together.
    static std::vector<const Exam*> exams(const helpers::SchoolPlan& plan);
    static Countdown countdown(const Exam& exam, core::Date now, const core::Calendar& calendar);
};

} // namespace kobble::ui
