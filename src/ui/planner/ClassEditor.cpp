/*
 * Looks up palette names, switches weekdays on and off and decides when a class may be saved; the
 * functions keep no state and work only on what they are handed.
 */
#include "ui/planner/ClassEditor.hpp"

#include "content/text/Localization.hpp"
#include "helpers/plans/SchoolPlanTime.hpp"
#include "ui/planner/PlannerEdits.hpp"

#include <algorithm>

namespace kobble::ui {

std::string ClassEditor::colorName(std::string_view color) {
    const auto named = std::ranges::find(palette, color, &Swatch::color);
    return content::L(named == palette.end() ? palette.back().name : named->name);
}

void ClassEditor::toggleDay(helpers::SchoolPlan::SchoolClass& schoolClass, std::int64_t weekday) {
    if (std::erase(schoolClass.weekdays, weekday) == 0) schoolClass.weekdays.push_back(weekday);
}

bool ClassEditor::canSave(const helpers::SchoolPlan::SchoolClass& schoolClass) {
    // The times are compared as minutes and must differ: a class from 09:00 to 09:00 cannot be
    // saved.
    return !PlannerEdits::blank(schoolClass.name) && !schoolClass.weekdays.empty() &&
           helpers::SchoolPlanTime::minutes(schoolClass.start) < helpers::SchoolPlanTime::minutes(schoolClass.end);
}

} // namespace kobble::ui
