/*
 * Copies the store with VACUUM INTO to a partial file beside the target, opens that file to check
 * it, and renames it into place last.
 */
#include "service/store/SqliteBackup.hpp"

#include "service/store/SqliteStore.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <system_error>

namespace kobble::service::store {

std::expected<std::int64_t, std::string> backUpStore(const std::filesystem::path& folder,
                                                     const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    const fs::path file = folder / SqliteStore::fileName;
    std::error_code error;
    if (!fs::exists(file, error))
        return std::unexpected(fmt::format("There is no store at {}.", file.string()));
    fs::path partial = target;
    partial += ".partial";
    // VACUUM INTO refuses a file that already has content, so what an interrupted backup left must
    // go first.
    fs::remove(partial, error);
    try {
        SQLite::Database source(file.string(), SQLite::OPEN_READONLY);
        source.setBusyTimeout(5000);
        // Read from the source for comparison with the copy's own user_version below.
        const int version = source.execAndGet("PRAGMA user_version").getInt();
        SQLite::Statement copy(source, "VACUUM INTO ?");
        copy.bind(1, partial.string());
        copy.exec();
        fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write, error);

        // The checks go through a new connection, so they read what was written to the file rather
        // than the source.
        SQLite::Database written(partial.string(), SQLite::OPEN_READONLY);
        const std::string check = written.execAndGet("PRAGMA integrity_check").getString();
        if (check != "ok" || written.execAndGet("PRAGMA user_version").getInt() != version) {
            fs::remove(partial, error);
            return std::unexpected(fmt::format("The copy did not check ({}); nothing was kept.", check));
        }
        const std::int64_t households = written.execAndGet("SELECT COUNT(*) FROM households").getInt64();
        // The partial name only adds a suffix to the target's, so both are in one folder and the
        // rename need not cross file systems.
        fs::rename(partial, target, error);
        if (error) {
            fs::remove(partial, error);
            return std::unexpected(
                fmt::format("The copy cannot be named {}: {}.", target.string(), error.message()));
        }
        return households;
    } catch (const SQLite::Exception& e) {
        // Reached from a failure in copying or checking alike; removing a file that was never made
        // does no harm.
        fs::remove(partial, error);
        return std::unexpected(
            fmt::format("The store could not be copied to {}: {}.", target.string(), e.what()));
    }
}

} // namespace kobble::service::store
