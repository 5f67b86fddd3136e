/*
 * Backup files are named, listed, pruned, sealed and copied here. prune and sealSafetyCopies both
 * start from the newest-first result of list, so they pick only files whose prefix and extension
 * mark them as backups. Sealing writes to a temporary file, moves it into place with atomicRename
 * and deletes the plain copy last, so a failure on the way leaves the plain copy where it was.
 */
#include "persistence/backups/Backups.hpp"

#include "persistence/backups/Files.hpp"
#include "persistence/backups/IncomingDatabase.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/sealed/Sealed.hpp"

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace kobble::persistence {
namespace {

constexpr std::string_view kBackupsFolder = "Backups";
// Where a date that cannot be read sorts: before every real one.
constexpr core::Date kDistantPast = core::Date::fromSeconds(-62135596800.0);

// The extension is what follows the last dot, so "zida-2025-03-01.sqlite-wal" is not taken for a
// backup. Safety copies do count, as their prefix begins with namePrefix.
bool isBackupName(const std::string& name) {
    if (!name.starts_with(Backups::namePrefix)) return false;
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string_view extension = std::string_view(name).substr(dot + 1);
    return extension == Backups::plainExtension || extension == Sealed::backupExtension;
}

BackupFile entryOf(const std::filesystem::path& path, bool inICloud) {
    BackupFile file{path, kDistantPast, 0, inICloud, path.extension() == "." + std::string(Sealed::backupExtension)};
    struct stat info {};
    // When stat fails the values set above stay, so the file is still listed and sorts to the end.
    if (::stat(path.c_str(), &info) == 0) {
        file.date = core::Date::fromSeconds(static_cast<double>(info.st_mtim.tv_sec) +
                                            static_cast<double>(info.st_mtim.tv_nsec) / 1e9);
        file.bytes = static_cast<std::int64_t>(info.st_size);
    }
    return file;
}

} // namespace

Result<std::filesystem::path> Backups::appFolder() {
    auto database = AppDatabase::defaultURL();
    if (!database) return std::unexpected(std::move(database.error()));
    return database->parent_path();
}

Result<std::filesystem::path> Backups::folder() {
    auto app = appFolder();
    if (!app) return app;
    const std::filesystem::path backups = *app / kBackupsFolder;
    auto made = detail::makePrivateFolder(backups);
    if (!made) return std::unexpected(std::move(made.error()));
    return backups;
}

std::string Backups::name(core::Date date, bool withTime, bool encrypted, const std::optional<std::string>& timeZone) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString(withTime ? "yyyy-MM-dd-HHmm" : "yyyy-MM-dd"),
                                 icu::Locale("en_US_POSIX"), status);
    // The format takes ownership of the new zone, so nothing deletes it here. ICU treats a zone ID
    // it does not know as GMT instead of failing.
    if (timeZone) format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(*timeZone)));
    icu::UnicodeString text;
    // ICU dates are milliseconds since 1970, hence the factor.
    format.format(date.secondsSince1970 * 1000.0, text);
    std::string formatted;
    if (U_SUCCESS(status)) text.toUTF8String(formatted);
    return std::string(namePrefix) + formatted + "." +
           std::string(encrypted ? Sealed::backupExtension : plainExtension);
}

std::vector<BackupFile> Backups::list(const std::filesystem::path& folder, bool inICloud) {
    std::vector<BackupFile> out;
    std::error_code error;
    // The error_code forms keep an unreadable folder from throwing; an error part-way ends the
    // loop, and the entries found so far are returned.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (isBackupName(it->path().filename().string())) out.push_back(entryOf(it->path(), inICloud));
    }
    // Backups with equal dates stay in the order the folder gave them.
    std::stable_sort(out.begin(), out.end(), [](const BackupFile& a, const BackupFile& b) { return a.date > b.date; });
    return out;
}

void Backups::prune(const std::filesystem::path& folder, std::size_t keep) {
    const auto backups = list(folder, false);
    for (std::size_t i = 0; i < backups.size(); ++i) {
        // With keep at 7 and nine backups, indexes 7 and 8 are deleted. Plain, sealed and safety
        // copies all count towards the same limit.
        if (i >= keep) {
            removeTemporaryDatabase(backups[i].url);
            continue;
        }
        // Nothing of ours keeps a backup open: what is beside a kept one is left over.
        std::error_code ignored;
        for (const char* suffix : {"-wal", "-shm"})
            std::filesystem::remove(backups[i].url.string() + suffix, ignored);
    }
}

std::size_t Backups::sealSafetyCopies(const std::filesystem::path& folder, std::string_view password,
                                      std::uint32_t rounds) {
    std::size_t sealed = 0;
    for (const BackupFile& backup : list(folder, false)) {
        if (backup.encrypted || !backup.url.filename().string().starts_with(safetyCopyPrefix)) continue;
        std::filesystem::path target = backup.url;
        target.replace_extension(Sealed::backupExtension);
        // A rename works only within one file system, so the temporary file is made as a sibling
        // of the target.
        const auto temporary = detail::siblingPath(target, ".sealed-", "");
        auto written = detail::sealFile(backup.url, temporary, password, rounds);
        // The rename runs only after a successful seal, and a failure of either step ends in the
        // same clean-up below.
        if (written) written = atomicRename(temporary, target);
        if (!written) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            continue;
        }
        // The sealed copy keeps the moment it was made, so the list keeps its order.
        std::error_code error;
        // The date must be read while the plain file still exists. If it cannot be read or set,
        // the copy still counts as sealed and keeps the time it was written.
        const auto made = std::filesystem::last_write_time(backup.url, error);
        if (!error) std::filesystem::last_write_time(target, made, error);
        // Deleting comes after the rename, so at every moment either the plain copy or the sealed
        // one is in the folder.
        removeTemporaryDatabase(backup.url);
        ++sealed;
    }
    return sealed;
}

Result<void> Backups::atomicRename(const std::filesystem::path& from, const std::filesystem::path& to) {
    // POSIX rename replaces an existing target in one step. lastError has to follow the failed
    // call directly, before another call can change errno.
    if (std::rename(from.c_str(), to.c_str()) != 0) return std::unexpected(StoreError(detail::lastError()));
    // The rename itself lasts only once the folder's entry is on the disk.
    const std::filesystem::path parent = to.has_parent_path() ? to.parent_path() : ".";
    // A bare file name has an empty parent path, which open would refuse, so "." stands for it.
    // The rename has already taken effect by now, so a folder that cannot be opened or flushed is
    // not reported as a failure.
    const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return {};
}

Result<void> Backups::consistentCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The file has to exist before SQLite opens it, because OPEN_READWRITE without OPEN_CREATE
    // fails on a missing one. One that is already there is accepted and receives the copied pages;
    // any other error ends the copy.
    if (auto created = detail::createPrivateFile(to); !created && *created.error().file() != std::errc::file_exists) {
        return created;
    }
    // SQLiteCpp throws when a database cannot be opened, so the work runs inside guarded, whose
    // Result is returned.
    return detail::guarded(detail::kSavedRecords, [&] {
        SQLite::Database source = detail::openUntrusted(from);
        SQLite::Database destination(to, SQLite::OPEN_READWRITE);
        detail::copyPages(source, destination);
    });
}

void Backups::removeTemporaryDatabase(const std::filesystem::path& path) {
    std::error_code ignored;
    // The empty suffix stands for the database itself. A companion that does not exist is no error
    // to remove.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix, ignored);
}

} // namespace kobble::persistence
