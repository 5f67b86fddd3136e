#pragma once

#include "app/backups/BackupStates.hpp"
#include "core/watch/Watchers.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::persistence {
struct BackupFile;
}

namespace kobble::app {

// The household's backups: the daily and the asked-for backup, the list, the password that locks
// them, and replacing the household by a backup or an export, which ends in a start of the
// program anew. By itself it does nothing: without the app's own (`LiveBackups`), no backup is
// made, none is listed and nothing is replaced.
class HouseholdBackups {
public:
    // How an operation ended: the sentence to show, none when it went well or the user cancelled.
    using Answer = std::function<void(std::optional<std::string>)>;

    virtual ~HouseholdBackups();
    virtual void dailyBackupIfNeeded() {}
    // Lists the backups again; the watchers are told when the list changed.
    virtual void refreshBackups() {}
    // Newest first, those on this computer and the cloud copies.
    virtual const std::vector<persistence::BackupFile>& backups() const;
    virtual CloudBackupStatus cloudStatus() const { return CloudBackupStatus::unsupported; }
    // Lets the listing look into the cloud folder while offline, once asked, for this run.
    virtual void lookInCloud() {}
    // A backup asked for, a restore or an import is under way: nothing else may start.
    virtual bool replacementInProgress() const { return false; }
    // Whether a backup was written.
    virtual void backupNow(std::function<void(bool)> done) { done(false); }

    virtual BackupProtection protection() const { return BackupProtection::off; }
    // Asks for a new password until it is long enough and typed the same twice; none: cancelled.
    virtual void askNewPassword(Answer done) { done(std::nullopt); }
    virtual void protectBackups(const std::string& /*password*/, Answer done) { done(std::nullopt); }
    virtual void turnOffProtection() {}
    virtual void reenterPassword(const std::string& /*password*/, Answer done) { done(std::nullopt); }
    // Asks for the password again until one is taken or the user cancels: whether one was taken,
    // and the last refusal before a cancel.
    virtual void reenterAsking(std::function<void(bool taken, std::optional<std::string> refused)> done) {
        done(false, std::nullopt);
    }
    // How many unprotected backups were removed.
    virtual void removeUnprotected(std::function<void(int)> done) { done(0); }

    // Restores at the next start and starts again; a problem goes to the model's storage error.
    virtual void restore(const persistence::BackupFile& /*backup*/) {}
    virtual void importHousehold(const std::filesystem::path& /*file*/, Answer done) { done(std::nullopt); }
    // Forgets a restore that waits for the next start, and starts again.
    virtual void cancelPendingRestore() {}

    // Writes the household's export at the path `target` gives (called off the main thread), a
    // file there replaced only when `replace`: the file written, none when nothing was.
    virtual void exportHousehold(std::function<std::filesystem::path()> /*target*/, bool /*replace*/,
                                 std::function<void(std::optional<std::filesystem::path>)> done) {
        done(std::nullopt);
    }
    // The household exports in `folders`, newest first.
    virtual void findExports(std::vector<std::filesystem::path> /*folders*/,
                             std::function<void(std::vector<std::filesystem::path>)> done) {
        done({});
    }

    // Told on the main thread after each change of the list, the lock or the protection; a watcher
    // that is gone is dropped.
    virtual void watch(const core::Watch& /*watcher*/) {}
};

} // namespace kobble::app
