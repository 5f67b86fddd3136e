#pragma once

#include "persistence/database/StoreError.hpp"

#include <SQLiteCpp/Database.h>

#include <filesystem>

// Databases that come from outside (backups to restore, files to validate) and the copies made
// of them.
namespace kobble::persistence::detail {

// Opens a file read-only with SQLite's defensive mode on and its schema untrusted, so nothing in
// the file can run functions with side effects or write through the connection. It is opened as
// immutable: nothing is written beside it either. Throws SQLite::Exception.
SQLite::Database openUntrusted(const std::filesystem::path& path);

// Copies every page of `from` into `to` in one step.
void copyPages(SQLite::Database& from, SQLite::Database& to);

// Whether the database has rows in none of the tables that hold something of the user's. A
// question that fails counts as "holds something".
bool holdsNothing(SQLite::Database& db);

// Copies `source` to the new file `staging`, refuses a schema that is not ours (a trigger, a view,
// a table or index we don't know), brings the copy up to the current migrations, then requires
// exactly our schema's SQL, a clean integrity check and every table reading with the program's
// readers. The copy holds a household with pets, or no household (so none of its pets, memories
// or episodes) but something else of the user's, such as friends or notes. Every failure is
// invalidBackup; `staging` may be left behind for the caller.
[[nodiscard]] Result<void> stageIncoming(const std::filesystem::path& source, const std::filesystem::path& staging);

} // namespace kobble::persistence::detail
