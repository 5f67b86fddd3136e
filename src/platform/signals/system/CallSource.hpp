#pragma once

#include "platform/signals/system/readers/PulseMicrophone.hpp"
#include "platform/signals/source/TimerLoop.hpp"
#include "signals/SignalSource.hpp"

#include "core/time/Date.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace kobble::platform {

// Whether the user is in an audio or video call, every three seconds: a call application runs
// while a microphone records, or (when the sound server cannot say) one was in front within the
// last two minutes; or a meeting with a video link is under way.
class CallSource final : public signals::SignalSource {
public:
    static constexpr double interval = 3;
    static constexpr double recentlyFront = 120;

    explicit CallSource(TimerClock& clock = TimerClock::shared(), std::function<core::Date()> now = &core::Date::now,
                        sound::Module module = &sound::programModule);
    ~CallSource() override { stop(); }

    signals::SignalKinds kinds() const override { return {signals::SignalKind::call}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

    static bool evaluate(const signals::SignalSnapshot& snapshot, std::optional<bool> micInUse, core::Date now);
    // Whether the microphone is being watched: only while a call program runs.
    bool watchesMicrophone() const { return microphone_ != nullptr; }

private:
    static bool runsCallApp(const signals::SignalSnapshot& snapshot);
    void tick(SourceRun::Ticket ticket);

    std::function<core::Date()> now_;
    sound::Module module_;
    static constexpr int reconnectTicks = 20; // a minute

    std::unique_ptr<PulseMicrophone> microphone_; // the ticks' own, with the count below
    int failedTicks_ = 0;
    TimerLoop loop_;
};

} // namespace kobble::platform
