#pragma once

#include "stage/desktop/StageClock.hpp"

#include <QObject>
#include <map>
#include <memory>
#include <optional>

class QTimer;

namespace kobble::platform {

// The stage's time on the Qt event loop: the system date, delayed calls, and frame timers that
// keep their rate on the monotonic clock (see FrameSchedule).
//
// The time can be held: it stands still, and delayed calls wait, until it is let go, from where it
// stood. Frame timers keep running, so the stage still draws and takes the pointer while nothing on
// it moves. The development verbs hold it for tests that must act on the stage as it stands.
class QtStageClock final : public stage::StageClock {
public:
    QtStageClock();
    ~QtStageClock() override;

    core::Date now() const override;
    Token after(double seconds, std::function<void()> body) override;
    void cancel(Token token) override;
    std::unique_ptr<stage::FrameTimer> repeating(double interval, std::function<void()> body) override;

    // Holding a held clock, or letting go of one that runs, changes nothing.
    void hold();
    void letGo();
    bool held() const override { return heldAt_.has_value(); }

private:
    QObject context_;
    Token next_ = 0;
    std::map<Token, std::unique_ptr<QTimer>> pending_;
    // The time it stands at while held, and how long it stood still in all.
    std::optional<core::Date> heldAt_;
    double heldSeconds_ = 0;
};

} // namespace kobble::platform
