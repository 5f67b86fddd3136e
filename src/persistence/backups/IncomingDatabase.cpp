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

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace kobble::persistence::detail {
namespace {

struct SchemaEntry {
    std::string type;
    std::string name;
    std::string sql; // empty for what SQLite makes itself

    auto operator<=>(const SchemaEntry&) const = default;
};

constexpr const char* kSchema = "SELECT type, name, coalesce(sql, '') FROM sqlite_master";
constexpr const char* kIntegrityCheck = "PRAGMA integrity_check";
constexpr const char* kHoldsHousehold = "SELECT EXISTS (SELECT 1 FROM household)";
constexpr const char* kHoldsNothing =
    "SELECT NOT (EXISTS (SELECT 1 FROM household) OR EXISTS (SELECT 1 FROM pet) OR "
    "EXISTS (SELECT 1 FROM relationship) OR EXISTS (SELECT 1 FROM memory) OR EXISTS (SELECT 1 FROM episode) OR "
    "EXISTS (SELECT 1 FROM event_progress) OR EXISTS (SELECT 1 FROM collection) OR "
    "EXISTS (SELECT 1 FROM helper_settings) OR EXISTS (SELECT 1 FROM helper_history) OR "
    "EXISTS (SELECT 1 FROM app_usage) OR EXISTS (SELECT 1 FROM mood_tap) OR EXISTS (SELECT 1 FROM reminder) OR "
    "EXISTS (SELECT 1 FROM friend) OR EXISTS (SELECT 1 FROM note_message) OR EXISTS (SELECT 1 FROM bookmark) OR "
    "EXISTS (SELECT 1 FROM kv))";

// Every entry but SQLite's own (the AUTOINCREMENT counters and the indexes behind keys), which
// come and go with the rows.
std::set<SchemaEntry> schemaOf(SQLite::Database& db) {
    std::set<SchemaEntry> out;
    SQLite::Statement select(db, kSchema);
    while (select.executeStep()) {
        SchemaEntry entry{select.getColumn(0).getString(), select.getColumn(1).getString(),
                          select.getColumn(2).getString()};
        const bool sqlites = (entry.type == "table" && entry.name == "sqlite_sequence") ||
                             (entry.type == "index" && entry.name.starts_with("sqlite_autoindex_"));
        if (!sqlites) out.insert(std::move(entry));
    }
    return out;
}

// Every table and index the current migrations make, with its SQL; older files hold a part of
// them until they are migrated.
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

// Before the file is opened as ours: nothing but our tables and indexes, by name.
void requireOurNames(const std::filesystem::path& path) {
    SQLite::Database db = openUntrusted(path);
    for (const SchemaEntry& entry : schemaOf(db)) {
        const bool known = std::ranges::any_of(
            knownSchema(), [&](const SchemaEntry& ours) { return ours.type == entry.type && ours.name == entry.name; });
        if (!known) throw PersistenceError::invalidBackup();
    }
}

// After the migrations: exactly our schema, SQL and all (a renamed column or an index made UNIQUE
// would break later reads or every save), and pages SQLite itself finds sound.
void requireOurSchemaAndSoundPages(SQLite::Database& db) {
    if (schemaOf(db) != knownSchema()) throw PersistenceError::invalidBackup();
    SQLite::Statement check(db, kIntegrityCheck);
    if (!check.executeStep() || check.getColumn(0).getString() != "ok" || check.executeStep()) {
        throw PersistenceError::invalidBackup();
    }
}

// "file:/path?immutable=1": SQLite then takes no lock and makes no "-wal" or "-shm" file beside the
// file, which a read-only connection to a database in WAL mode would leave behind in the user's
// backups and cloud folders. The bytes that would end or break the path in a URI are escaped.
std::string immutableUri(const std::filesystem::path& path) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::string uri = "file:";
    for (const char c : (error ? path : absolute).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%' || c == '?' || c == '#' || byte < 0x20 || byte >= 0x7f) {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0x0f];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

} // namespace

SQLite::Database openUntrusted(const std::filesystem::path& path) {
    SQLite::Database db(immutableUri(path), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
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

bool holdsNothing(SQLite::Database& db) {
    try {
        SQLite::Statement select(db, kHoldsNothing);
        return select.executeStep() && select.getColumn(0).getInt() == 1;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

Result<void> stageIncoming(const std::filesystem::path& source, const std::filesystem::path& staging) {
    const auto checked = [&]() -> Result<void> {
        auto copied = Backups::consistentCopy(source, staging);
        if (!copied) return copied;
        auto schema = guarded(kSavedRecords, [&] { requireOurNames(staging); });
        if (!schema) return schema;
        auto db = AppDatabase::open(staging);
        if (!db) return std::unexpected(std::move(db.error()));
        return guarded(kSavedRecords, [&] {
            (*db)->writer().read([](SQLite::Database& connection) {
                requireOurSchemaAndSoundPages(connection);
                // Without a household the rest is still the user's: a restore over a database that
                // held only friends keeps it as a safety copy, and that copy must restore.
                const bool household = connection.execAndGet(kHoldsHousehold).getInt() == 1;
                if (!household && holdsNothing(connection)) throw PersistenceError::invalidBackup();
                if (auto valid = AppDatabase::validateContents(connection, household); !valid) {
                    throw StoreFailure{std::move(valid.error())};
                }
            });
        });
    }();
    if (!checked) return std::unexpected(StoreError(PersistenceError::invalidBackup()));
    return {};
}

} // namespace kobble::persistence::detail
