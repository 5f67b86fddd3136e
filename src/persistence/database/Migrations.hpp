#pragma once

#include <SQLiteCpp/Database.h>

#include <span>
#include <string_view>

namespace kobble::persistence {

// A named step of the schema: run once per database, in its own transaction, and recorded by
// name in the table of applied migrations.
struct Migration {
    std::string_view id;
    std::span<const char* const> statements;
};

// Every migration, in the order they run.
std::span<const Migration> migrations();

// What a database records, read without writing to it: whether it holds a migration this program
// does not know (a newer Kobble wrote it), whether one of ours has yet to run, and whether it
// records none at all (a new file).
struct MigrationState {
    bool newer = false;
    bool pending = false;
    bool fresh = false;
};
MigrationState migrationState(SQLite::Database& db);

// Runs each migration the database has not recorded, in order; each commits alone, so a failing
// one leaves those before it applied. A database a newer Kobble migrated is refused untouched
// (PersistenceError::newerVersion): this one cannot know what those steps made of it. Throws
// SQLite::Exception.
void migrate(SQLite::Database& db);

} // namespace kobble::persistence
