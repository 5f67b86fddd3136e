/*
 * Keeps each episode as JSON in the `episode` table, beside columns used for lookup and ordering.
 * Saving encodes first and writes second; reading decodes the JSON column alone, so the separate
 * title and shared flag don't reach the returned episode. `latest` is `newest` with a limit of
 * one, so both follow the same order.
 */
#include "persistence/stores/EpisodeStore.hpp"

#include "core/codec/Json.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/database/WriteOne.hpp"

#include <SQLiteCpp/Statement.h>

namespace kobble::persistence {
namespace {

// A stored episode keeps its number, creation and shared flag; its title and JSON follow the latest save.
constexpr const char* kUpsertEpisode =
    "INSERT INTO episode (id, number, created, title, beats) VALUES (?, ?, ?, ?, ?) "
    "ON CONFLICT(id) DO UPDATE SET title = excluded.title, beats = excluded.beats";
constexpr const char* kMarkEpisodeShared = "UPDATE episode SET shared = 1 WHERE id = ?";
// The number settles equal creation times: episodes 4 and 5 created at the same moment come back
// as 5, then 4.
constexpr const char* kSelectEpisodes =
    "SELECT beats FROM episode ORDER BY created DESC, number DESC LIMIT ?";

std::vector<episodes::Episode> selectEpisodes(SQLite::Database& db, std::int64_t limit) {
    SQLite::Statement select(db, kSelectEpisodes);
    detail::bindAll(select, limit);
    std::vector<episodes::Episode> out;
    while (select.executeStep()) {
        // A row whose JSON doesn't decode ends the loop through `orThrow`, so one bad row fails
        // the whole read instead of being skipped.
        out.push_back(
            detail::orThrow(core::decodeText<episodes::Episode>(detail::Row(select).text("beats"))));
    }
    return out;
}

} // namespace

Result<void> EpisodeStore::save(const episodes::Episode& episode, std::string_view title) {
    // Encoding happens before the writer is entered, so an episode that can't be encoded returns
    // its error and leaves the stored row as it was.
    auto json = core::encodeText(episode);
    if (!json) return std::unexpected(StoreError(std::move(json.error())));
    return detail::guarded(detail::kSavedRecords, [&] {
        writer_.write([&](SQLite::Database& db) {
            SQLite::Statement upsert(db, kUpsertEpisode);
            detail::run(upsert, episode.id, episode.number, episode.created, title, *json);
        });
    });
}

Result<void> EpisodeStore::markShared(const core::Uuid& id) {
    return detail::writeOne(writer_, kMarkEpisodeShared, id);
}

Result<std::optional<episodes::Episode>> EpisodeStore::latest() {
    auto latest = newest(1);
    if (!latest) return std::unexpected(std::move(latest.error()));
    // An empty table is a success without a value. The check also keeps `front()` from being
    // called on an empty vector, which is undefined.
    if (latest->empty()) return std::optional<episodes::Episode>{};
    return std::optional<episodes::Episode>(std::move(latest->front()));
}

Result<std::vector<episodes::Episode>> EpisodeStore::newest(std::int64_t limit) {
    return detail::guarded(detail::kSavedRecords, [&] {
        return writer_.read([&](SQLite::Database& db) { return selectEpisodes(db, limit); });
    });
}

} // namespace kobble::persistence
