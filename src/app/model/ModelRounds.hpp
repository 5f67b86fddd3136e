#pragma once

namespace kobble::app {

// A part of the app made after the model, since it reads the model, and held beside it (the
// backups, the content packs, the sport): the model's start, its loop and its network changes
// drive it through these calls, which do nothing unless the part overrides them. The model tells
// the parts it follows (`AppModel::follow`) in the order they were given.
class ModelRounds {
public:
    virtual ~ModelRounds() = default;

    // The household could not be opened: the program runs on the desktop only to recover it.
    virtual void recoveryStarted() {}
    // The household is open and the model starts; `desktop` false when it runs headless.
    virtual void started(bool /*desktop*/) {}
    // Once a minute and once an hour of the one-second loop.
    virtual void minuteTick() {}
    virtual void hourTick() {}
    // The network mode changed: offline now, or online on the desktop.
    virtual void wentOffline() {}
    virtual void wentOnline() {}
};

} // namespace kobble::app
