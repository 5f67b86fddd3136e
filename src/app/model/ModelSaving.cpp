#include "app/model/ModelSaving.hpp"

#include "app/model/AppModel.hpp"
#include "app/model/SaveTrouble.hpp"
#include "brain/mind/readings/Readings.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

#include <chrono>
#include <utility>

namespace kobble::app {

namespace {

std::optional<SaveTrouble> troubleOf(persistence::AppDatabase& db, const persistence::Result<void>& saved) {
    if (saved) return std::nullopt;
    return SaveTrouble::examine(db, saved.error(), std::chrono::system_clock::now());
}

} // namespace

void ModelSaving::openFailed(std::string note) {
    recoveryRequired_ = true;
    suppressed_ = true;
    error_ = std::move(note);
}

void ModelSaving::changed() {
    ++revision_; // unsigned: wraps to zero after its largest value
    dirty_ = true;
}

void ModelSaving::save(bool now) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const auto& db = model_.database();
    if (!db || writesRefused()) return;
    const AppModel::Snapshot& engine = model_.engine();
    // A household whose last pet left is written too, or the pet would come back at the next start.
    const bool hasPets = !engine->brain.household.zida.empty();
    if (!hasPets && !storedHasPets_) return;
    if (!now && saving_) return;

    AppModel::Snapshot snapshot = engine; // immutable: the write reads it without a copy
    const std::uint64_t revision = revision_;
    const std::uint64_t attempt = ++attempt_;

    if (now) {
        saving_ = false;
        queue_.drain(); // a queued background write lands first
        const auto saved = db->household().save(snapshot->brain.household, brain::readings::rep(snapshot->brain.household));
        if (saved) storedHasPets_ = hasPets;
        noteResult(saved, troubleOf(*db, saved), revision);
        return;
    }
    saving_ = true;
    std::weak_ptr<char> alive = alive_;
    queue_.post([this, alive, db, snapshot = std::move(snapshot), attempt, revision, hasPets] {
        auto saved = db->household().save(snapshot->brain.household, brain::readings::rep(snapshot->brain.household));
        // A failure is looked into here, off the main thread: it may check the whole file.
        auto trouble = troubleOf(*db, saved);
        main_.post([this, alive, saved = std::move(saved), trouble = std::move(trouble), attempt, revision, hasPets] {
            if (alive.expired()) return;
            if (saved) storedHasPets_ = hasPets;
            finishBackground(saved, trouble, attempt, revision);
        });
    });
}

void ModelSaving::minuteTick() {
    if (settingsUnsaved_) storeSettings();
    if (!dirty_) return;
    if (minutesToRetry_ > 0 && --minutesToRetry_ > 0) return;
    save(false);
}

void ModelSaving::finishBackground(const persistence::Result<void>& saved, const std::optional<SaveTrouble>& trouble,
                                   std::uint64_t attempt, std::uint64_t revision) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    if (attempt != attempt_) return; // a later save has started and decides
    saving_ = false;
    if (writesRefused()) return;
    noteResult(saved, trouble, revision);
}

void ModelSaving::noteResult(const persistence::Result<void>& saved, const std::optional<SaveTrouble>& trouble,
                             std::uint64_t revision) {
    if (!saved) {
        dirty_ = true;
        lastFailure_ = saved.error().describe();
        if (trouble && trouble->kind == SaveTrouble::Kind::damaged) return stopSavingToDamagedFile(*trouble);
        // The error goes to the log once, when saves start failing: the user sees the one storage note.
        if (!retry_.failing())
            core::log(core::LogLevel::error, AppModel::logCategory,
                      "The household could not be saved; it is tried again: " + saved.error().describe() +
                          (trouble && !trouble->detail.empty() ? " (" + trouble->detail + ")" : ""));
        minutesToRetry_ = static_cast<int>(retry_.failed());
        error_ = trouble ? trouble->text() : SaveTrouble{}.text();
        return;
    }
    retry_.succeeded();
    minutesToRetry_ = 0;
    // A change that landed while the write ran keeps the household dirty.
    if (revision_ == revision) dirty_ = false;
    if (!settingsUnsaved_) error_.reset();
}

// A file found damaged is never written again in this run: what it still holds stays for a
// restore to rescue, and the user is sent to the recovery window.
void ModelSaving::stopSavingToDamagedFile(const SaveTrouble& trouble) {
    core::log(core::LogLevel::error, AppModel::logCategory,
              "The household " + trouble.file.string() + " is damaged (" + trouble.detail + "); nothing more is saved to it. " +
                  (trouble.keptAs ? "Copied aside as " + trouble.keptAs->string() : std::string("It stays where it is.")));
    recoveryRequired_ = true;
    suppressed_ = true;
    model_.database()->leaveFileAsItIs();
    error_ = trouble.text();
    if (!model_.headless()) model_.services().views->showStorageRecovery();
}

void ModelSaving::storeSettings() {
    const auto& db = model_.database();
    if (!db || writesRefused()) return;
    if (auto stored = db->values().setCodable(std::optional<AppSettings>(model_.settings()), "settings"); !stored) {
        const auto trouble = SaveTrouble::examine(*db, stored.error(), std::chrono::system_clock::now());
        if (trouble.kind == SaveTrouble::Kind::damaged) return stopSavingToDamagedFile(trouble);
        core::log(core::LogLevel::error, AppModel::logCategory, "The settings could not be saved: " + stored.error().describe());
        settingsUnsaved_ = true;
        error_ = trouble.text();
        return;
    }
    if (settingsUnsaved_) {
        settingsUnsaved_ = false;
        if (!dirty_) error_.reset();
    }
}

void ModelSaving::saveAtQuit() {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    const auto attempt = attempt_;
    save(true);
    if (attempt_ == attempt || !dirty_) return;
    // Nothing tries again after this: the changes the quit could not write are lost, and said so
    // whether or not saves were failing before.
    core::log(core::LogLevel::error, AppModel::logCategory,
              "The household could not be saved as Kobble quit; the changes since the last save are lost: " + lastFailure_);
    error_ = content::L("Kobble couldn't save your latest changes as it quit, so they are lost. Your household "
                        "as last saved is unchanged.");
}

} // namespace kobble::app
