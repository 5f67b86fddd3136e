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

// Runs each migration the database has not recorded, in order; each commits alone, so a failing
// one leaves those before it applied. Throws SQLite::Exception.
void migrate(SQLite::Database& db);

} // namespace kobble::persistence
