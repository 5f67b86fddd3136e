/*
 * Stores key-value entries and finished episodes, and erases the user's data on request. An
 * episode is kept as JSON in the beats column, while its number and creation time are also columns
 * so that SQLite can sort by them. Reading rebuilds episodes from the JSON alone, and
 * latestEpisode is the list query with a limit of one. The erase clears the listed tables inside a
 * single write.
 */
#include "persistence/database/AppDatabase.hpp"

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/database/WriteOne.hpp"

#include <SQLiteCpp/Statement.h>

#include <array>

namespace kobble::persistence {
namespace {

using detail::guarded;
using detail::kSavedRecords;
using detail::run;

constexpr const char* kSelectValue = "SELECT value FROM kv WHERE key = ?";
constexpr const char* kUpsertValue =
    "INSERT INTO kv (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteValue = "DELETE FROM kv WHERE key = ?";

// A stored episode keeps its number, creation and shared flag; its title and JSON follow the latest save.
constexpr const char* kUpsertEpisode =
    "INSERT INTO episode (id, number, created, title, beats) VALUES (?, ?, ?, ?, ?) "
    "ON CONFLICT(id) DO UPDATE SET title = excluded.title, beats = excluded.beats";
constexpr const char* kMarkEpisodeShared = "UPDATE episode SET shared = 1 WHERE id = ?";
// The newest comes first, and number settles equal creation times: of episodes 4 and 5 created at
// the same moment, 5 is returned first.
constexpr const char* kSelectEpisodes = "SELECT beats FROM episode ORDER BY created DESC, number DESC LIMIT ?";

// The array size must match the list. A longer list does not compile, but a shorter one leaves
// null pointers at the end, which eraseEverything would pass to exec. A new table holding user
// data needs its own entry here to be erased.
constexpr std::array<const char*, 17> kEraseTables{
    "DELETE FROM household",    "DELETE FROM pet",        "DELETE FROM relationship",    "DELETE FROM memory",
    "DELETE FROM episode",      "DELETE FROM event_progress", "DELETE FROM collection", "DELETE FROM helper_settings",
    "DELETE FROM helper_history", "DELETE FROM app_usage", "DELETE FROM mood_tap",        "DELETE FROM reminder",
    "DELETE FROM friend",       "DELETE FROM note_message", "DELETE FROM bookmark",       "DELETE FROM kv",
    "DELETE FROM delivery_send",
};

std::vector<episodes::Episode> selectEpisodes(SQLite::Database& db, std::int64_t limit) {
    SQLite::Statement select(db, kSelectEpisodes);
    // SQLite reads a negative limit as no limit, and 0 gives an empty list.
    detail::bindAll(select, limit);
    std::vector<episodes::Episode> out;
    while (select.executeStep()) {
        // There is no skipping here: a row whose JSON does not decode goes to orThrow and is not
        // passed over.
        out.push_back(detail::orThrow(core::decodeText<episodes::Episode>(detail::Row(select).text("beats"))));
    }
    return out;
}

} // namespace

Result<std::optional<std::string>> AppDatabase::value(std::string_view key) {
    return guarded(kSavedRecords, [&] {
        return writer_->read([&](SQLite::Database& db) -> std::optional<std::string> {
            SQLite::Statement select(db, kSelectValue);
            detail::bindAll(select, key);
            // No row gives nullopt, which callers can tell apart from a stored empty string.
            if (!select.executeStep()) return std::nullopt;
            return detail::Row(select).text("value");
        });
    });
}

Result<void> AppDatabase::setValue(const std::optional<std::string>& value, std::string_view key) {
    return guarded(kSavedRecords, [&] {
        writer_->write([&](SQLite::Database& db) {
            // Passing nullopt deletes the key, so a later value call finds no row. Deleting a key
            // that was not there matches nothing and is not an SQL error.
            if (value) {
                SQLite::Statement upsert(db, kUpsertValue);
                run(upsert, key, *value);
            } else {
                SQLite::Statement remove(db, kDeleteValue);
                run(remove, key);
            }
        });
    });
}

Result<void> AppDatabase::saveEpisode(const episodes::Episode& episode, std::string_view title) {
    // Encoding happens before the database is touched, so an episode that cannot be encoded leaves
    // any stored copy as it was.
    auto json = core::encodeText(episode);
    if (!json) return std::unexpected(StoreError(std::move(json.error())));
    return guarded(kSavedRecords, [&] {
        writer_->write([&](SQLite::Database& db) {
            SQLite::Statement upsert(db, kUpsertEpisode);
            // The number and creation time take effect only on the first insert; for an existing
            // id the conflict clause ignores them.
            run(upsert, episode.id, episode.number, episode.created, title, *json);
        });
    });
}

Result<void> AppDatabase::markEpisodeShared(const core::Uuid& id) {
    return detail::writeOne(*writer_, kMarkEpisodeShared, id);
}

Result<std::optional<episodes::Episode>> AppDatabase::latestEpisode() {
    // Three outcomes stay distinct: a failed read returns the error, an empty table returns an
    // empty optional, and otherwise the single row is moved out.
    auto latest = episodes(1);
    if (!latest) return std::unexpected(std::move(latest.error()));
    if (latest->empty()) return std::optional<episodes::Episode>{};
    return std::optional<episodes::Episode>(std::move(latest->front()));
}

Result<std::vector<episodes::Episode>> AppDatabase::episodes(std::int64_t limit) {
    return guarded(kSavedRecords,
                   [&] { return writer_->read([&](SQLite::Database& db) { return selectEpisodes(db, limit); }); });
}

Result<void> AppDatabase::eraseEverything() {
    return guarded(kSavedRecords, [&] {
        writer_->write([&](SQLite::Database& db) {
            // The deletes and startNewGeneration belong to the same write callback, so the new
            // generation starts only after every listed delete has run without throwing.
            for (const char* statement : kEraseTables) db.exec(statement);
            startNewGeneration();
        });
    });
}

} // namespace kobble::persistence
