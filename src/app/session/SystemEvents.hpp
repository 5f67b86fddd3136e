#pragma once

#include <functional>

namespace kobble::app {

// What the model is told about the computer's sleep, the screens, the screen lock and the user's
// session. Every call comes on the main thread.
class SystemEventListener {
public:
    virtual ~SystemEventListener() = default;

    // The computer is about to sleep. Sleep waits (for a short while at most) until `done` is
    // called, so the model saves first; `done` may be called at once, later, or more than once.
    virtual void willSleep(std::function<void()> done) = 0;
    virtual void didWake() = 0;
    virtual void screenLockChanged(bool locked) = 0;
    // The user switched to another session; ours goes on in the background.
    virtual void sessionLeft() = 0;
    // The screens went to sleep or the screensaver came on.
    virtual void screensSlept() = 0;
    // The computer lost its network (false) or has one again (true); a source that cannot tell
    // never says.
    virtual void networkChanged(bool up) = 0;
};

// The source of that news: the desktop session on Linux, an in-memory stand-in in tests.
class SystemEvents {
public:
    virtual ~SystemEvents() = default;

    // News from then on goes to `listener`, which stays until it is replaced; none stops the news.
    virtual void observe(SystemEventListener* listener) = 0;
    // Whether the screen is locked as far as the source knows now.
    virtual bool isScreenLocked() const = 0;
};

} // namespace kobble::app
