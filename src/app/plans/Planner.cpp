#include "app/plans/Planner.hpp"

#include "content/text/Localization.hpp"
#include "helpers/plans/PlannerSignals.hpp"
#include "helpers/plans/SchoolPlan.hpp"

namespace kobble::app {

const helpers::SchoolPlan& Planner::plan() const {
    static const helpers::SchoolPlan none;
    return none;
}

void Planner::setPlan(helpers::SchoolPlan /*plan*/) {}

std::optional<helpers::PlannerGlance> Planner::glance() const { return std::nullopt; }

void Planner::connectCalendar(std::string /*typed*/, std::optional<std::string> /*name*/, Answer done) {
    done(content::L("Calendar links aren't available here."));
}

void Planner::syncCalendar(const core::Uuid& /*link*/, Answer done) {
    done(content::L("Calendar links aren't available here."));
}

} // namespace kobble::app
