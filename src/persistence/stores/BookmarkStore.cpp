/*
 * Stores one blob of bytes per purpose in the `bookmark` table and reads it back. Both methods
 * hand their SQL to the shared writer as a callback, wrapped in `guarded`, whose `Result` they
 * return. Saving replaces a bookmark by deleting and then inserting within one write callback.
 */
#include "persistence/stores/BookmarkStore.hpp"

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"

#include <SQLiteCpp/Statement.h>

namespace kobble::persistence {
namespace {

constexpr const char* kSelectBookmark = "SELECT data FROM bookmark WHERE purpose = ? LIMIT 1";
constexpr const char* kDeleteBookmarks = "DELETE FROM bookmark WHERE purpose = ?";
constexpr const char* kInsertBookmark = "INSERT INTO bookmark (id, purpose, data) VALUES (?, ?, ?)";

} // namespace

Result<std::optional<std::vector<std::uint8_t>>> BookmarkStore::of(std::string_view purpose) {
    return detail::guarded(detail::kSavedRecords, [&] {
        return writer_.read([&](SQLite::Database& db) -> std::optional<std::vector<std::uint8_t>> {
            SQLite::Statement select(db, kSelectBookmark);
            detail::bindAll(select, purpose);
            // A purpose with no row is a successful result holding `nullopt`, so callers can tell
            // "nothing saved" from a failed read.
            if (!select.executeStep()) return std::nullopt;
            return detail::Row(select).bytes("data");
        });
    });
}

Result<void> BookmarkStore::save(const std::optional<std::vector<std::uint8_t>>& data,
                                 std::string_view purpose) {
    return detail::guarded(detail::kSavedRecords, [&] {
        writer_.write([&](SQLite::Database& db) {
            // The delete must come first: it matches on purpose, so after the insert it would take
            // the new row too. Without data it is the whole job.
            SQLite::Statement remove(db, kDeleteBookmarks);
            detail::run(remove, purpose);
            if (!data) return;
            SQLite::Statement insert(db, kInsertBookmark);
            detail::run(insert, core::Uuid::random(), purpose, std::span<const std::uint8_t>(*data));
        });
    });
}

} // namespace kobble::persistence
