#pragma once

#include "stage/desktop/StageClock.hpp"

#include <QObject>
#include <functional>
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
// it moves. The development verbs hold it for tests that must act on the stage as it stands, and
// move it on for tests that need its time to pass.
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
    // Moves the time on by `seconds` at once, held or not: the delayed calls that fall due meanwhile
    // run now, in the order of their time, each with the clock standing at it; the others wait that
    // much less.
    void moveOn(double seconds);

private:
    struct Call {
        std::unique_ptr<QTimer> timer;
        std::function<void()> body;
    };
    // Runs the call now, once: it goes before its body runs, which may ask for or cancel others.
    void run(Token token);
    // Milliseconds the call still waits.
    int waitLeft(const Call& call) const;
    // Moves the time on with no call due meanwhile.
    void skip(double seconds);

    QObject context_;
    Token next_ = 0;
    std::map<Token, Call> pending_;
    // The time it stands at while held, and how far it is behind the system's time: the time it
    // stood still, less the time it was moved on.
    std::optional<core::Date> heldAt_;
    double behindSeconds_ = 0;
};

} // namespace kobble::platform
