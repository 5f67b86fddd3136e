#include "app/plans/LivePlanner.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "app/signals/SignalSources.hpp"
#include "brain/time/BrainClock.hpp"
#include "core/Log.hpp"
#include "helpers/plans/PlannerSignals.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

LivePlanner::LivePlanner(const Doors& doors, std::shared_ptr<SignalSources> hub, core::MainQueue& main,
                         std::shared_ptr<Keyring> keyring, std::shared_ptr<CalendarFetch> fetch)
    : household_(doors.household),
      changes_(doors.changes),
      clock_(doors.clock),
      online_(doors.online),
      hub_(std::move(hub)),
      main_(main),
      keyring_(std::move(keyring)),
      fetch_(std::move(fetch)) {}

LivePlanner::~LivePlanner() = default;

void LivePlanner::load() {
    plan_ = {};
    if (const auto db = household_.database()) {
        const auto text = db->values().get(helpers::SchoolPlan::storageKey);
        if (!text) {
            core::log(core::LogLevel::error, logCategory, "The school plan could not be read: " + text.error().describe());
        } else if (*text) {
            auto read = core::decodeText<helpers::SchoolPlan>(**text);
            if (read) {
                plan_ = *std::move(read);
            } else {
                // Kept where no save of the plan reaches it; when even that fails, the plan is
                // not stored at all this run, so the unreadable one is never replaced.
                const bool kept =
                    household_.writable() && db->values().set(**text, unreadableKey).has_value();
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
    if (!refreshedAt_ || clock_.now().since(*refreshedAt_) >= refreshEvery) refreshSignals();
    syncCalendarsIfDue();
}

void LivePlanner::setPlan(helpers::SchoolPlan plan) { changePlan(std::move(plan)); }

std::optional<helpers::PlannerGlance> LivePlanner::glance() const {
    return helpers::PlannerGlance::of(plan_, planner_, clock_.now(), clock_.calendar());
}

void LivePlanner::refreshSignals() {
    const core::Date now = clock_.now();
    auto made = helpers::PlannerSignals::of(plan_, now, clock_.calendar());
    planner_ = made.planner;
    refreshedAt_ = now;
    hub_->update([made = std::move(made)](signals::SignalSnapshot& snapshot) {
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
    const auto db = household_.database();
    if (!db || !household_.writable() || storedUnreadable_) return;
    if (const auto stored = db->values().setCodable(std::optional(plan_), helpers::SchoolPlan::storageKey);
        !stored)
        core::log(core::LogLevel::error, logCategory, "The school plan could not be stored: " + stored.error().describe());
}

std::vector<CalendarLink> LivePlanner::storedLinks() const { return household_.settings().calendarLinks; }

void LivePlanner::storeLinks(std::vector<CalendarLink> links) {
    AppSettings changed = household_.settings();
    changed.calendarLinks = std::move(links);
    changes_.setSettings(std::move(changed));
}

} // namespace kobble::app
