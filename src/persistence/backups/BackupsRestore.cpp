#include "persistence/backups/Backups.hpp"

#include "persistence/backups/Files.hpp"
#include "persistence/backups/IncomingDatabase.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/database/Failure.hpp"

#include <SQLiteCpp/Statement.h>

#include <ctime>
#include <string>
#include <vector>

namespace kobble::persistence {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCheckpoint = "PRAGMA main.wal_checkpoint(TRUNCATE)";
constexpr std::string_view kCompanions[] = {"-wal", "-shm"};

fs::path withSuffix(const fs::path& path, std::string_view suffix) { return path.string() + std::string(suffix); }

// Runs the step's fault, when a test hands any in: whether the restore goes on.
bool run(RestoreFaults* faults, Result<void> (RestoreFaults::*step)(), Result<void>& outcome) {
    if (faults) outcome = (faults->*step)();
    return outcome.has_value();
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error) && !error) return true;
    return fs::equivalent(a, b, error) && !error;
}

// The damaged database's files themselves serve as its safety copy.
[[nodiscard]] Result<void> copyDamaged(const fs::path& database, const fs::path& copy) {
    auto copied = detail::copyFilePrivately(database, copy);
    for (std::string_view suffix : kCompanions) {
        std::error_code error;
        if (copied && fs::exists(withSuffix(database, suffix), error)) {
            copied = detail::copyFilePrivately(withSuffix(database, suffix), withSuffix(copy, suffix));
        }
    }
    return copied;
}

// Whether the file begins like an SQLite database. One that does not is copied as it is without
// being opened: opening it could reset a "-wal" beside it that a repair might still need.
bool looksLikeDatabase(const fs::path& path) {
    static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    auto head = detail::readPrefix(path, kHeader.size());
    return head && std::string_view(reinterpret_cast<const char*>(head->data()), head->size()) == kHeader;
}

// The copy of a sound database is `copy`; one that would not restore (its file damaged, or its
// household failing the checks every backup passes) is kept as `damagedCopy`, out of the list.
[[nodiscard]] Result<void> safetyCopy(const fs::path& database, const fs::path& copy,
                                      const fs::path& damagedCopy) {
    if (!looksLikeDatabase(database)) return copyDamaged(database, damagedCopy);
    auto made = detail::guarded(detail::kSavedRecords, [&] {
        SQLite::Database current(database, SQLite::OPEN_READWRITE);
        if (detail::holdsNothing(current)) return;
        if (auto created = detail::createPrivateFile(copy); !created) throw std::system_error(*created.error().file());
        {
            SQLite::Database target(copy, SQLite::OPEN_READWRITE);
            detail::copyPages(current, target);
        }
        SQLite::Statement checkpoint(current, kCheckpoint);
        while (checkpoint.executeStep()) {}
    });
    if (!made && made.error().database() && made.error().database()->isCorrupt()) {
        Backups::removeTemporaryDatabase(copy);
        return copyDamaged(database, damagedCopy);
    }
    std::error_code error;
    if (made && fs::exists(copy, error) && !Backups::validateBackup(copy)) {
        // Kept all the same, under its other name, when the rename fails.
        (void)Backups::atomicRename(copy, damagedCopy);
    }
    return made;
}

struct MovedAside {
    fs::path from;
    fs::path to;
};

// Moves the destination's companions aside, renames the staging copy on, and puts the companions
// back when any rename fails, so the destination is then as it was.
[[nodiscard]] Result<void> swapIn(const fs::path& staging, const fs::path& destination, const fs::path& aside,
                    RestoreFaults* faults) {
    std::vector<MovedAside> moved;
    Result<void> outcome;
    for (std::string_view suffix : kCompanions) {
        std::error_code error;
        const fs::path companion = withSuffix(destination, suffix);
        if (!fs::exists(companion, error)) continue;
        outcome = Backups::atomicRename(companion, withSuffix(aside, suffix));
        if (!outcome) break;
        moved.push_back({companion, withSuffix(aside, suffix)});
    }
    if (outcome && run(faults, &RestoreFaults::beforeFinalRename, outcome))
        outcome = Backups::atomicRename(staging, destination);
    if (!outcome) {
        for (const MovedAside& m : moved) (void)Backups::atomicRename(m.to, m.from);
        return outcome;
    }
    for (const MovedAside& m : moved) {
        std::error_code ignored;
        fs::remove(m.to, ignored);
    }
    return {};
}

} // namespace

Result<void> Backups::validateBackup(const fs::path& file) {
    auto folder = detail::PrivateTempFolder::make("kobble-validate-");
    if (!folder) return std::unexpected(StoreError(PersistenceError::invalidBackup()));
    return detail::stageIncoming(file, folder->path() / ("validate-backup-" + core::Uuid::random().text() + ".sqlite"));
}

Result<void> Backups::restore(const fs::path& source, const fs::path& destination, RestoreFaults* faults) {
    std::error_code error;
    if (!fs::is_regular_file(source, error) || sameFile(source, destination)) {
        return std::unexpected(StoreError(PersistenceError::invalidBackup()));
    }
    const fs::path folder = destination.parent_path();
    if (auto made = detail::makePrivateFolder(folder); !made) return made;

    const std::string id = core::Uuid::random().text();
    const fs::path staging = folder / (".restore-" + id + ".sqlite");
    const auto fail = [&](Result<void> outcome) {
        removeTemporaryDatabase(staging);
        return outcome;
    };
    if (auto staged = detail::stageIncoming(source, staging); !staged) return fail(staged);

    Result<void> outcome;
    if (fs::exists(destination, error)) {
        if (!run(faults, &RestoreFaults::beforeSafetyCopy, outcome)) return fail(outcome);
        const fs::path backups = folder / "Backups";
        if (auto made = detail::makePrivateFolder(backups); !made) return fail(made);
        const std::string stamp =
            std::to_string(std::time(nullptr)) + "-" + id + "." + std::string(plainExtension);
        outcome = safetyCopy(destination, backups / (std::string(safetyCopyPrefix) + stamp),
                             backups / (std::string(damagedCopyPrefix) + stamp));
        if (!outcome) return fail(outcome);
    }
    if (!run(faults, &RestoreFaults::beforeReplace, outcome)) return fail(outcome);
    outcome = swapIn(staging, destination, folder / (".restore-" + id), faults);
    // After a swap only leftovers of the staging copy remain.
    removeTemporaryDatabase(staging);
    return outcome;
}

Result<void> Backups::importHousehold(std::string_view exportDocument, const fs::path& destination) {
    const fs::path folder = destination.parent_path();
    if (auto made = detail::makePrivateFolder(folder); !made) return made;
    const fs::path fresh = detail::siblingPath(destination, ".import-", ".sqlite");
    const auto outcome = [&]() -> Result<void> {
        if (auto created = detail::createPrivateFile(fresh); !created) return created;
        auto db = AppDatabase::open(fresh);
        if (!db) return std::unexpected(std::move(db.error()));
        auto imported = (*db)->exchange().importJSON(exportDocument);
        db->reset();
        if (!imported) return imported;
        return restore(fresh, destination);
    }();
    removeTemporaryDatabase(fresh);
    return outcome;
}

} // namespace kobble::persistence
