#include "persistence/database/AppDatabase.hpp"

#include "persistence/backups/Backups.hpp"
#include "persistence/backups/Files.hpp"
#include "persistence/backups/IncomingDatabase.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Migrations.hpp"

namespace kobble::persistence {

namespace fs = std::filesystem;

namespace {

// No bytes in the file and none in a log beside it: SQLite would take it for a new database, and
// the household it held would be replaced by a new one without a word. (A new file can hold
// nothing yet while its first writes wait in the log.)
bool holdsNothingAtAll(const fs::path& database) {
    const auto size = [](const fs::path& file) {
        std::error_code error;
        const auto bytes = fs::file_size(file, error);
        return error ? std::uintmax_t{0} : bytes;
    };
    std::error_code error;
    return fs::is_regular_file(database, error) && size(database) == 0 && size(database.string() + "-wal") == 0;
}

// The file as it stands before this program's migrations change it, in place of the copy made
// before the last update.
Result<void> keepBeforeUpdate(SQLite::Database& db, const fs::path& database) {
    const fs::path target = database.string() + std::string(AppDatabase::beforeUpdateSuffix);
    const fs::path temporary = detail::siblingPath(database, ".before-update-", ".sqlite");
    auto kept = detail::createPrivateFile(temporary);
    if (kept) {
        kept = detail::guarded(detail::kSavedRecords, [&] {
            SQLite::Database copy(temporary, SQLite::OPEN_READWRITE);
            detail::copyPages(db, copy);
        });
    }
    if (kept) kept = Backups::atomicRename(temporary, target);
    Backups::removeTemporaryDatabase(temporary);
    return kept;
}

} // namespace

Result<std::shared_ptr<AppDatabase>> AppDatabase::openHousehold(const fs::path& path) {
    if (holdsNothingAtAll(path)) return std::unexpected(StoreError(PersistenceError::emptyFile()));
    auto writer = openSound(path);
    if (!writer) return std::unexpected(std::move(writer.error()));
    auto state = detail::guarded(detail::kSavedRecords, [&] { return (*writer)->exclusive(migrationState); });
    if (!state) return std::unexpected(std::move(state.error()));
    if (state->newer) return std::unexpected(StoreError(PersistenceError::newerVersion()));
    if (state->pending && !state->fresh) {
        auto kept = (*writer)->exclusive([&](SQLite::Database& db) { return keepBeforeUpdate(db, path); });
        if (!kept) return std::unexpected(std::move(kept.error()));
    }
    return make(*std::move(writer));
}

Result<std::shared_ptr<AppDatabase>> AppDatabase::openDefault() {
    auto database = defaultURL();
    if (!database) return std::unexpected(std::move(database.error()));
    auto app = Backups::appFolder();
    if (!app) return std::unexpected(std::move(app.error()));
    // A restore requested before the relaunch replaces the file before anything opens it.
    if (auto applied = Backups::applyPendingRestore(*database, *app / Backups::markerName); !applied) {
        return std::unexpected(std::move(applied.error()));
    }
    return openHousehold(*database);
}

} // namespace kobble::persistence
