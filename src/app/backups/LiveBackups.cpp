/*
 * Makes the daily and the asked-for backups, copies them to the picked cloud folder and builds the
 * merged list the watchers see. The main thread reads settings, password and online state and
 * hands them to the worker by value; the worker does the file work, and the continuation runs back
 * on the main thread. A written file goes through copyToCloud when copies are wanted, then a
 * reload, which ends in listed and tell. The replacing_ flag keeps other backups from starting,
 * and joinedBackups_ collects requests made while an asked-for backup runs.
 */
#include "app/backups/LiveBackups.hpp"

#include "app/backups/BackupsRun.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/secrets/MemorySecretStore.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "core/time/ClockTexts.hpp"
#include "persistence/backups/Backups.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

// Making, copying and listing backups.
namespace kobble::app {

namespace fs = std::filesystem;
using persistence::BackupFile;

namespace {

// Writes the copy and keeps the folder's newest seven; the file written, none when nothing was.
std::optional<fs::path> writeBackup(persistence::AppDatabase& db, const fs::path& target,
                                    const std::optional<std::string>& password, std::uint32_t rounds) {
    const auto made =
        password ? db.snapshots().writeSealed(target, *password, rounds) : db.snapshots().write(target);
    if (!made) {
        core::log(core::LogLevel::error, LiveBackups::logCategory, "A backup could not be made: " + made.error().describe());
        return std::nullopt;
    }
    // Reached only after a successful write, so a failed backup does not cost an older one its
    // place.
    persistence::Backups::prune(target.parent_path(), LiveBackups::kept);
    return target;
}

// The daily backup's ends, as the main thread hears them.
enum class Daily { noFolder, failed, written, existed };

} // namespace

LiveBackups::LiveBackups(const Doors& doors, BackupsRun& run, core::MainQueue& main, std::shared_ptr<SecretStore> passwords,
                         Options options)
    : household_(doors.household),
      changes_(doors.changes),
      clock_(doors.clock),
      online_(doors.online),
      run_(run),
      main_(main),
      passwords_(passwords ? std::move(passwords) : std::make_shared<MemorySecretStore>()),
      options_(std::move(options)) {}

LiveBackups::~LiveBackups() = default;

std::optional<fs::path> LiveBackups::localFolder() {
    auto folder = persistence::Backups::folder();
    if (!folder) return std::nullopt;
    return *std::move(folder);
}

bool LiveBackups::hasPets() const { return !household_.brain().household.zida.empty(); }

std::optional<fs::path> LiveBackups::cloudFolderAt(const std::optional<std::string>& picked, bool create) {
    if (!picked || picked->empty()) return std::nullopt;
    const fs::path folder(*picked);
    // A relative path would depend on the directory the program was started from.
    if (!folder.is_absolute()) return std::nullopt;
    std::error_code error;
    if (create) fs::create_directories(folder, error);
    // The error of the creation is not looked at because this test decides: it also turns away a
    // path that names a regular file.
    if (!fs::is_directory(folder, error)) return std::nullopt;
    return folder;
}

std::string LiveBackups::shownName(core::Date date) {
    return core::ClockTexts{.calendar = core::Calendar::current()}.withSkeleton(date, "yMdjmm");
}

bool LiveBackups::hasCloud() const {
    const auto& picked = household_.settings().cloudBackupFolder;
    return picked && !picked->empty();
}

bool LiveBackups::wantsCloudCopy() const {
    // A picked folder alone is not enough: with iCloudBackups off, reload still lists what the
    // folder holds, but nothing new is copied there.
    return online_.online() && household_.settings().iCloudBackups && hasCloud();
}

// With duringReplacement set, the flag and the joined requests are left alone: the call neither
// claims replacing_ nor clears it at the end, and it is not turned away when the flag is already
// set.
void LiveBackups::makeBackup(bool duringReplacement, std::function<void(bool)> done) {
    const auto db = household_.database();
    if (!db) return done(false);
    if (!duringReplacement) {
        // Asked again while one is made, it is the same backup: the answer is how that one went.
        if (joinedBackups_) return joinedBackups_->push_back(std::move(done));
        // Tested after joinedBackups_, because an asked-for backup sets this flag too: in the
        // other order a second request would be answered false instead of joining the first.
        if (replacing_) return done(false);
        setReplacing(true);
        joinedBackups_.emplace();
    }
    // Each exit from here on goes through finish. Returning without it would leave replacing_ set
    // and the joined requests unanswered.
    auto finish = [this, duringReplacement, done = std::move(done)](bool made) {
        // The listing runs in the background, and the answers below do not wait for it: a caller
        // may hear true before backups() shows the new file.
        refreshBackups();
        std::vector<std::function<void(bool)>> joined;
        if (!duringReplacement) {
            // The joined list is taken out and the flag cleared before anyone is answered, so a
            // callback that asks for another backup starts a new one rather than joining the one
            // that just ended.
            joined = std::exchange(joinedBackups_, std::nullopt).value_or(std::vector<std::function<void(bool)>>{});
            setReplacing(false);
        }
        done(made);
        for (const auto& also : joined) also(made);
    };
    // While protection is paused no backup is made, not even a plain one.
    const auto password = sealingPassword();
    if (!password) return finish(false);
    const std::string name = persistence::Backups::name(clock_.now(), true, password->has_value(), options_.timeZone);
    const bool copy = wantsCloudCopy();
    // The job gets copies of the name, password and rounds and touches no member, as members
    // belong to the main thread.
    inBackground<std::optional<fs::path>>(
        [db, name, password = *password, rounds = options_.sealRounds]() -> std::optional<fs::path> {
            const auto local = localFolder();
            if (!local) return std::nullopt;
            return writeBackup(*db, *local / name, password, rounds);
        },
        [this, copy, finish = std::move(finish)](std::optional<fs::path> written) {
            if (!written) return finish(false);
            if (!copy) return finish(true);
            // The answer is about the local file: it stays true when the cloud copy is skipped or
            // fails.
            copyToCloud(*written, [finish] { finish(true); });
        });
}

void LiveBackups::copyToCloud(const fs::path& file, std::function<void()> then) {
    // Asked again because the program may have gone offline, or the setting changed, while the
    // backup was written.
    if (!wantsCloudCopy()) return then();
    inBackground<bool>(
        [file, picked = household_.settings().cloudBackupFolder] {
            const auto folder = cloudFolderAt(picked, true);
            if (!folder) return false;
            // A name already there keeps its file: the cloud keeps the day's first copy.
            const fs::path copy = *folder / file.filename();
            std::error_code error;
            // With copy_options::none an existing target is an error, so this also returns before
            // the date is set and the folder pruned.
            if (!fs::copy_file(file, copy, fs::copy_options::none, error)) return false;
            // The copy is the same backup: it keeps its date, so the two list side by side.
            fs::last_write_time(copy, fs::last_write_time(file, error), error);
            persistence::Backups::prune(*folder, kept);
            return true;
        },
        [then = std::move(then)](bool) { then(); });
}

// Headless, no backup is made or listed.
void LiveBackups::started(bool desktop) {
    if (!desktop) return;
    dailyBackupIfNeeded();
    refreshBackups();
}

void LiveBackups::dailyBackupIfNeeded() {
    // Comes before the settings are read, so safety copies get sealed even when daily backups are
    // off.
    sealSafetyCopies();
    if (!household_.settings().dailyBackups) return;
    const auto db = household_.database();
    // A skipped backup is not queued: the next hourTick simply tries again.
    if (!db || !hasPets() || !household_.writable() || replacing_) return;
    const auto password = sealingPassword();
    if (!password) return;
    const std::string name = persistence::Backups::name(clock_.now(), false, password->has_value(), options_.timeZone);
    const bool copy = wantsCloudCopy();
    using Outcome = std::pair<Daily, fs::path>;
    inBackground<Outcome>(
        [db, name, password = *password, rounds = options_.sealRounds]() -> Outcome {
            const auto local = localFolder();
            if (!local) return {Daily::noFolder, {}};
            const fs::path target = *local / name;
            // One name per local day and kind: a file there is today's backup.
            std::error_code error;
            // The path is returned here too, since the continuation needs it to make a missing
            // cloud copy.
            if (fs::exists(target, error)) return {Daily::existed, target};
            return {writeBackup(*db, target, password, rounds) ? Daily::written : Daily::failed, target};
        },
        [this, copy](Outcome outcome) {
            const auto& [daily, file] = outcome;
            if (daily == Daily::noFolder) return;
            if (daily == Daily::failed) {
                run_.setStorageError(content::L("Couldn't make today's backup. Your household is still saved on this computer."));
                return;
            }
            // A day whose backup exists still gets its missing cloud copy.
            if (!copy) return refreshBackups();
            copyToCloud(file, [this] { refreshBackups(); });
        });
}

void LiveBackups::reload(std::function<void()> then) {
    // Decided on the main thread before the job starts; listed checks the online and recovery
    // state again when the result arrives.
    const bool look = (online_.online() || lookRequested_) && hasCloud() && !run_.recovery();
    // A listing makes the cloud folder only when copies go there.
    const bool create = household_.settings().iCloudBackups;
    inBackground<Listing>(
        [picked = household_.settings().cloudBackupFolder, look, create] {
            Listing listing;
            if (const auto local = localFolder()) listing.local = persistence::Backups::list(*local, false);
            if (!look) return listing;
            const auto cloud = cloudFolderAt(picked, create);
            // Set only when the cloud was looked at. Left empty it reads as checking in
            // cloudStatus, while false reads as unreachable.
            listing.reachable = cloud.has_value();
            if (cloud) listing.cloud = persistence::Backups::list(*cloud, true);
            return listing;
        },
        [this, then = std::move(then)](Listing listing) {
            listed(std::move(listing));
            // refreshBackups passes an empty function, and calling one would throw.
            if (then) then();
        });
}

void LiveBackups::listed(Listing listing) {
    // The program may have gone offline or into recovery while the folders were read.
    if (!(online_.online() || lookRequested_) || run_.recovery()) {
        listing.cloud.clear();
        listing.reachable.reset();
    }
    std::vector<BackupFile> all = std::move(listing.local);
    all.insert(all.end(), listing.cloud.begin(), listing.cloud.end());
    // Stable: on equal dates this computer's copy stays ahead of the cloud's.
    std::ranges::stable_sort(all, [](const BackupFile& a, const BackupFile& b) { return a.date > b.date; });
    backups_ = std::move(all);
    cloudReachable_ = listing.reachable;
    tell();
}

CloudBackupStatus LiveBackups::cloudStatus() const {
    if (!hasCloud()) return CloudBackupStatus::unsupported;
    // The same test as in listed, made on the current state: going offline shows at once, without
    // waiting for another listing. Keep the two alike.
    if (!(online_.online() || lookRequested_) || run_.recovery()) return CloudBackupStatus::waitingForOnline;
    // Empty until a listing has looked into the folder. A reload under way leaves the last verdict
    // in place, so the status does not fall back to checking at each refresh.
    if (!cloudReachable_) return CloudBackupStatus::checking;
    return *cloudReachable_ ? CloudBackupStatus::ready : CloudBackupStatus::unreachable;
}

void LiveBackups::lookInCloud() {
    // Set before the refresh, because reload reads it right away to decide whether to look.
    lookRequested_ = true;
    refreshBackups();
}

void LiveBackups::setReplacing(bool on) {
    // Watchers are told of real changes only, so setting the same value twice stays silent.
    if (replacing_ == on) return;
    replacing_ = on;
    tell();
}

void LiveBackups::watch(const core::Watch& watcher) {
    // A view watches again each time it is shown: the list keeps it once.
    watchers_.watch(watcher);
}

void LiveBackups::tell() {
    watchers_.tell();
}

} // namespace kobble::app
