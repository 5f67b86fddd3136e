/*
 * Keeps the backup password and the protection setting in step, and opens sealed backups and
 * exports. Saving, checking and unlocking are chains of callbacks: a prompt or the keeper supplies
 * a password, a background task tries it on the file, and a wrong one leads back to the prompt
 * until it opens or the user cancels. Protection is the setting and the stored password taken
 * together, so the order in which the two change matters.
 */
#include "app/backups/LiveBackups.hpp"

#include "app/backups/BackupsRun.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/secrets/SecretStore.hpp"
#include "app/settings/AppSettings.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "core/text/Graphemes.hpp"
#include "persistence/backups/Backups.hpp"
#include "persistence/backups/Files.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <algorithm>

// The password that locks backups, and opening a locked backup or export.
namespace kobble::app {

namespace fs = std::filesystem;
using persistence::BackupFile;

namespace {

// Length is counted in graphemes, not bytes, so an accented letter made of several code points
// counts once.
bool longEnough(const std::string& password) {
    return core::graphemeCount(password, LiveBackups::shortestPassword) >= LiveBackups::shortestPassword;
}

// The number is part of the text, so it has to change together with shortestPassword.
std::string tooShort() { return content::L("Use at least 8 characters."); }

// True for this one seal error alone; callers ask for another password on it and give up on the
// rest.
bool wrongPassword(const persistence::StoreError& error) {
    const auto* sealed = error.sealError();
    return sealed && *sealed == persistence::SealError::wrongPassword;
}

} // namespace

// The technical description goes to the log, and the user gets the text of the first kind of error
// that matches. The given fallback is used when none does.
std::string LiveBackups::userText(const persistence::StoreError& error, std::string_view otherwise) {
    core::log(core::LogLevel::info, LiveBackups::logCategory, "A file was refused: " + error.describe());
    if (const auto* checked = error.persistence()) return checked->description();
    if (const auto* sealed = error.sealError()) return persistence::description(*sealed);
    if (const auto* imported = error.importError()) return persistence::description(*imported);
    return content::L(otherwise);
}

std::optional<std::string> LiveBackups::storedPassword() const {
    // A keeper that does not answer holds no password we could seal with.
    const auto stored = passwords_->load();
    // A failed load, no entry and an empty entry all count as no password.
    if (!stored || !*stored || (*stored)->empty()) return std::nullopt;
    return **stored;
}

// Three answers in two layers: an empty outer optional means paused, so nothing may be written; a
// filled outer with an empty inner means protection is off, so plain files are right; a filled
// inner is the password to seal with.
std::optional<std::optional<std::string>> LiveBackups::sealingPassword() const {
    // The typed empty value fills the outer optional. A bare nullopt here would read as paused and
    // stop every export.
    if (!household_.settings().encryptBackups) return std::optional<std::string>();
    auto stored = storedPassword();
    if (!stored) return std::nullopt;
    return stored;
}

// Paused means the setting is on while the keeper yields no password.
BackupProtection LiveBackups::protection() const {
    if (!household_.settings().encryptBackups) return BackupProtection::off;
    return storedPassword() ? BackupProtection::on : BackupProtection::paused;
}

std::vector<BackupFile> LiveBackups::unprotectedBackups() const {
    std::vector<BackupFile> plain;
    std::ranges::copy_if(backups_, std::back_inserter(plain), [](const BackupFile& backup) { return !backup.encrypted; });
    return plain;
}

// Asks until two equal, long enough entries arrive, showing the last problem each time. A cancel
// gives chosen an empty answer.
void LiveBackups::askNew(std::optional<std::string> problem, Answer chosen) {
    run_.askPassword({BackupPasswordPrompt::Set{std::move(problem)}},
              [this, alive = std::weak_ptr(alive_), chosen = std::move(chosen)](std::optional<std::string> typed) {
                  // The prompt can outlive this object; then the answer is dropped and chosen is
                  // not called.
                  if (alive.expired()) return;
                  // The prompt hands both entries back, joined by one NUL.
                  const auto split = typed ? typed->find('\0') : std::string::npos;
                  // Exactly one NUL is accepted. With a second one the border between the entries
                  // would be unclear, so the answer is treated like a cancel.
                  if (split == std::string::npos || typed->find('\0', split + 1) != std::string::npos) {
                      return chosen(std::nullopt);
                  }
                  // For "abcdefgh", NUL, "abcdefgh" the split is 8: the first entry is the 8 bytes
                  // before it, the second starts at 9.
                  std::string first = typed->substr(0, split);
                  if (!longEnough(first)) return askNew(tooShort(), chosen);
                  if (first == typed->substr(split + 1)) return chosen(std::move(first));
                  askNew(content::L("The two passwords weren't the same."), chosen);
              });
}

// An empty answer to done means protection is on; a text says why nothing was changed.
void LiveBackups::protectBackups(const std::string& password, Answer done) {
    if (!longEnough(password)) return done(tooShort());
    if (!passwords_->save(password)) {
        return done(content::L("The keyring wouldn't keep the password, so nothing was changed."));
    }
    // The setting follows only once the keeper has the password. The other way round, a refusal by
    // the keeper would leave protection paused.
    AppSettings settings = household_.settings();
    settings.encryptBackups = true;
    changes_.setSettings(std::move(settings));
    tell();
    // Protection is on now: this backup is sealed.
    makeBackup(false, [done = std::move(done)](bool) { done(std::nullopt); });
}

// The setting goes off before the password is cleared, so protection passes straight from on to
// off without being paused. Backups sealed earlier stay sealed, and restoring one then asks for
// its password.
void LiveBackups::turnOffProtection() {
    AppSettings settings = household_.settings();
    settings.encryptBackups = false;
    changes_.setSettings(std::move(settings));
    passwords_->clear();
    tell();
    refreshBackups();
}

void LiveBackups::reenterPassword(const std::string& password, Answer done) {
    // No backup was ever sealed with a shorter one, and kept it would fail every later backup.
    if (!longEnough(password)) return done(tooShort());
    // The password is saved first because sealSafetyCopies and the new backup read it back from
    // the keeper.
    const auto store = [this, password, done] {
        if (!passwords_->save(password)) return done(content::L("The keyring wouldn't keep the password."));
        tell();
        sealSafetyCopies();
        makeBackup(false, [done](bool) { done(std::nullopt); });
    };
    // This takes the first encrypted entry, which is the latest one as long as backups_ is ordered
    // newest first.
    const auto newest = std::ranges::find_if(backups_, &BackupFile::encrypted);
    // With no protected backup to try it on, the password is taken as typed.
    if (newest == backups_.end()) return store();
    inBackground<bool>(
        [file = newest->url, password] {
            const auto sealed = persistence::detail::readFile(file, persistence::Backups::maximumBackupBytes);
            // A file that can't be read also counts as not opened, and the password is then not
            // stored.
            return sealed && persistence::Sealed::open(*sealed, password).has_value();
        },
        [store, done](bool opened) {
            if (!opened) return done(content::L("That password doesn't open your latest protected backup. Try again."));
            store();
        });
}

void LiveBackups::sealSafetyCopies() {
    // Both layers must be filled: paused protection has nothing to seal with, and with protection
    // off the copies stay plain.
    const auto password = sealingPassword();
    // A restore under way may be about to read a plain copy.
    if (!password || !*password || replacing_) return;
    inBackground<std::size_t>(
        [password = **password, rounds = options_.sealRounds]() -> std::size_t {
            const auto local = localFolder();
            return local ? persistence::Backups::sealSafetyCopies(*local, password, rounds) : 0;
        },
        [this](std::size_t sealed) {
            if (sealed > 0) refreshBackups();
        });
}

// Repeats the prompt until reenterPassword accepts. The prompt learns only that the last try was
// wrong, while the text travels along in refused: after a too short entry and then a cancel, done
// gets false and the too short message.
void LiveBackups::askAgain(bool wrong, std::optional<std::string> refused, Reentered done) {
    askPassword({BackupPasswordPrompt::Reenter{wrong}},
                [this, done](std::string typed) {
                    reenterPassword(typed, [this, done](std::optional<std::string> problem) {
                        if (!problem) return done(true, std::nullopt);
                        askAgain(true, std::move(problem), done);
                    });
                },
                // A cancel keeps the last refusal for the caller to show.
                [refused, done] { done(false, refused); });
}

// The paths are copied out first, so the worker never touches backups_. The count reaches done
// after the list has been reloaded.
void LiveBackups::removeUnprotected(std::function<void(int)> done) {
    std::vector<fs::path> files;
    for (const auto& backup : unprotectedBackups()) files.push_back(backup.url);
    inBackground<int>(
        [files = std::move(files)] {
            int removed = 0;
            for (const auto& file : files) {
                std::error_code error;
                // With an error code, remove doesn't throw, and it returns false for a file
                // already gone. Three files with one missing give 2.
                if (fs::remove(file, error)) ++removed;
            }
            return removed;
        },
        [this, done = std::move(done)](int removed) { reload([done, removed] { done(removed); }); });
}

// Calls either typed or cancelled, or neither once this object is gone. An empty entry still
// counts as typed.
void LiveBackups::askPassword(BackupPasswordPrompt prompt, std::function<void(std::string)> typed,
                              std::function<void()> cancelled) {
    run_.askPassword(prompt, [alive = std::weak_ptr(alive_), typed = std::move(typed),
                       cancelled = std::move(cancelled)](std::optional<std::string> answer) {
        if (alive.expired()) return;
        if (!answer) return cancelled();
        typed(std::move(*answer));
    });
}

// Gives then a path to restore from, an error text, or an empty value when the user cancels.
void LiveBackups::restoreSource(const BackupFile& backup, std::optional<std::string> password,
                                std::function<void(Source)> then) {
    // A plain backup is passed on under its own path; restoreFrom compares that path with the
    // backup's to tell it from a staged copy.
    if (!backup.encrypted) return then(backup.url);
    const std::string name = shownName(backup.date);
    if (!password) password = storedPassword();
    // The stored password is tried before the user is bothered.
    if (password) return unlockBackup(backup.url, name, std::move(*password), std::move(then));
    askPassword({BackupPasswordPrompt::Unlock{name, false}},
                [this, file = backup.url, name, then](std::string typed) { unlockBackup(file, name, std::move(typed), then); },
                [then] { then(std::nullopt); });
}

void LiveBackups::unlockBackup(const fs::path& file, const std::string& name, std::string password,
                               std::function<void(Source)> then) {
    inBackground<persistence::Result<fs::path>>(
        [file, password = std::move(password)] { return persistence::Backups::stageUnlocked(file, password); },
        [this, file, name, then](persistence::Result<fs::path> staged) {
            // The unlocked copy now belongs to the caller, which has to discard it if the restore
            // doesn't go ahead.
            if (staged) return then(*staged);
            if (!wrongPassword(staged.error())) return then(std::unexpected(userText(staged.error())));
            // Whichever password was refused, the user is asked: an older backup has an older password.
            askPassword({BackupPasswordPrompt::Unlock{name, true}},
                        [this, file, name, then](std::string typed) { unlockBackup(file, name, std::move(typed), then); },
                        [then] { then(std::nullopt); });
        });
}

void LiveBackups::unlockedExport(std::vector<std::uint8_t> data, const std::string& name, std::function<void(Opened)> then) {
    if (!persistence::Sealed::isSealed(data)) return then(std::string(data.begin(), data.end()));
    // Shared and const, so each new try at the password works on the same bytes without reading
    // the file again.
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(data));
    if (auto stored = storedPassword()) return openExport(std::move(shared), name, std::move(*stored), std::move(then));
    askPassword({BackupPasswordPrompt::Unlock{name, false}},
                [this, shared, name, then](std::string typed) { openExport(shared, name, std::move(typed), then); },
                [then] { then(std::nullopt); });
}

void LiveBackups::openExport(std::shared_ptr<const std::vector<std::uint8_t>> data, const std::string& name,
                             std::string password, std::function<void(Opened)> then) {
    using Plain = std::expected<std::vector<std::uint8_t>, persistence::SealError>;
    inBackground<Plain>(
        [data, password = std::move(password)] { return persistence::Sealed::open(*data, password); },
        [this, data, name, then](Plain plain) {
            if (plain) return then(std::string(plain->begin(), plain->end()));
            // Another password can't help with other seal errors, so they end the attempt with
            // their text.
            if (plain.error() != persistence::SealError::wrongPassword) {
                return then(std::unexpected(persistence::description(plain.error())));
            }
            askPassword({BackupPasswordPrompt::Unlock{name, true}},
                        [this, data, name, then](std::string typed) { openExport(data, name, std::move(typed), then); },
                        [then] { then(std::nullopt); });
        });
}

} // namespace kobble::app
