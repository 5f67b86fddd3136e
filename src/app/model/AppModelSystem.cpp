#include "app/model/AppModel.hpp"

#include <utility>

namespace kobble::app {

void AppModel::observeSystem() {
    if (!systemEvents_) return;
    SystemEventHandlers handlers;
    handlers.willSleep = [this, alive = std::weak_ptr<char>(alive_)](std::function<void()> done) {
        if (!alive.expired()) willSleep();
        done();
    };
    handlers.didWake = guarded([this] { didWake(); });
    handlers.screenLocked = guarded([this] { screenLockChanged(true); });
    handlers.screenUnlocked = guarded([this] { screenLockChanged(false); });
    // Nobody sees the pets while another session is in front or the screens are dark.
    handlers.sessionLeft = guarded([this] { services_.lookAround->stopLook(); });
    handlers.screensSlept = guarded([this] { services_.lookAround->stopLook(); });
    handlers.networkChanged = [this, alive = std::weak_ptr<char>(alive_)](bool up) {
        if (!alive.expired()) versionChecks_.networkChanged(up, now());
    };
    systemEvents_->observe(std::move(handlers));
    // A screen already locked at the start counts as an absence from the last active second.
    if (systemEvents_->isScreenLocked()) screenLockChanged(true);
}

// Sleep waits for this: the household is on disk before the computer sleeps.
void AppModel::willSleep() {
    if (!awayStart_) awayStart_ = lastActiveAt_;
    // Strangers nearby must not keep seeing a computer nobody sits at.
    services_.lookAround->stopLook();
    save(true);
}

void AppModel::didWake() {
    services_.hub->emitWake();
    versionChecks_.checkVersionIfDue(now());
    services_.friends->resetLiveLink();
    soon([this] { services_.friends->refresh(); });
}

// Unlocking alone ends no absence: the first input after it does.
void AppModel::screenLockChanged(bool locked) {
    screenLocked_ = locked;
    if (locked) services_.lookAround->stopLook();
    if (locked && !awayStart_) awayStart_ = lastActiveAt_;
}

} // namespace kobble::app
