/*
 * Reads, writes and deletes single text values of the kv table by key. Each call runs one
 * statement inside the writer's read or write, under guarded, which makes failures part of the
 * returned Result.
 */
#include "persistence/stores/ValueStore.hpp"

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"

#include <SQLiteCpp/Statement.h>

namespace kobble::persistence {
namespace {

constexpr const char* kSelectValue = "SELECT value FROM kv WHERE key = ?";
constexpr const char* kUpsertValue =
    "INSERT INTO kv (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteValue = "DELETE FROM kv WHERE key = ?";

} // namespace

Result<std::optional<std::string>> ValueStore::get(std::string_view key) {
    return detail::guarded(detail::kSavedRecords, [&] {
        return writer_.read([&](SQLite::Database& db) -> std::optional<std::string> {
            SQLite::Statement select(db, kSelectValue);
            detail::bindAll(select, key);
            // A missing key is a success without a value, so callers can tell it from a failed
            // read.
            if (!select.executeStep()) return std::nullopt;
            return detail::Row(select).text("value");
        });
    });
}

Result<void> ValueStore::set(const std::optional<std::string>& value, std::string_view key) {
    return detail::guarded(detail::kSavedRecords, [&] {
        writer_.write([&](SQLite::Database& db) {
            // Only an absent value deletes. An empty string is a value like any other and is
            // stored, so a later get returns an empty string rather than nothing.
            if (value) {
                SQLite::Statement upsert(db, kUpsertValue);
                detail::run(upsert, key, *value);
            } else {
                SQLite::Statement remove(db, kDeleteValue);
                detail::run(remove, key);
            }
        });
    });
}

} // namespace kobble::persistence
