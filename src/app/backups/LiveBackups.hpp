#pragma once

#include "app/backups/HouseholdBackups.hpp"
#include "app/model/ModelRounds.hpp"
#include "core/executors/MainQueue.hpp"
#include "core/executors/SerialQueue.hpp"
#include "core/time/Date.hpp"
#include "core/watch/Watchers.hpp"
#include "persistence/backups/BackupFile.hpp"
#include "persistence/sealed/Sealed.hpp"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::persistence {
class AppDatabase;
struct StoreError;
}

namespace kobble::brain {
class BrainClock;
}

namespace kobble::app {

class BackupsRun;
struct Doors;
class HouseholdChanges;
class HouseholdReads;
class OnlineState;
class SecretStore;

// The household's backups in the program. The daily backup runs at start and hourly, one file per
// local day and kind; a backup asked for adds the time to its name. Both are sealed with the
// password the desktop's secret keeper holds when protection is on, and never written plain while
// it is paused. The newest seven stay, on this computer and in the cloud folder the user picked.
// A restore or an import is applied by the next start, which keeps the current household as a
// backup first; this run pauses its loop and its saves, so nothing it holds in memory is written
// over what replaced it; the household restored keeps this computer's choice of protection. File
// work runs on a worker of its own; its results come back on the main queue. Main thread only.
// The model's start and its hours drive the daily backup and the list.
class LiveBackups final : public HouseholdBackups, public ModelRounds {
public:
    struct Options {
        // Backups are named in this IANA zone's local date (the system's when none).
        std::optional<std::string> timeZone;
        std::uint32_t sealRounds = persistence::Sealed::rounds;
    };

    static constexpr std::size_t kept = 7;
    static constexpr std::int64_t shortestPassword = persistence::Sealed::minimumPasswordLength;
    static constexpr std::string_view logCategory = "backups";

    // `passwords` keeps the backup password (the desktop's secret keeper; none: one in memory);
    // the worker's results come back on `main`.
    LiveBackups(const Doors& doors, BackupsRun& run, core::MainQueue& main, std::shared_ptr<SecretStore> passwords,
                Options options);
    ~LiveBackups() override;
    LiveBackups(const LiveBackups&) = delete;
    LiveBackups& operator=(const LiveBackups&) = delete;

    void dailyBackupIfNeeded() override;
    void refreshBackups() override { reload({}); }
    void recoveryStarted() override { refreshBackups(); }
    void started(bool desktop) override;
    void hourTick() override { dailyBackupIfNeeded(); }
    const std::vector<persistence::BackupFile>& backups() const override { return backups_; }
    CloudBackupStatus cloudStatus() const override;
    void lookInCloud() override;
    bool replacementInProgress() const override { return replacing_; }
    void backupNow(std::function<void(bool)> done) override { makeBackup(false, std::move(done)); }

    BackupProtection protection() const override;
    void askNewPassword(Answer chosen) override { askNew(std::nullopt, std::move(chosen)); }
    void protectBackups(const std::string& password, Answer done) override;
    void turnOffProtection() override;
    void reenterPassword(const std::string& password, Answer done) override;
    using Reentered = std::function<void(bool taken, std::optional<std::string> refused)>;
    void reenterAsking(Reentered done) override { askAgain(false, std::nullopt, std::move(done)); }
    void removeUnprotected(std::function<void(int)> done) override;
    std::vector<persistence::BackupFile> unprotectedBackups() const;

    // The plain database to restore: the backup itself, or a staged copy of a sealed one opened
    // with `password`, the stored one, or what the user types. None inside: the user cancelled.
    using Source = std::expected<std::optional<std::filesystem::path>, std::string>;
    void restoreSource(const persistence::BackupFile& backup, std::optional<std::string> password,
                       std::function<void(Source)> then);
    // An export as it can be read: unchanged when plain, else opened like a sealed backup.
    using Opened = std::expected<std::optional<std::string>, std::string>;
    void unlockedExport(std::vector<std::uint8_t> data, const std::string& name, std::function<void(Opened)> then);

    void restore(const persistence::BackupFile& backup) override;
    void importHousehold(const std::filesystem::path& file, Answer done) override;
    void cancelPendingRestore() override;
    // While protection is on the export is locked with the backup password (a ".json" name becomes
    // ".kobbleexport"); while it is paused nothing is written.
    void exportHousehold(std::function<std::filesystem::path()> target, bool replace,
                         std::function<void(std::optional<std::filesystem::path>)> done) override;
    void findExports(std::vector<std::filesystem::path> folders,
                     std::function<void(std::vector<std::filesystem::path>)> done) override;
    // Stops the loop, the sources and the saves and starts the program anew. The lock stays taken
    // until this run ends.
    void relaunchWithoutSaving();

    void watch(const core::Watch& watcher) override;
    // Waits for the file work under way (its results still wait on the main queue).
    void drain() { work_.drain(); }

    // How a backup is named to the user: its date and time in the locale's short forms.
    static std::string shownName(core::Date date);
    // The cloud folder at a picked path, made when `create`; none when it is not there.
    static std::optional<std::filesystem::path> cloudFolderAt(const std::optional<std::string>& picked, bool create);

private:
    struct Listing {
        std::vector<persistence::BackupFile> local;
        std::vector<persistence::BackupFile> cloud;
        std::optional<bool> reachable;
    };

    void makeBackup(bool duringReplacement, std::function<void(bool)> done);
    // Copies a new backup into the cloud folder when copies are on and the program is online, read
    // again now; a name already there is left alone.
    void copyToCloud(const std::filesystem::path& file, std::function<void()> then);
    bool wantsCloudCopy() const;
    bool hasCloud() const;
    void reload(std::function<void()> then);
    void listed(Listing listing);

    std::optional<std::string> storedPassword() const;
    // While protection is on with the password at hand, the plain safety copies a restore left
    // (made at the start, before the password could be read) are sealed.
    void sealSafetyCopies();
    // The password new backups are sealed with, none inside when they are plain; none at all
    // while protection is paused.
    std::optional<std::optional<std::string>> sealingPassword() const;
    void askNew(std::optional<std::string> problem, Answer chosen);
    void askAgain(bool wrong, std::optional<std::string> refused, Reentered done);
    void askPassword(BackupPasswordPrompt prompt, std::function<void(std::string)> typed, std::function<void()> cancelled);
    // What the user is told of a file that could not be used: the error's own sentence, or
    // `otherwise` for one meant for the log alone, where the details go.
    static std::string userText(const persistence::StoreError& error,
                                std::string_view otherwise = "Kobble couldn't use that file.");
    void unlockBackup(const std::filesystem::path& file, const std::string& name, std::string password,
                      std::function<void(Source)> then);
    void openExport(std::shared_ptr<const std::vector<std::uint8_t>> data, const std::string& name,
                    std::string password, std::function<void(Opened)> then);

    void restoreFrom(const persistence::BackupFile& backup, const std::filesystem::path& source);
    void finishRestore(const persistence::BackupFile& backup, const std::optional<std::filesystem::path>& source,
                       bool relaunched);
    void importChecked(std::string document, Answer done);
    void replaceByExport(std::string document, Answer done);
    // The folder of this computer's backups; none when it cannot be had. Off the main thread too.
    static std::optional<std::filesystem::path> localFolder();
    bool hasPets() const;
    void pauseLive();
    void resumeLive();
    void release(Answer done, std::optional<std::string> text);

    void setReplacing(bool on);
    void tell();

    // Runs `job` on the worker and `then` with its result on the main thread, unless this is gone.
    template <class T>
    void inBackground(std::function<T()> job, std::function<void(T)> then) {
        work_.post([main = &main_, alive = std::weak_ptr(alive_), job = std::move(job), then = std::move(then)] {
            auto result = std::make_shared<T>(job());
            main->post([alive, then, result] {
                if (!alive.expired()) then(std::move(*result));
            });
        });
    }

    const HouseholdReads& household_;
    HouseholdChanges& changes_;
    const brain::BrainClock& clock_;
    const OnlineState& online_;
    BackupsRun& run_;
    core::MainQueue& main_;
    std::shared_ptr<SecretStore> passwords_;
    Options options_;
    std::vector<persistence::BackupFile> backups_;
    std::optional<bool> cloudReachable_;
    bool lookRequested_ = false;
    bool replacing_ = false;
    // While a backup asked for is made: the others asked for since, who hear how it went.
    std::optional<std::vector<std::function<void(bool)>>> joinedBackups_;
    core::Watchers watchers_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    core::SerialQueue work_{"kobble.backups"}; // last: it finishes its jobs before the rest goes
};

} // namespace kobble::app
