#pragma once

#include <functional>

namespace kobble::app {

// What the model is told about the computer's sleep, the screens, the screen lock and the user's
// session. Every handler runs on the main thread; a missing handler is skipped.
struct SystemEventHandlers {
    // The computer is about to sleep. Sleep waits (for a short while at most) until `done` is
    // called, so the model saves first; `done` may be called at once, later, or more than once.
    std::function<void(std::function<void()> done)> willSleep;
    std::function<void()> didWake;
    std::function<void()> screenLocked;
    std::function<void()> screenUnlocked;
    // The user switched to another session; ours goes on in the background.
    std::function<void()> sessionLeft;
    // The screens went to sleep or the screensaver came on.
    std::function<void()> screensSlept;
    // The computer lost its network (false) or has one again (true); a source that cannot tell
    // never says.
    std::function<void(bool up)> networkChanged;
};

// The source of that news: the desktop session on Linux, an in-memory stand-in in tests.
class SystemEvents {
public:
    virtual ~SystemEvents() = default;

    // Replaces the handlers; news from then on goes to them.
    virtual void observe(SystemEventHandlers handlers) = 0;
    // Whether the screen is locked as far as the source knows now.
    virtual bool isScreenLocked() const = 0;
};

} // namespace kobble::app
