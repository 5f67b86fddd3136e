#pragma once

#include "app/usage/UsagePing.hpp"
#include "app/usage/UsageTracker.hpp"
#include "core/executors/ThreadOwner.hpp"

#include <memory>

namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::app {

class AppModel;
class ModelDesktop;

// What the model keeps of the computer's use: today's counted minutes, full-screen time and
// applications' times for the time recap with its stored days, the late-night mark, and the daily
// usage ping with what it says of the program. Owned by the model, on its thread.
class ModelUsage {
public:
    // Without a desktop an application is named by its id; without a sender no ping is sent.
    ModelUsage(AppModel& model, std::shared_ptr<ModelDesktop> desktop, std::shared_ptr<UsagePingSender> sender,
               UsagePingSystem system);

    // Once a minute: the late-night mark, full-screen time and, with the recap on, the front
    // application's time; a new day prunes the recap's stored days.
    void track(const signals::SignalSnapshot& snapshot);
    void markLateNight(const signals::SignalSnapshot& snapshot);
    // Drops the stored application times of the days older than the recap keeps.
    void pruneTimeRecap();
    // Forgets the time recap's history: the stored application times and today's.
    void clearTimeRecap();
    // Sends the daily usage ping when one is due; `force` skips the domain and once-a-day tests.
    void pingTick(bool force);
    // A ping on its way is dropped: the network went off or the user said no.
    void cancelPing();
    const UsageTracker& tracker() const { return tracker_; }

private:
    core::ThreadOwner thread_{"ModelUsage"};
    AppModel& model_;
    std::shared_ptr<ModelDesktop> desktop_;
    std::shared_ptr<UsagePingSender> sender_;
    UsagePingSystem system_;
    UsageTracker tracker_;
};

} // namespace kobble::app
