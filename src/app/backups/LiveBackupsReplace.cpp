#include "app/backups/LiveBackups.hpp"

#include "app/backups/BackupsRun.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/text/Localization.hpp"
#include "core/Uuid.hpp"
#include "persistence/backups/Backups.hpp"
#include "persistence/backups/Files.hpp"
#include "persistence/database/AppDatabase.hpp"

// Replacing the household by a backup or an export. Both are applied by the next start, before the
// database opens; this run stops its loop and its saves first and starts the program anew.
namespace kobble::app {

namespace fs = std::filesystem;
using persistence::BackupFile;

namespace {

// Where the model keeps its settings in the database.
constexpr std::string_view kSettingsKey = "settings";

// The household to restore takes this computer's protection choice: a backup made before the
// password was set would turn protection off unseen, and one made before protection was turned off
// would ask for a password the user gave up.
persistence::Result<void> keepProtectionChoice(const fs::path& copy, std::optional<bool> encrypt) {
    if (!encrypt) return {};
    auto db = persistence::AppDatabase::open(copy);
    if (!db) return std::unexpected(std::move(db.error()));
    auto stored = (*db)->values().get(kSettingsKey);
    if (!stored) return std::unexpected(std::move(stored.error()));
    AppSettings settings = *stored ? AppSettings::readStored(**stored) : AppSettings{};
    if (settings.encryptBackups == *encrypt) return {};
    settings.encryptBackups = *encrypt;
    return (*db)->values().setCodable(std::optional(std::move(settings)), kSettingsKey);
}

// A checked copy of the backup in the application's folder, never the backup itself, holding this
// computer's protection choice; the staged copy of a sealed backup serves as it is. A copy of its
// own that fails is removed.
persistence::Result<fs::path> preparedCopy(const fs::path& source, bool staged, std::optional<bool> encrypt) {
    auto copy = staged ? persistence::Result<fs::path>(source) : persistence::Backups::stageCopy(source);
    if (!copy)
        return std::unexpected(persistence::StoreError(persistence::PersistenceError::invalidBackup()));
    auto prepared = persistence::Backups::validateBackup(*copy);
    if (prepared) prepared = keepProtectionChoice(*copy, encrypt);
    if (prepared) return copy;
    if (!staged) persistence::Backups::discardStaged(*copy);
    return std::unexpected(std::move(prepared.error()));
}

} // namespace

void LiveBackups::restore(const BackupFile& backup) {
    if (replacing_) return;
    run_.setStorageError(std::nullopt);
    setReplacing(true);
    restoreSource(backup, std::nullopt, [this, backup](Source source) {
        if (!source) run_.setStorageError(source.error());
        if (!source || !*source) return finishRestore(backup, std::nullopt, false);
        restoreFrom(backup, **source);
    });
}

void LiveBackups::restoreFrom(const BackupFile& backup, const fs::path& source) {
    // In storage recovery this computer's settings could not be read: the backup keeps its own.
    const auto choice = run_.recovery() ? std::nullopt : std::optional(household_.settings().encryptBackups);
    inBackground<persistence::Result<fs::path>>(
        [source, staged = source != backup.url, choice] { return preparedCopy(source, staged, choice); },
        [this, backup, source](persistence::Result<fs::path> prepared) {
            if (!prepared) {
                run_.setStorageError(userText(prepared.error()));
                return finishRestore(backup, source, false);
            }
            const fs::path& copy = *prepared;
            // What the user has now must be on disk: the next start keeps it as a backup first.
            if (!run_.recovery() && !run_.saveNow()) return finishRestore(backup, copy, false);
            pauseLive();
            if (const auto asked = persistence::Backups::requestRestore(copy); !asked) {
                run_.setStorageError(userText(asked.error()));
                resumeLive();
                return finishRestore(backup, copy, false);
            }
            relaunchWithoutSaving();
            finishRestore(backup, copy, true);
        });
}

void LiveBackups::finishRestore(const BackupFile& backup, const std::optional<fs::path>& source, bool relaunched) {
    // A started relaunch keeps the lock and the staged copy, which the next start applies.
    if (relaunched) return;
    setReplacing(false);
    if (source && *source != backup.url) persistence::Backups::discardStaged(*source);
}

void LiveBackups::importHousehold(const fs::path& file, Answer done) {
    if (replacing_) return done(content::L("Another backup or restore is already in progress."));
    run_.setStorageError(std::nullopt);
    setReplacing(true);
    using Read = std::optional<std::vector<std::uint8_t>>;
    inBackground<Read>(
        [file]() -> Read {
            auto bytes = persistence::detail::readFile(
                file, persistence::HouseholdExchange::maximumExportBytes + persistence::Sealed::overhead);
            if (!bytes) return std::nullopt;
            return std::move(*bytes);
        },
        [this, name = file.filename().string(), done](Read data) {
            if (!data) return release(done, content::L("That file could not be read."));
            unlockedExport(std::move(*data), name, [this, done](Opened opened) {
                if (!opened) run_.setStorageError(opened.error());
                if (!opened) return release(done, opened.error());
                if (!*opened) return release(done, std::nullopt);
                importChecked(std::move(**opened), done);
            });
        });
}

void LiveBackups::importChecked(std::string document, Answer done) {
    auto shared = std::make_shared<const std::string>(std::move(document));
    inBackground<persistence::Result<void>>(
        [shared] { return persistence::HouseholdExchange::validateExport(*shared); },
        [this, shared, done](persistence::Result<void> valid) {
            if (!valid) {
                const std::string text = userText(valid.error(), "This file isn't a household export Kobble can read.");
                run_.setStorageError(text);
                return release(done, text);
            }
            if (!run_.recovery() && !run_.saveNow()) return release(done, run_.storageError());
            const bool suppressed = run_.savesPaused();
            pauseLive();
            const bool keepFirst = household_.database() && hasPets() && !run_.recovery();
            if (!keepFirst) return replaceByExport(*shared, done);
            // The household the export replaces is kept as a backup first; without one nothing changes.
            makeBackup(true, [this, shared, done, suppressed](bool made) {
                if (made) return replaceByExport(*shared, done);
                run_.pauseSaves(suppressed);
                resumeLive();
                release(done, content::L("Couldn't make a backup first, so nothing was changed."));
            });
        });
}

void LiveBackups::replaceByExport(std::string document, Answer done) {
    inBackground<persistence::Result<void>>(
        [document = std::move(document)]() -> persistence::Result<void> {
            const auto folder = persistence::Backups::appFolder();
            if (!folder) return std::unexpected(folder.error());
            // A restore waiting for the next start would win over the import.
            if (auto cancelled = persistence::Backups::cancelPendingRestore(); !cancelled) return cancelled;
            const fs::path staged = *folder / (std::string(persistence::Backups::stagingPrefix) + core::Uuid::random().text() +
                                               "." + std::string(persistence::Backups::plainExtension));
            auto asked = persistence::Backups::importHousehold(document, staged);
            if (asked) asked = persistence::Backups::requestRestore(staged);
            if (!asked) persistence::Backups::discardStaged(staged);
            return asked;
        },
        [this, done](persistence::Result<void> asked) {
            if (!asked) {
                // The stored household was not touched: this run goes on with it.
                const std::string text = userText(asked.error());
                run_.setStorageError(text);
                resumeLive();
                return release(done, text);
            }
            relaunchWithoutSaving();
            done(std::nullopt);
        });
}

void LiveBackups::cancelPendingRestore() {
    if (replacing_) return;
    run_.setStorageError(std::nullopt);
    setReplacing(true);
    if (const auto cancelled = persistence::Backups::cancelPendingRestore(); !cancelled) {
        setReplacing(false);
        run_.setStorageError(content::L("Couldn't cancel the pending restore. Your saved household has been kept."));
        return;
    }
    relaunchWithoutSaving();
}

void LiveBackups::relaunchWithoutSaving() {
    pauseLive();
    run_.stopSources();
    run_.relaunch();
}

void LiveBackups::pauseLive() {
    run_.pauseSaves(true);
    run_.stopTicks();
    // Every save queued before lands before the household is replaced.
    run_.drainSaves();
}

void LiveBackups::resumeLive() {
    if (run_.recovery()) return;
    run_.pauseSaves(false);
    if (household_.started()) run_.startTicks();
}

void LiveBackups::release(Answer done, std::optional<std::string> text) {
    setReplacing(false);
    done(std::move(text));
}

} // namespace kobble::app
