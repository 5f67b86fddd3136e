/*
 * Persists two separate things: one settings row per helper, and a history of alerts that trims
 * itself. Settings are upserted by helper id with their options encoded as JSON, and come back as
 * a map under the same id. Each history insert is followed by an age trim and a count trim in the
 * same write callback, so no separate clean-up call is needed to hold the limits.
 */
#include "persistence/stores/HelperStore.hpp"

#include "core/codec/Json.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/stores/StoreRows.hpp"

#include <SQLiteCpp/Statement.h>

namespace kobble::persistence {
namespace {

using detail::guarded;
using detail::kSavedRecords;
using detail::run;

// `on` is an SQL keyword, so the column name needs its double quotes in each statement that uses
// it.
constexpr const char* kSelectSettings =
    "SELECT helper_id, \"on\", options, pet_id, delivery FROM helper_settings";
constexpr const char* kUpsertSetting =
    "INSERT INTO helper_settings (helper_id, \"on\", options, pet_id, delivery) VALUES (?, ?, ?, ?, ?) "
    "ON CONFLICT(helper_id) DO UPDATE SET \"on\" = excluded.\"on\", options = excluded.options, "
    "pet_id = excluded.pet_id, delivery = excluded.delivery";
constexpr const char* kDeleteSettings = "DELETE FROM helper_settings";

constexpr const char* kInsertHistory =
    "INSERT INTO helper_history (helper_id, at, title, body) VALUES (?, ?, ?, ?)";
constexpr const char* kDeleteHistoryBefore = "DELETE FROM helper_history WHERE at < ?";
// The inner query picks the ids to keep and the outer one deletes the rest. While the table holds
// no more rows than the limit, nothing is deleted.
constexpr const char* kKeepNewestHistory =
    "DELETE FROM helper_history WHERE id NOT IN (SELECT id FROM helper_history ORDER BY at DESC LIMIT ?)";
constexpr const char* kSelectHistory =
    "SELECT id, helper_id, at, title, body FROM helper_history ORDER BY at DESC LIMIT ?";

} // namespace

Result<std::map<std::string, HelperSettingRecord>> HelperStore::settings() {
    return guarded(kSavedRecords, [&] {
        return writer_.read([](SQLite::Database& db) {
            std::map<std::string, HelperSettingRecord> out;
            SQLite::Statement select(db, kSelectSettings);
            while (select.executeStep()) {
                HelperSettingRecord record = detail::helperSettingOf(detail::Row(select));
                // The map key is the record's own `helperID`. The upsert's conflict clause needs
                // that column to be unique, so one row doesn't displace another here.
                out.insert_or_assign(record.helperID, std::move(record));
            }
            return out;
        });
    });
}

Result<void> HelperStore::saveSetting(const HelperSettingRecord& record) {
    // The options map is encoded before the writer is entered, so a failure here returns without
    // touching the saved setting.
    auto options = core::encodeText(record.options);
    if (!options) return std::unexpected(StoreError(std::move(options.error())));
    return guarded(kSavedRecords, [&] {
        writer_.write([&](SQLite::Database& db) {
            SQLite::Statement upsert(db, kUpsertSetting);
            run(upsert, record.helperID, record.on, *options, record.petID, record.delivery);
        });
    });
}

Result<void> HelperStore::deleteSettings() {
    return guarded(kSavedRecords,
                   [&] { writer_.write([](SQLite::Database& db) { db.exec(kDeleteSettings); }); });
}

Result<void> HelperStore::addHistory(std::string_view helperID, core::Date at, std::string_view title,
                                     std::string_view body) {
    return guarded(kSavedRecords, [&] {
        writer_.write([&](SQLite::Database& db) {
            SQLite::Statement insert(db, kInsertHistory);
            run(insert, helperID, at, title, body);
            // The cutoff is counted from the new entry's `at`, not from the current time: 7 *
            // 86400 = 604800 seconds earlier. The comparison is strict, so an entry exactly seven
            // days older stays.
            SQLite::Statement old(db, kDeleteHistoryBefore);
            run(old, at.adding(-HelperHistoryRecord::keepSeconds));
            // This runs after the insert so that the new entry is counted. With 50 entries stored
            // and one added, 51 become 50 and the one with the earliest `at` goes. That can be the
            // new entry itself, if it is dated before all the others.
            SQLite::Statement beyond(db, kKeepNewestHistory);
            run(beyond, static_cast<std::int64_t>(HelperHistoryRecord::keepCount));
        });
    });
}

Result<std::vector<HelperHistoryRecord>> HelperStore::history(std::int64_t limit) {
    return guarded(kSavedRecords, [&] {
        return writer_.read([&](SQLite::Database& db) {
            std::vector<HelperHistoryRecord> out;
            SQLite::Statement select(db, kSelectHistory);
            // SQLite treats a negative limit as no limit, and zero gives an empty list.
            detail::bindAll(select, limit);
            while (select.executeStep()) {
                out.push_back(detail::helperHistoryOf(detail::Row(select)));
            }
            return out;
        });
    });
}

} // namespace kobble::persistence
