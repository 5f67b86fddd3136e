#pragma once

#include "audio/player/PlayerClock.hpp"
#include "platform/clock/QtStageClock.hpp"

#include <QElapsedTimer>

namespace kobble::platform {

// The sound player's time on the Qt event loop: a steady clock, and the stage clock's delayed
// calls for its deferred work.
class QtPlayerClock final : public audio::PlayerClock {
public:
    QtPlayerClock() { steady_.start(); }

    double now() const override { return double(steady_.nsecsElapsed()) / 1e9; }
    Timer runAt(double time, std::function<void()> work) override { return timers_.after(time - now(), std::move(work)); }
    void cancel(Timer timer) override { timers_.cancel(timer); }

private:
    QElapsedTimer steady_;
    QtStageClock timers_;
};

} // namespace kobble::platform
