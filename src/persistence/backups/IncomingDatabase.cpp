#include "persistence/backups/IncomingDatabase.hpp"

#include "persistence/backups/Backups.hpp"
#include "persistence/backups/Files.hpp"
#include "persistence/database/AppDatabase.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Migrations.hpp"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <utility>

namespace kobble::persistence::detail {
namespace {

using SchemaEntry = std::pair<std::string, std::string>; // type, name

constexpr const char* kSchema = "SELECT type, name FROM sqlite_master";

std::set<SchemaEntry> schemaOf(SQLite::Database& db) {
    std::set<SchemaEntry> out;
    SQLite::Statement select(db, kSchema);
    while (select.executeStep()) out.emplace(select.getColumn(0).getString(), select.getColumn(1).getString());
    return out;
}

// Every table and index the current migrations make; older files hold a part of them.
const std::set<SchemaEntry>& knownSchema() {
    static const std::set<SchemaEntry> known = [] {
        auto writer = DatabaseWriter::openMemory();
        return writer->exclusive([](SQLite::Database& db) {
            migrate(db);
            return schemaOf(db);
        });
    }();
    return known;
}

bool isOurs(const SchemaEntry& entry) {
    if (knownSchema().contains(entry)) return true;
    // SQLite's own: the AUTOINCREMENT counters and the indexes behind primary keys.
    return (entry.first == "table" && entry.second == "sqlite_sequence") ||
           (entry.first == "index" && entry.second.starts_with("sqlite_autoindex_"));
}

void requireOurSchema(const std::filesystem::path& path) {
    SQLite::Database db = openUntrusted(path);
    for (const SchemaEntry& entry : schemaOf(db)) {
        if (!isOurs(entry)) throw PersistenceError::invalidBackup();
    }
}

} // namespace

SQLite::Database openUntrusted(const std::filesystem::path& path) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    sqlite3* handle = db.getHandle();
    if (sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK ||
        sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK ||
        sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr) != SQLITE_OK ||
        sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr) != SQLITE_OK) {
        throw SQLite::Exception("cannot guard an outside database", SQLITE_MISUSE);
    }
    return db;
}

void copyPages(SQLite::Database& from, SQLite::Database& to) {
    SQLite::Backup backup(to, from);
    if (backup.executeStep(-1) != SQLITE_DONE) throw SQLite::Exception("the copy did not finish", SQLITE_ERROR);
}

Result<void> stageIncoming(const std::filesystem::path& source, const std::filesystem::path& staging) {
    const auto checked = [&]() -> Result<void> {
        auto copied = Backups::consistentCopy(source, staging);
        if (!copied) return copied;
        auto schema = guarded(kSavedRecords, [&] { requireOurSchema(staging); });
        if (!schema) return schema;
        auto db = AppDatabase::open(staging);
        if (!db) return std::unexpected(std::move(db.error()));
        return guarded(kSavedRecords, [&] {
            (*db)->writer().read([](SQLite::Database& connection) {
                if (auto valid = AppDatabase::validateContents(connection, true); !valid) {
                    throw StoreFailure{std::move(valid.error())};
                }
            });
        });
    }();
    if (!checked) return std::unexpected(StoreError(PersistenceError::invalidBackup()));
    return {};
}

} // namespace kobble::persistence::detail
