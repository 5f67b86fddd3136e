/*
 * Ties one folder watcher to the settings: each start or change of settings opens a fresh run of
 * the loop and builds a new watcher on its queue. Subclasses supply the folder and the arrivals,
 * while the checks and the order of setup stay here.
 */
#include "platform/signals/files/ChosenFolderSource.hpp"

#include "platform/signals/files/UserFolders.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SourceConfig.hpp"

namespace kobble::platform {

ChosenFolderSource::ChosenFolderSource(const std::string& name, TimerClock& clock) : loop_(name, clock) {}

ChosenFolderSource::~ChosenFolderSource() { unwatch(); }

void ChosenFolderSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    hub_ = std::move(hub);
    watch(config);
}

void ChosenFolderSource::stop() {
    unwatch();
    hub_ = {};
}

// The hub is kept, unlike in `stop`, because `watch` starts the loop with it again.
void ChosenFolderSource::reconfigure(const signals::SourceConfig& config) {
    unwatch();
    watch(config);
}

void ChosenFolderSource::watch(const signals::SourceConfig& config) {
    // Must come before `setupFor`: the arrivals copy `ticket_` when they are built, and an older
    // ticket would tie them to the previous run.
    ticket_ = loop_.start(hub_);
    const auto named = folderIn(config);
    if (!named) return;
    const auto folder = existingFolder(*named);
    if (!folder) {
        loop_.sayAbsent("The folder in the settings is not a folder: " + named->string());
        return;
    }
    FolderWatcher::Setup setup = setupFor(config);
    // Overwrites whatever folder the subclass left in its setup with the checked one.
    setup.folder = *folder;
    watcher_ = FolderWatcher::make(loop_.queue(), loop_.clock(), std::move(setup));
    if (!watcher_->start()) loop_.sayAbsent("The folder cannot be watched: " + folder->string());
}

void ChosenFolderSource::unwatch() {
    if (watcher_) watcher_->stop();
    watcher_.reset();
    loop_.stop();
}

} // namespace kobble::platform
