/*
 * Gives a backup run its hold on the app model by passing each request on to it, from pausing and
 * draining saves to the storage error, and stops the signal sources through the hub.
 */
#include "app/backups/BackupsRun.hpp"

#include "app/model/AppModel.hpp"
#include "signals/SourceConfig.hpp"

namespace kobble::app {

BackupsRun::~BackupsRun() = default;

bool ModelBackupsRun::recovery() const { return model_.storageRecoveryRequired(); }

bool ModelBackupsRun::savesPaused() const { return model_.suppressSaves(); }

void ModelBackupsRun::pauseSaves(bool on) { model_.setSuppressSaves(on); }

// Success is read from the model's dirty flag after the save, so false means some changes are
// still unsaved.
bool ModelBackupsRun::saveNow() {
    model_.save(true);
    return !model_.dirty();
}

void ModelBackupsRun::drainSaves() { model_.drainBackground(); }

std::optional<std::string> ModelBackupsRun::storageError() const { return model_.storageError(); }

void ModelBackupsRun::setStorageError(std::optional<std::string> text) { model_.setStorageError(std::move(text)); }

void ModelBackupsRun::stopSources() { hub_->setNeeded({}, signals::SourceConfig{}); }

} // namespace kobble::app
