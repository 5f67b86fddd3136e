/*
 * Prepares, binds and runs a single statement inside the writer's write callback, with guarded
 * around it to give the outcome as a Result.
 */
#pragma once

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"

#include <SQLiteCpp/Statement.h>

namespace kobble::persistence::detail {

// One statement with its values, as one write transaction.
template <class... Values>
[[nodiscard]] Result<void> writeOne(DatabaseWriter& writer, const char* statement, const Values&... values) {
    return guarded(kSavedRecords, [&] {
        writer.write([&](SQLite::Database& db) {
            // Prepared in here because the connection is handed to the callback; the statement is
            // finalized before the callback returns.
            SQLite::Statement s(db, statement);
            run(s, values...);
        });
    });
}

} // namespace kobble::persistence::detail
