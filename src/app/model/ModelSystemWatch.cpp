#include "app/model/ModelSystemWatch.hpp"

#include "app/model/AppModel.hpp"

#include <functional>

namespace kobble::app {

ModelSystemWatch::~ModelSystemWatch() { stop(); }

void ModelSystemWatch::stop() {
    if (events_) events_->observe(nullptr);
}

void ModelSystemWatch::observe() {
    if (!events_) return;
    // Told until the watch goes: its destructor stops the news.
    events_->observe(this);
    // A screen already locked at the start counts as an absence from the last active second.
    if (events_->isScreenLocked()) screenLockChanged(true);
}

// Sleep waits for this: the household is on disk before the computer sleeps.
void ModelSystemWatch::willSleep(std::function<void()> done) {
    model_.presence().left();
    // Strangers nearby must not keep seeing a computer nobody sits at.
    model_.services().lookAround->stopLook();
    model_.save(true);
    done();
}

void ModelSystemWatch::didWake() {
    model_.services().hub->emitWake();
    model_.versionChecks().checkVersionIfDue(model_.clock()->now());
    model_.services().friends->resetLiveLink();
    model_.soon([&model = model_] { model.services().friends->refresh(); });
}

void ModelSystemWatch::screenLockChanged(bool locked) {
    model_.presence().lockChanged(locked);
    if (locked) model_.services().lookAround->stopLook();
}

// Nobody sees the pets while another session is in front or the screens are dark.
void ModelSystemWatch::sessionLeft() { model_.services().lookAround->stopLook(); }

void ModelSystemWatch::screensSlept() { model_.services().lookAround->stopLook(); }

void ModelSystemWatch::networkChanged(bool up) { model_.versionChecks().networkChanged(up, model_.clock()->now()); }

} // namespace kobble::app
