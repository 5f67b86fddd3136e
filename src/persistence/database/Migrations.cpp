/*
 * Brings a household database up to the current schema and reports how far it has come. The ids
 * recorded in applied_migration are compared with the fixed list kMigrations: ids the list lacks
 * mean a newer program, list entries not recorded mean work to do. migrationState only reads,
 * while migrate makes the same comparison first and then runs what is absent, step by step. The
 * recorded ids are the only evidence used; the tables themselves are not inspected.
 */
#include "persistence/database/Migrations.hpp"

#include "persistence/database/PersistenceError.hpp"
#include "persistence/database/Row.hpp"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace kobble::persistence {
namespace {

constexpr const char* kCreateAppliedTable =
    "CREATE TABLE IF NOT EXISTS applied_migration (id TEXT NOT NULL PRIMARY KEY)";
constexpr const char* kSelectApplied = "SELECT id FROM applied_migration";
// Asked before selecting from the table, because a new file does not have it yet and the select
// would throw.
constexpr const char* kHasAppliedTable =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'applied_migration'";
constexpr const char* kRecordApplied = "INSERT INTO applied_migration (id) VALUES (?)";

// None of these statements says IF NOT EXISTS, so a second run would fail on the first table; the
// recorded id is what prevents it. The array size must equal the number of statements: a larger
// one would leave null pointers at the end that migrate hands to exec. The column "on" is quoted
// because ON is an SQL keyword.
constexpr std::array<const char*, 16> kV1{
    "CREATE TABLE household (id TEXT NOT NULL PRIMARY KEY, created DATETIME NOT NULL, day INTEGER NOT NULL, "
    "chaos TEXT NOT NULL, rep TEXT NOT NULL, brb DATETIME, settings TEXT NOT NULL DEFAULT '{}', "
    "state TEXT NOT NULL)",
    "CREATE TABLE pet (id TEXT NOT NULL PRIMARY KEY, name TEXT NOT NULL, kind TEXT NOT NULL, coat TEXT NOT NULL, "
    "traits TEXT NOT NULL, learned TEXT NOT NULL, likes TEXT NOT NULL, dislikes TEXT NOT NULL, "
    "trust DOUBLE NOT NULL, energy DOUBLE NOT NULL, status TEXT NOT NULL, joined_day INTEGER NOT NULL, "
    "outfit TEXT NOT NULL, counters TEXT NOT NULL, data TEXT NOT NULL, position INTEGER NOT NULL)",
    "CREATE TABLE relationship (from_id TEXT NOT NULL, to_id TEXT NOT NULL, affinity DOUBLE NOT NULL, "
    "base DOUBLE NOT NULL, topic TEXT, since INTEGER NOT NULL, crush BOOLEAN NOT NULL, "
    "PRIMARY KEY (from_id, to_id))",
    "CREATE TABLE memory (id TEXT NOT NULL PRIMARY KEY, owner TEXT NOT NULL, day INTEGER NOT NULL, "
    "at DATETIME NOT NULL, kind TEXT NOT NULL, actors TEXT NOT NULL, template TEXT NOT NULL, "
    "params TEXT NOT NULL, salience DOUBLE NOT NULL, is_grudge BOOLEAN NOT NULL, resolved BOOLEAN NOT NULL)",
    "CREATE INDEX memory_on_owner ON memory (owner)",
    "CREATE TABLE episode (id TEXT NOT NULL PRIMARY KEY, number INTEGER NOT NULL, created DATETIME NOT NULL, "
    "title TEXT NOT NULL, beats TEXT NOT NULL, shared BOOLEAN NOT NULL DEFAULT 0)",
    "CREATE TABLE event_progress (event_id TEXT NOT NULL PRIMARY KEY, claims TEXT NOT NULL, "
    "streak INTEGER NOT NULL, catchups_left INTEGER NOT NULL, finale_pick TEXT)",
    "CREATE TABLE collection (coat_id TEXT NOT NULL PRIMARY KEY, found_at DATETIME NOT NULL)",
    "CREATE TABLE helper_settings (helper_id TEXT NOT NULL PRIMARY KEY, \"on\" BOOLEAN NOT NULL, "
    "options TEXT NOT NULL, pet_id TEXT, delivery TEXT)",
    "CREATE TABLE helper_history (id INTEGER PRIMARY KEY AUTOINCREMENT, helper_id TEXT NOT NULL, "
    "at DATETIME NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL)",
    "CREATE INDEX helper_history_on_at ON helper_history (at)",
    "CREATE TABLE app_usage (day TEXT NOT NULL, bundle_id TEXT NOT NULL, seconds DOUBLE NOT NULL, "
    "PRIMARY KEY (day, bundle_id))",
    "CREATE TABLE reminder (id TEXT NOT NULL PRIMARY KEY, text TEXT NOT NULL, due_at DATETIME NOT NULL, "
    "created_at DATETIME NOT NULL, done BOOLEAN NOT NULL)",
    "CREATE TABLE friend (id TEXT NOT NULL PRIMARY KEY, display_name TEXT NOT NULL, summary TEXT NOT NULL, "
    "added_at DATETIME NOT NULL, blocked BOOLEAN NOT NULL)",
    "CREATE TABLE bookmark (id TEXT NOT NULL PRIMARY KEY, purpose TEXT NOT NULL, data BLOB NOT NULL)",
    "CREATE TABLE kv (key TEXT NOT NULL PRIMARY KEY, value TEXT NOT NULL)",
};

// The column allows NULL, which is what reminders stored before this step get.
constexpr std::array<const char*, 1> kV2{"ALTER TABLE reminder ADD COLUMN repeats TEXT"};

constexpr std::array<const char*, 1> kV3{
    "CREATE TABLE mood_tap (day TEXT NOT NULL PRIMARY KEY, chip TEXT NOT NULL, at DATETIME NOT NULL)",
};

constexpr std::array<const char*, 2> kV4{
    "CREATE TABLE note_message (id TEXT NOT NULL PRIMARY KEY, friend_id TEXT NOT NULL, mine BOOLEAN NOT NULL, "
    "body TEXT NOT NULL, at DATETIME NOT NULL, state TEXT NOT NULL, read BOOLEAN NOT NULL DEFAULT 1)",
    "CREATE INDEX note_message_friend ON note_message (friend_id, at)",
};

constexpr std::array<const char*, 1> kV5{
    "CREATE TABLE delivery_send (id TEXT NOT NULL PRIMARY KEY, friend_id TEXT NOT NULL, friend_name TEXT NOT NULL, "
    "pet_id TEXT NOT NULL, draft TEXT NOT NULL, costume BOOLEAN NOT NULL, sealed TEXT NOT NULL, "
    "made DATETIME NOT NULL)",
};

constexpr std::array<const char*, 2> kV6{
    "ALTER TABLE delivery_send ADD COLUMN not_sent TEXT",
    "ALTER TABLE delivery_send ADD COLUMN not_sent_detail TEXT",
};

// SQLite adds a NOT NULL column only with a default that is not NULL; friends already stored take
// that default.
constexpr std::array<const char*, 1> kV7{
    "ALTER TABLE friend ADD COLUMN fingerprint TEXT NOT NULL DEFAULT ''",
};

// Order matters: v2 and v7 alter tables made by v1, and v6 alters the one made by v5. Append new
// steps at the end. Renaming or removing an id makes each database that recorded it look newer, so
// migrate would refuse it; changing the statements of an applied step has no effect on databases
// that already recorded it.
constexpr std::array<Migration, 7> kMigrations{{
    {"v1", kV1},
    {"v2-reminder-repeats", kV2},
    {"v3-mood-tap", kV3},
    {"v4-note-message", kV4},
    {"v5-delivery-send", kV5},
    {"v6-delivery-not-sent", kV6},
    {"v7-friend-fingerprint", kV7},
}};

using Applied = std::set<std::string, std::less<>>;

// Gives an empty set both when the table does not exist and when it exists without rows, so both
// count as fresh.
Applied appliedIn(SQLite::Database& db) {
    Applied applied;
    if (db.execAndGet(kHasAppliedTable).getInt() == 0) return applied;
    SQLite::Statement select(db, kSelectApplied);
    while (select.executeStep()) applied.insert(select.getColumn(0).getString());
    return applied;
}

// The flags are independent. An empty set gives fresh and pending, but not newer, since all_of
// holds for no elements. A set of "v1" and an unknown "v9" gives newer and pending together,
// because v2 to v7 are absent.
MigrationState stateOf(const Applied& applied) {
    const auto known = [](std::string_view id) {
        return std::ranges::any_of(kMigrations, [id](const Migration& m) { return m.id == id; });
    };
    return {.newer = !std::ranges::all_of(applied, known),
            .pending = !std::ranges::all_of(kMigrations, [&](const Migration& m) { return applied.contains(m.id); }),
            .fresh = applied.empty()};
}

} // namespace

std::span<const Migration> migrations() { return kMigrations; }

MigrationState migrationState(SQLite::Database& db) { return stateOf(appliedIn(db)); }

void migrate(SQLite::Database& db) {
    const Applied applied = appliedIn(db);
    // Checked before the table is created, so that a refused database has not been written to.
    if (stateOf(applied).newer) throw PersistenceError::newerVersion();
    db.exec(kCreateAppliedTable);

    for (const Migration& migration : migrations()) {
        if (applied.contains(migration.id)) continue;
        // If a statement throws, the transaction's destructor rolls this step back. IMMEDIATE
        // takes the write lock at the start instead of at the first write.
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        for (const char* statement : migration.statements) db.exec(statement);
        // Recorded inside the same transaction, so the schema change and its id are stored
        // together. If the id were written after the commit, an interruption in between would make
        // the next start repeat the step.
        SQLite::Statement record(db, kRecordApplied);
        detail::run(record, migration.id);
        transaction.commit();
    }
}

} // namespace kobble::persistence
