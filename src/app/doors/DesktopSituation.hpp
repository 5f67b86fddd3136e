#pragma once

namespace kobble::signals {
struct SignalSnapshot;
}

namespace kobble::app {

// What the desktop and the user are up to, as the household sees it: the signal hub's latest
// picture, the screen lock and whether the pets are on the desktop at all.
class DesktopSituation {
public:
    virtual ~DesktopSituation();

    // A run without a desktop: no stage to play on, and the service's live parts are not asked.
    virtual bool headless() const = 0;
    // Anything may be shown at all: there is a desktop, and the household may be written (its
    // storage is not being recovered or replaced).
    virtual bool mayShow() const = 0;
    // A fresh look at the signals: presence, calls, full screen, focus, the calendar, the sources.
    virtual signals::SignalSnapshot snapshot() const = 0;
    virtual bool screenLocked() const = 0;
    // The stage is hidden, by the user or for a call or full-screen use.
    virtual bool stageHidden() const = 0;
    // The pets must keep quiet in `snapshot`: a call, full screen, a focus run or the quiet hours.
    virtual bool blocked(const signals::SignalSnapshot& snapshot) const = 0;
    // Nothing may come up to the user now: the screen is locked, the stage is hidden, or the pets
    // are blocked in `snapshot`.
    virtual bool keepQuiet(const signals::SignalSnapshot& snapshot) const = 0;
};

} // namespace kobble::app
