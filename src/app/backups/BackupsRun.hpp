#pragma once

#include "app/backups/BackupStates.hpp"
#include "app/services/Service.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {

// This run of the program as the backups see it: what a restore or an import stops, saves and
// starts anew, the storage error the settings show, and the prompt for the backup password. The
// household's half is the model's (`ModelBackupsRun`); the loop, the start anew and the prompt are
// the program's. Main thread only.
class BackupsRun {
public:
    virtual ~BackupsRun();

    // The household could not be read at start: the user is in storage recovery.
    virtual bool recovery() const = 0;
    // The household's saves are paused: while a restore or an import replaces it, or in recovery.
    virtual bool savesPaused() const = 0;
    virtual void pauseSaves(bool on) = 0;
    // Writes the household at once; whether it is saved afterwards.
    virtual bool saveNow() = 0;
    // Waits until every queued save has landed.
    virtual void drainSaves() = 0;
    // The storage problem the settings show; none when there is none.
    virtual std::optional<std::string> storageError() const = 0;
    virtual void setStorageError(std::optional<std::string> text) = 0;
    // The signal sources stop for good this run.
    virtual void stopSources() = 0;

    // The one-second loop.
    virtual void stopTicks() = 0;
    virtual void startTicks() = 0;
    // Ends this run and starts the program anew; nothing is written on the way out.
    virtual void relaunch() = 0;
    // Asks the user for the backup password; `answered` gets none when they cancel.
    virtual void askPassword(const BackupPasswordPrompt& prompt,
                             std::function<void(std::optional<std::string>)> answered) = 0;
};

class AppModel;
class SignalSources;

// The household's half of the run, over the running model and its signal sources (the model's
// slot); the program's half is its own.
class ModelBackupsRun : public BackupsRun {
public:
    ModelBackupsRun(AppModel& model, const Service<SignalSources>& hub) : model_(model), hub_(hub) {}

    bool recovery() const override;
    bool savesPaused() const override;
    void pauseSaves(bool on) override;
    bool saveNow() override;
    void drainSaves() override;
    std::optional<std::string> storageError() const override;
    void setStorageError(std::optional<std::string> text) override;
    void stopSources() override;

private:
    AppModel& model_;
    const Service<SignalSources>& hub_;
};

} // namespace kobble::app
