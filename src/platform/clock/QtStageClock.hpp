#pragma once

#include "stage/desktop/StageClock.hpp"

#include <QObject>
#include <map>
#include <memory>

class QTimer;

namespace kobble::platform {

// The stage's time on the Qt event loop: the system date, delayed calls, and frame timers that
// keep their rate on the monotonic clock (see FrameSchedule).
class QtStageClock final : public stage::StageClock {
public:
    QtStageClock();
    ~QtStageClock() override;

    core::Date now() const override { return core::Date::now(); }
    Token after(double seconds, std::function<void()> body) override;
    void cancel(Token token) override;
    std::unique_ptr<stage::FrameTimer> repeating(double interval, std::function<void()> body) override;

private:
    QObject context_;
    Token next_ = 0;
    std::map<Token, std::unique_ptr<QTimer>> pending_;
};

} // namespace kobble::platform
