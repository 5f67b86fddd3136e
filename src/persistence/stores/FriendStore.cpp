/*
 * Reads and writes the `friend` table, one row per friend id. Reading goes through `friendOf` for
 * each row, while every change is a single statement passed to `writeOne` with its values in
 * placeholder order. A save inserts or updates by id, so callers need not know whether the friend
 * is already stored.
 */
#include "persistence/stores/FriendStore.hpp"

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/database/WriteOne.hpp"
#include "persistence/stores/StoreRows.hpp"

#include <SQLiteCpp/Statement.h>

namespace kobble::persistence {
namespace {

using detail::guarded;
using detail::kSavedRecords;
using detail::writeOne;

constexpr const char* kSelectFriends =
    "SELECT id, display_name, summary, added_at, blocked, fingerprint FROM friend ORDER BY added_at";
// `added_at` is bound on every save but left out of the update list. A friend first saved with
// Monday's date and saved again with Friday's keeps Monday's, and so keeps its place in `all`.
constexpr const char* kUpsertFriend =
    "INSERT INTO friend (id, display_name, summary, added_at, blocked, fingerprint) VALUES (?, ?, ?, ?, ?, "
    "?) "
    "ON CONFLICT(id) DO UPDATE SET display_name = excluded.display_name, summary = excluded.summary, "
    "blocked = excluded.blocked, fingerprint = excluded.fingerprint";
constexpr const char* kDeleteFriend = "DELETE FROM friend WHERE id = ?";
constexpr const char* kDeleteAllFriends = "DELETE FROM friend";

} // namespace

Result<std::vector<FriendRecord>> FriendStore::all() {
    return guarded(kSavedRecords, [&] {
        return writer_.read([](SQLite::Database& db) {
            std::vector<FriendRecord> out;
            SQLite::Statement select(db, kSelectFriends);
            // With no friends stored the loop never runs, and the result is an empty vector, not
            // an error.
            while (select.executeStep()) {
                out.push_back(detail::friendOf(detail::Row(select)));
            }
            return out;
        });
    });
}

Result<void> FriendStore::save(const FriendRecord& record) {
    return writeOne(writer_, kUpsertFriend, record.id, record.displayName, record.summaryJSON, record.addedAt,
                    record.blocked, record.fingerprint);
}

Result<void> FriendStore::remove(std::string_view id) {
    return writeOne(writer_, kDeleteFriend, id);
}

Result<void> FriendStore::removeAll() {
    return writeOne(writer_, kDeleteAllFriends);
}

} // namespace kobble::persistence
