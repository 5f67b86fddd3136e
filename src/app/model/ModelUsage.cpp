#include "app/model/ModelUsage.hpp"

#include "app/model/AppModel.hpp"
#include "app/model/ModelDesktop.hpp"

#include "brain/mind/days/Activity.hpp"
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

ModelUsage::ModelUsage(AppModel& model, std::shared_ptr<ModelDesktop> desktop, std::shared_ptr<UsagePingSender> sender,
                       UsagePingSystem system)
    : model_(model), desktop_(std::move(desktop)), sender_(std::move(sender)), system_(std::move(system)) {}

void ModelUsage::markLateNight(const SignalSnapshot& snapshot) {
    const auto& clock = *model_.clock();
    const bool active = snapshot.idleSeconds < AppModel::availableBelow && !model_.presence().screenLocked();
    auto marked = app::markLateNight(model_.settings().lateNights, active, clock.now(), clock.calendar());
    if (!marked) return;
    AppSettings next = model_.settings();
    next.lateNights = *std::move(marked);
    model_.setSettings(std::move(next));
    model_.services().helpers->setLateNights(model_.settings().lateNights);
}

void ModelUsage::track(const SignalSnapshot& snapshot) {
    auto& helpers = *model_.services().helpers;
    const auto& clock = *model_.clock();
    const std::string dayBefore = tracker_.usageDay();
    const bool recapOn = model_.helperCatalog().helper(recapHelper) && helpers.isOn(recapHelper);
    const auto counted = tracker_.track({.frontApp = snapshot.frontAppDesktopId,
                                       .idleSeconds = snapshot.idleSeconds,
                                       .fullScreen = snapshot.fullScreen,
                                       .recapOn = recapOn},
                                        clock.now(), clock.calendar());
    helpers.setFullScreenSecondsToday(tracker_.fullScreenSecondsToday());
    // The launch prunes for its first day itself.
    if (!dayBefore.empty() && tracker_.usageDay() != dayBefore) pruneTimeRecap();
    if (counted.longFullScreenEnded) {
        model_.perform([](episodes::HouseholdEngine& engine) {
            brain::activity::record(engine.brain, brain::ActivityFact{brain::fact::LongFullScreenSession{}});
            return episodes::EngineEvents{};
        });
    }
    if (!counted.storeMinuteFor) return;
    // A failed write loses only the stored minute; today's count in memory keeps it.
    if (const auto& db = model_.database()) (void)db->usage().add(tracker_.usageDay(), *counted.storeMinuteFor, UsageTracker::minute);
    std::vector<std::pair<std::string, double>> named;
    for (auto& [id, seconds] : tracker_.topApps()) named.emplace_back(desktop_ ? desktop_->appName(id) : id, seconds);
    helpers.setUsageToday(named);
}

// Today and the days before it up to `recapKeepDays` in all are kept.
void ModelUsage::pruneTimeRecap() {
    const auto& db = model_.database();
    if (!db) return;
    const auto& calendar = model_.clock()->calendar();
    const auto keep = static_cast<int>(std::clamp<std::int64_t>(model_.settings().recapKeepDays, 1, maxRecapDays));
    const auto oldestKept = calendar.addingDays(model_.clock()->now(), 1 - keep);
    if (!oldestKept) return;
    if (const auto pruned = db->usage().prune(dayKey(*oldestKept, calendar)); !pruned) {
        // The old days stay until the next try; nothing else is lost.
        core::log(core::LogLevel::warning, AppModel::logCategory, "The time recap's old days could not be pruned: " + pruned.error().describe());
    }
}

void ModelUsage::clearTimeRecap() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // The history is gone from view whatever the database says; a failure is only logged.
    if (const auto& db = model_.database()) {
        if (const auto cleared = db->usage().clear(); !cleared) {
            core::log(core::LogLevel::error, AppModel::logCategory, "The time recap could not be cleared: " + cleared.error().describe());
        }
    }
    tracker_.clearAppTimes();
    model_.services().helpers->setUsageToday({});
}

void ModelUsage::pingTick(bool force) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (!sender_) return; // no service configured
    const UsagePingGate gate{.headless = model_.headless(),
                             .online = model_.isOnline(),
                             .age = model_.ageStatus(),
                             .domain = model_.serviceDomain(),
                             .force = force};
    auto plan = planUsagePing(model_.settings(), gate, model_.clock()->now(), system_);
    if (!plan) return;
    // The day is stored before the ping goes, so a failed ping is not retried that day.
    model_.setSettings(std::move(plan->settings));
    sender_->send(plan->ping);
}

void ModelUsage::cancelPing() {
    if (sender_) sender_->cancel();
}

} // namespace kobble::app
