#include "app/model/AppModel.hpp"

#include "brain/mind/days/ActivitySample.hpp"
#include "core/Log.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kobble::app {

namespace {
// The helper that reads today's application times; without it in the catalogue none are counted.
constexpr std::string_view recapHelper = "recap";
// More days than any recap keeps, so the count of days stays a small int.
constexpr std::int64_t maxRecapDays = 36'600;
} // namespace

void AppModel::markLateNight(const SignalSnapshot& snapshot) {
    const bool active = snapshot.idleSeconds < availableBelow && !screenLocked_;
    auto marked = app::markLateNight(settings_.lateNights, active, now(), clock_->calendar());
    if (!marked) return;
    AppSettings next = settings_;
    next.lateNights = *std::move(marked);
    setSettings(std::move(next));
    services_.helpers->setLateNights(settings_.lateNights);
}

void AppModel::trackUsage(const SignalSnapshot& snapshot) {
    auto& helpers = *services_.helpers;
    const std::string dayBefore = usage_.usageDay();
    const bool recapOn = helperCatalog_.helper(recapHelper) && helpers.isOn(recapHelper);
    const auto counted = usage_.track({.frontApp = snapshot.frontAppDesktopId,
                                       .idleSeconds = snapshot.idleSeconds,
                                       .fullScreen = snapshot.fullScreen,
                                       .recapOn = recapOn},
                                      now(), clock_->calendar());
    helpers.setFullScreenSecondsToday(usage_.fullScreenSecondsToday());
    // The launch prunes for its first day itself.
    if (!dayBefore.empty() && usage_.usageDay() != dayBefore) pruneTimeRecap();
    if (counted.longFullScreenEnded) {
        perform([](episodes::HouseholdEngine& engine) {
            engine.brain.record(brain::ActivityFact{brain::fact::LongFullScreenSession{}});
            return episodes::EngineEvents{};
        });
    }
    if (!counted.storeMinuteFor) return;
    // A failed write loses only the stored minute; today's count in memory keeps it.
    if (db_) (void)db_->usage().add(usage_.usageDay(), *counted.storeMinuteFor, UsageTracker::minute);
    std::vector<std::pair<std::string, double>> named;
    for (auto& [id, seconds] : usage_.topApps()) named.emplace_back(desktop_ ? desktop_->appName(id) : id, seconds);
    helpers.setUsageToday(named);
}

// Today and the days before it up to `recapKeepDays` in all are kept.
void AppModel::pruneTimeRecap() {
    if (!db_) return;
    const auto keep = static_cast<int>(std::clamp<std::int64_t>(settings_.recapKeepDays, 1, maxRecapDays));
    const auto oldestKept = clock_->calendar().addingDays(now(), 1 - keep);
    if (!oldestKept) return;
    if (const auto pruned = db_->usage().prune(dayKey(*oldestKept, clock_->calendar())); !pruned) {
        // The old days stay until the next try; nothing else is lost.
        core::log(core::LogLevel::warning, logCategory, "The time recap's old days could not be pruned: " + pruned.error().describe());
    }
}

void AppModel::clearTimeRecap() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // The history is gone from view whatever the database says; a failure is only logged.
    if (db_) {
        if (const auto cleared = db_->usage().clear(); !cleared) {
            core::log(core::LogLevel::error, logCategory, "The time recap could not be cleared: " + cleared.error().describe());
        }
    }
    usage_.clearAppTimes();
    services_.helpers->setUsageToday({});
}

void AppModel::usageTick(bool force) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (!usagePingSender_) return; // no service configured
    const UsagePingGate gate{
        .headless = headless_, .online = isOnline(), .age = ageStatus(), .domain = serviceDomain_, .force = force};
    auto plan = planUsagePing(settings_, gate, now(), usagePingSystem_);
    if (!plan) return;
    // The day is stored before the ping goes, so a failed ping is not retried that day.
    setSettings(std::move(plan->settings));
    usagePingSender_->send(plan->ping);
}

} // namespace kobble::app
