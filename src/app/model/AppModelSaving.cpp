#include "app/model/AppModel.hpp"

#include "app/model/SaveTrouble.hpp"
#include "core/Log.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <chrono>
#include <utility>
#include <vector>

namespace kobble::app {

namespace {

std::optional<SaveTrouble> troubleOf(persistence::AppDatabase& db, const persistence::Result<void>& saved) {
    if (saved) return std::nullopt;
    return SaveTrouble::examine(db, saved.error(), std::chrono::system_clock::now());
}

} // namespace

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
        const auto saved = db_->household().save(snapshot->brain.household, snapshot->brain.rep());
        if (saved) storedHasPets_ = hasPets;
        noteSaveResult(saved, troubleOf(*db_, saved), revision);
        return;
    }
    saving_ = true;
    std::weak_ptr<char> alive = alive_;
    saveQueue_.post([this, alive, db = db_, snapshot = std::move(snapshot), attempt, revision, hasPets] {
        auto saved = db->household().save(snapshot->brain.household, snapshot->brain.rep());
        // A failure is looked into here, off the main thread: it may check the whole file.
        auto trouble = troubleOf(*db, saved);
        main_.post([this, alive, saved = std::move(saved), trouble = std::move(trouble), attempt, revision, hasPets] {
            if (alive.expired()) return;
            if (saved) storedHasPets_ = hasPets;
            finishBackgroundSave(saved, trouble, attempt, revision);
        });
    });
}

void AppModel::saveIfDue() {
    if (!dirty_) return;
    if (minutesToSaveRetry_ > 0 && --minutesToSaveRetry_ > 0) return;
    save(false);
}

void AppModel::finishBackgroundSave(const persistence::Result<void>& saved, const std::optional<SaveTrouble>& trouble,
                                    std::uint64_t attempt, std::uint64_t revision) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (attempt != saveAttempt_) return; // a later save has started and decides
    saving_ = false;
    if (suppressSaves_ || storageRecoveryRequired_) return;
    noteSaveResult(saved, trouble, revision);
}

void AppModel::noteSaveResult(const persistence::Result<void>& saved, const std::optional<SaveTrouble>& trouble,
                              std::uint64_t revision) {
    if (!saved) {
        dirty_ = true;
        lastSaveFailure_ = saved.error().describe();
        if (trouble && trouble->kind == SaveTrouble::Kind::damaged) return stopSavingToDamagedFile(*trouble);
        // The error goes to the log once, when saves start failing: the user sees the one storage note.
        if (!saveRetry_.failing())
            core::log(core::LogLevel::error, logCategory,
                      "The household could not be saved; it is tried again: " + saved.error().describe() +
                          (trouble && !trouble->detail.empty() ? " (" + trouble->detail + ")" : ""));
        minutesToSaveRetry_ = static_cast<int>(saveRetry_.failed());
        storageError_ = trouble ? trouble->text() : SaveTrouble{}.text();
        return;
    }
    saveRetry_.succeeded();
    minutesToSaveRetry_ = 0;
    // A change that landed while the write ran keeps the household dirty.
    if (saveRevision_ == revision) dirty_ = false;
    if (!settingsUnsaved_) storageError_.reset();
}

// A file found damaged is never written again in this run: what it still holds stays for a
// restore to rescue, and the user is sent to the recovery window.
void AppModel::stopSavingToDamagedFile(const SaveTrouble& trouble) {
    core::log(core::LogLevel::error, logCategory,
              "The household " + trouble.file.string() + " is damaged (" + trouble.detail + "); nothing more is saved to it. " +
                  (trouble.keptAs ? "Copied aside as " + trouble.keptAs->string() : std::string("It stays where it is.")));
    storageRecoveryRequired_ = true;
    suppressSaves_ = true;
    db_->leaveFileAsItIs();
    storageError_ = trouble.text();
    if (!headless_) services_.views->showStorageRecovery();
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
    if (auto stored = db_->values().setCodable(std::optional<AppSettings>(settings_), "settings"); !stored) {
        const auto trouble = SaveTrouble::examine(*db_, stored.error(), std::chrono::system_clock::now());
        if (trouble.kind == SaveTrouble::Kind::damaged) return stopSavingToDamagedFile(trouble);
        core::log(core::LogLevel::error, logCategory, "The settings could not be saved: " + stored.error().describe());
        settingsUnsaved_ = true;
        storageError_ = trouble.text();
        return;
    }
    if (settingsUnsaved_) {
        settingsUnsaved_ = false;
        if (!dirty_) storageError_.reset();
    }
}

} // namespace kobble::app
