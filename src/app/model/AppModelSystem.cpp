#include "app/model/AppModel.hpp"

#include <functional>

namespace kobble::app {

void AppModel::observeSystem() {
    if (!systemEvents_) return;
    // Told until the model goes: its destructor stops the news.
    systemEvents_->observe(this);
    // A screen already locked at the start counts as an absence from the last active second.
    if (systemEvents_->isScreenLocked()) screenLockChanged(true);
}

// Sleep waits for this: the household is on disk before the computer sleeps.
void AppModel::willSleep(std::function<void()> done) {
    presence_.left();
    // Strangers nearby must not keep seeing a computer nobody sits at.
    services_.lookAround->stopLook();
    save(true);
    done();
}

void AppModel::didWake() {
    services_.hub->emitWake();
    versionChecks_.checkVersionIfDue(now());
    services_.friends->resetLiveLink();
    soon([this] { services_.friends->refresh(); });
}

void AppModel::screenLockChanged(bool locked) {
    presence_.lockChanged(locked);
    if (locked) services_.lookAround->stopLook();
}

// Nobody sees the pets while another session is in front or the screens are dark.
void AppModel::sessionLeft() { services_.lookAround->stopLook(); }

void AppModel::screensSlept() { services_.lookAround->stopLook(); }

void AppModel::networkChanged(bool up) { versionChecks_.networkChanged(up, now()); }

} // namespace kobble::app
