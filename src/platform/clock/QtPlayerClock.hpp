#pragma once

#include "audio/player/PlayerClock.hpp"

#include <QElapsedTimer>
#include <QObject>
#include <map>
#include <memory>

class QTimer;

namespace kobble::platform {

// The sound player's time on the Qt event loop: a steady clock and single-shot timers.
class QtPlayerClock final : public audio::PlayerClock {
public:
    QtPlayerClock();
    ~QtPlayerClock() override;

    double now() const override;
    Timer runAt(double time, std::function<void()> work) override;
    void cancel(Timer timer) override;

private:
    QElapsedTimer steady_;
    QObject context_;
    Timer next_ = 0;
    std::map<Timer, std::unique_ptr<QTimer>> pending_;
};

} // namespace kobble::platform
