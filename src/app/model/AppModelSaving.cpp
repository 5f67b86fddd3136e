#include "app/model/AppModel.hpp"

#include "core/Log.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <utility>
#include <vector>

namespace kobble::app {

void AppModel::save(bool now) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (!db_ || suppressSaves_ || storageRecoveryRequired_) return;
    // A household whose last pet left is written too, or the pet would come back at the next start.
    const bool hasPets = !engine_->brain.household.zida.empty();
    if (!hasPets && !storedHasPets_) return;
    if (!now && saving_) return;

    Snapshot snapshot = engine_; // immutable: the write reads it without a copy
    const std::uint64_t revision = saveRevision_;
    const std::uint64_t attempt = ++saveAttempt_;

    if (now) {
        saving_ = false;
        saveQueue_.drain(); // a queued background write lands first
        const auto saved = db_->saveHousehold(snapshot->brain.household, snapshot->brain.rep());
        if (saved) storedHasPets_ = hasPets;
        noteSaveResult(saved, revision);
        return;
    }
    saving_ = true;
    std::weak_ptr<char> alive = alive_;
    saveQueue_.post([this, alive, db = db_, snapshot = std::move(snapshot), attempt, revision, hasPets] {
        auto saved = db->saveHousehold(snapshot->brain.household, snapshot->brain.rep());
        main_.post([this, alive, saved = std::move(saved), attempt, revision, hasPets] {
            if (alive.expired()) return;
            if (saved) storedHasPets_ = hasPets;
            finishBackgroundSave(saved, attempt, revision);
        });
    });
}

void AppModel::saveIfDue() {
    if (!dirty_) return;
    if (minutesToSaveRetry_ > 0 && --minutesToSaveRetry_ > 0) return;
    save(false);
}

void AppModel::finishBackgroundSave(const persistence::Result<void>& saved, std::uint64_t attempt,
                                    std::uint64_t revision) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (attempt != saveAttempt_) return; // a later save has started and decides
    saving_ = false;
    if (suppressSaves_ || storageRecoveryRequired_) return;
    noteSaveResult(saved, revision);
}

void AppModel::noteSaveResult(const persistence::Result<void>& saved, std::uint64_t revision) {
    if (!saved) {
        // The error goes to the log once, when saves start failing: the user sees the one storage note.
        if (!saveRetry_.failing())
            core::log(core::LogLevel::error, logCategory,
                      "The household could not be saved; it is tried again: " + saved.error().describe());
        minutesToSaveRetry_ = static_cast<int>(saveRetry_.failed());
        dirty_ = true;
        storageError_ = std::string(saveFailureText);
        return;
    }
    saveRetry_.succeeded();
    minutesToSaveRetry_ = 0;
    // A change that landed while the write ran keeps the household dirty.
    if (saveRevision_ == revision) dirty_ = false;
    if (!settingsUnsaved_) storageError_.reset();
}

void AppModel::setSettings(AppSettings settings) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const AppSettings old = std::exchange(settings_, std::move(settings));
    settingsChanged(old);
    settingsWatchers_.tell();
}

void AppModel::watchSettings(const core::Watch& watcher) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    settingsWatchers_.watch(watcher);
}

void AppModel::storeSettings() {
    if (!db_ || suppressSaves_ || storageRecoveryRequired_) return;
    if (auto stored = db_->setCodable(std::optional<AppSettings>(settings_), "settings"); !stored) {
        core::log(core::LogLevel::error, logCategory, "The settings could not be saved: " + stored.error().describe());
        settingsUnsaved_ = true;
        storageError_ = std::string(saveFailureText);
        return;
    }
    if (settingsUnsaved_) {
        settingsUnsaved_ = false;
        if (!dirty_) storageError_.reset();
    }
}

} // namespace kobble::app
