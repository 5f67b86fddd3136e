#include "app/plans/LivePlanner.hpp"

#include "app/signals/SignalSources.hpp"
#include "core/Log.hpp"
#include "helpers/plans/PlannerSignals.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

LivePlanner::LivePlanner(Port port) : port_(std::move(port)) {}

LivePlanner::~LivePlanner() = default;

void LivePlanner::load() {
    plan_ = {};
    if (port_.database) {
        const auto text = port_.database->value(helpers::SchoolPlan::storageKey);
        if (!text) {
            core::log(core::LogLevel::error, logCategory, "The school plan could not be read: " + text.error().describe());
        } else if (*text) {
            auto read = core::decodeText<helpers::SchoolPlan>(**text);
            if (read) {
                plan_ = *std::move(read);
            } else {
                // Kept where no save of the plan reaches it; when even that fails, the plan is
                // not stored at all this run, so the unreadable one is never replaced.
                const bool kept = port_.mayWrite() && port_.database->setValue(**text, unreadableKey).has_value();
                storedUnreadable_ = !kept;
                core::log(core::LogLevel::error, logCategory,
                          "The stored school plan is unreadable (" + read.error().describe() + "); " +
                              (kept ? "it is kept under " + std::string(unreadableKey) + " and an empty plan is used"
                                    : "it is left as it is and the plan is not stored this run"));
            }
        }
    }
    refreshSignals();
}

void LivePlanner::minuteTick() {
    if (!refreshedAt_ || port_.now().since(*refreshedAt_) >= refreshEvery) refreshSignals();
    syncCalendarsIfDue();
}

void LivePlanner::setPlan(helpers::SchoolPlan plan) { changePlan(std::move(plan)); }

std::optional<helpers::PlannerGlance> LivePlanner::glance() const {
    return helpers::PlannerGlance::of(plan_, planner_, port_.now(), port_.calendar());
}

void LivePlanner::refreshSignals() {
    const core::Date now = port_.now();
    auto made = helpers::PlannerSignals::of(plan_, now, port_.calendar());
    planner_ = made.planner;
    refreshedAt_ = now;
    port_.hub->update([made = std::move(made)](signals::SignalSnapshot& snapshot) {
        snapshot.planner = made.planner;
        snapshot.plannerDue = made.due;
    });
}

void LivePlanner::changePlan(helpers::SchoolPlan plan) {
    plan_ = std::move(plan);
    store();
    refreshSignals();
}

// A failed write keeps the plan for this run; the next change writes it again.
void LivePlanner::store() {
    if (!port_.database || !port_.mayWrite() || storedUnreadable_) return;
    if (const auto stored = port_.database->setCodable(std::optional(plan_), helpers::SchoolPlan::storageKey); !stored)
        core::log(core::LogLevel::error, logCategory, "The school plan could not be stored: " + stored.error().describe());
}

} // namespace kobble::app
