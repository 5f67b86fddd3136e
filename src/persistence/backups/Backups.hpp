#pragma once

#include "core/time/Date.hpp"
#include "persistence/backups/BackupFile.hpp"
#include "persistence/database/StoreError.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::persistence {

// The steps of a restore where a test makes it fail: each runs at its step, and its error aborts
// the restore there.
class RestoreFaults {
public:
    virtual ~RestoreFaults() = default;
    [[nodiscard]] virtual Result<void> beforeSafetyCopy() = 0;
    [[nodiscard]] virtual Result<void> beforeReplace() = 0;
    // Acts as the final rename's own failure, after the companions are moved aside.
    [[nodiscard]] virtual Result<void> beforeFinalRename() = 0;
};

// Backups of the household database, and the replacement of the database by a backup or an
// export. A replacement validates a copy of the incoming database first, keeps a safety copy of
// the current one, and swaps the new one in with one rename, so the database is always either
// the old one or the new one. Nothing here keeps state between calls.
class Backups {
public:
    static constexpr std::size_t keep = 7;
    static constexpr std::string_view namePrefix = "zida-";
    static constexpr std::string_view plainExtension = "sqlite";
    static constexpr std::string_view safetyCopyPrefix = "zida-before-restore-";
    // A database a restore replaced that would not restore itself (damaged, or failing the checks
    // a backup passes) is kept under this name beside the backups, but never listed as one.
    static constexpr std::string_view damagedCopyPrefix = "damaged-before-restore-";
    static constexpr std::string_view stagingPrefix = "restore-staging-";
    static constexpr std::string_view markerName = "restore-pending.txt";
    // No backup of ours comes near this; larger files are refused before they are read whole.
    static constexpr std::uintmax_t maximumBackupBytes = std::uintmax_t{1} << 30;

    // The application's folder (beside the database) and its "Backups" folder, made when missing.
    [[nodiscard]] static Result<std::filesystem::path> appFolder();
    [[nodiscard]] static Result<std::filesystem::path> folder();

    // "zida-2025-03-01.sqlite", or with the time "zida-2025-03-01-0930.kobblebak", in the given
    // IANA time zone (the system's when none is given), whatever the user's locale and calendar.
    static std::string name(core::Date date, bool withTime, bool encrypted,
                            const std::optional<std::string>& timeZone = std::nullopt);
    // The folder's backups, newest modification first; nothing when it cannot be read.
    static std::vector<BackupFile> list(const std::filesystem::path& folder, bool inICloud);
    // Deletes every backup after the newest `keep`, and the "-wal" and "-shm" files beside any of
    // them (older versions left them after reading a backup); failures are skipped.
    static void prune(const std::filesystem::path& folder, std::size_t keep);
    // Seals the plain safety copies of the folder with the password, each keeping its name's stem
    // and its date, and deletes the plain ones: a restore writes its copy before the program has
    // the password. How many were sealed; one that fails stays plain for the next call.
    static std::size_t sealSafetyCopies(const std::filesystem::path& folder, std::string_view password,
                                        std::uint32_t rounds);

    // Copies a database file into a new file through SQLite's online backup. The source is only
    // read, with SQLite's defensive mode on and its schema untrusted.
    [[nodiscard]] static Result<void> consistentCopy(const std::filesystem::path& from, const std::filesystem::path& to);
    // One rename onto the target, then a flush of the target's folder.
    [[nodiscard]] static Result<void> atomicRename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Removes the file and its "-wal" and "-shm" companions, ignoring every failure.
    static void removeTemporaryDatabase(const std::filesystem::path& path);

    // Checks that a file is a database of ours that opens and holds a valid household, or no
    // household but other records of the user's (friends, notes) that read; every failure is
    // invalidBackup. The file is only read.
    [[nodiscard]] static Result<void> validateBackup(const std::filesystem::path& file);
    // Replaces the database at `destination` with `source`. Must run while nothing has the
    // destination open. Before the safety copy a failure is invalidBackup; later ones pass through.
    [[nodiscard]] static Result<void> restore(const std::filesystem::path& source, const std::filesystem::path& destination,
                                RestoreFaults* faults = nullptr);
    // Builds a new database from an export and restores it over the destination.
    [[nodiscard]] static Result<void> importHousehold(std::string_view exportDocument,
                                        const std::filesystem::path& destination);

    // The restore applied at the next launch: a marker file naming the file to restore from.
    [[nodiscard]] static Result<void> requestRestore(const std::filesystem::path& file);
    static bool hasPendingRestore();
    [[nodiscard]] static Result<void> cancelPendingRestore();
    [[nodiscard]] static Result<void> applyPendingRestore(const std::filesystem::path& database, const std::filesystem::path& marker);
    // Removes the staged copy the marker names, and only a staged copy beside the marker.
    static void removeStagedCopy(const std::filesystem::path& marker);

    // Opens a sealed backup and writes its database as a staged copy in `folder` (the
    // application's folder when none is given). Nothing is written when the password is wrong.
    [[nodiscard]] static Result<std::filesystem::path> stageUnlocked(const std::filesystem::path& sealedFile,
                                                       std::string_view password,
                                                       const std::optional<std::filesystem::path>& folder = std::nullopt);
    // Copies a plain backup as a staged copy in `folder` (the application's folder when none is
    // given), so what is restored can be prepared without changing the backup itself.
    [[nodiscard]] static Result<std::filesystem::path>
    stageCopy(const std::filesystem::path& backup,
              const std::optional<std::filesystem::path>& folder = std::nullopt);
    // Removes a staged copy with its companions; any other file is left alone.
    static void discardStaged(const std::filesystem::path& file);

    Backups() = delete;
};

} // namespace kobble::persistence
