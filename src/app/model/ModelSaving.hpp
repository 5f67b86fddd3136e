#pragma once

#include "core/executors/MainQueue.hpp"
#include "core/executors/SerialQueue.hpp"
#include "core/executors/ThreadOwner.hpp"
#include "core/time/Backoff.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kobble::app {

class AppModel;
struct SaveTrouble;

// The writing of the household and the settings, and its trouble: whether the household changed
// since it was last written, the write under way on the save queue, the back-off of a household
// the database keeps refusing, the storage note the user sees, and the recovery a damaged or
// unopened file calls for, in which nothing is written. Owned by the model, on its thread.
class ModelSaving {
public:
    // The longest wait, in minutes, before a household the database refused is written again.
    static constexpr int longestRetryMinutes = 30;

    ModelSaving(AppModel& model, core::MainQueue& main) : model_(model), main_(main) {}
    ModelSaving(const ModelSaving&) = delete;
    ModelSaving& operator=(const ModelSaving&) = delete;

    // The stored household could not be opened: nothing is written, and `note` says so.
    void openFailed(std::string note);
    // Whether the household as read had pets: one that had must be written again when its last pet leaves.
    void loaded(bool storedHasPets) { storedHasPets_ = storedHasPets; }
    // The household changed: it is written at the next save.
    void changed();
    // Writes the household: `now` on this thread at once, else on the save queue.
    void save(bool now);
    // The minute loop's writes: settings that failed to be stored, and the household, skipped
    // while a refused one waits out its back-off.
    void minuteTick();
    // Stores the settings whole under "settings"; a write error is shown like a failed save.
    void storeSettings();
    // Writes the household at once as the program quits; a write that fails is the last chance
    // gone, and the log and the storage note say the changes are lost.
    void saveAtQuit();
    // Waits until the save queue is idle.
    void drain() { queue_.drain(); }

    bool recoveryRequired() const { return recoveryRequired_; }
    bool suppressed() const { return suppressed_; }
    void setSuppressed(bool on) { suppressed_ = on; }
    // Nothing may be written: in storage recovery, or while saves are suppressed.
    bool writesRefused() const { return recoveryRequired_ || suppressed_; }
    const std::optional<std::string>& error() const { return error_; }
    void setError(std::optional<std::string> text) { error_ = std::move(text); }
    bool dirty() const { return dirty_; }
    bool saving() const { return saving_; }
    std::uint64_t revision() const { return revision_; }
    std::uint64_t attempt() const { return attempt_; }

private:
    void finishBackground(const persistence::Result<void>& saved, const std::optional<SaveTrouble>& trouble,
                          std::uint64_t attempt, std::uint64_t revision);
    void noteResult(const persistence::Result<void>& saved, const std::optional<SaveTrouble>& trouble,
                    std::uint64_t revision);
    void stopSavingToDamagedFile(const SaveTrouble& trouble);

    core::ThreadOwner thread_{"ModelSaving"};
    AppModel& model_;
    core::MainQueue& main_;
    bool recoveryRequired_ = false;
    bool suppressed_ = false;
    std::optional<std::string> error_;
    bool dirty_ = false;
    bool settingsUnsaved_ = false;
    bool saving_ = false;
    std::uint64_t revision_ = 0;
    std::uint64_t attempt_ = 0;
    // A household the database keeps refusing (a full disk, say) is tried again by the minute
    // loop after a wait, in minutes, that doubles with each refusal.
    core::Backoff retry_{1, longestRetryMinutes};
    int minutesToRetry_ = 0;
    std::string lastFailure_; // for the log of a quit whose save failed
    // A stored household with pets must be written again when its last pet leaves.
    bool storedHasPets_ = false;
    // Writes that come back on the main queue check it, so none touches a saver that is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    core::SerialQueue queue_{"kobble.save"};
};

} // namespace kobble::app
