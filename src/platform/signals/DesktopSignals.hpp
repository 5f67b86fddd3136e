#pragma once

#include "app/services/SignalHub.hpp"
#include "signals/hub/Scheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <memory>
#include <vector>

namespace kobble::signals {
class SignalSource;
}

namespace kobble::platform {

class TimerClock;

// The signal hub over every source this desktop has, in the order the hub starts and stops them.
// A source whose service or file is missing says so once in the log and stays quiet.
class DesktopSignals final : public app::SignalHub {
public:
    // The sources the program registers, in the hub's order.
    static std::vector<std::shared_ptr<signals::SignalSource>> desktopSources();

    // Publications wait on `clock`, the sources' own timer thread in the program.
    DesktopSignals(std::vector<std::shared_ptr<signals::SignalSource>> sources, TimerClock& clock);

    app::SignalSnapshot snapshot() const override { return hub_.snapshot(); }
    void setNeeded(signals::SignalKinds kinds, const signals::SourceConfig& config) override {
        hub_.setNeeded(kinds, config);
    }
    signals::SignalKinds runningKinds() const override { return hub_.runningKinds(); }
    void emitWake() override;
    void emit(const signals::SayRequest& request) override;

private:
    class ClockScheduler final : public signals::Scheduler {
    public:
        explicit ClockScheduler(TimerClock& clock) : clock_(clock) {}
        void runAfter(std::chrono::milliseconds delay, std::function<void()> job) override;

    private:
        TimerClock& clock_;
    };

    ClockScheduler scheduler_;
    signals::SignalHub hub_; // after the scheduler it publishes through, so it stops first
};

} // namespace kobble::platform
