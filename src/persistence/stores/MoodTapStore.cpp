/*
 * Keeps one mood answer per day in the `mood_tap` table, with the chip stored as its text id. Days
 * are compared as text, so the range calls follow the calendar only if the keys sort that way:
 * "2024-01-09" comes before "2024-01-10", but "2024-1-9" would come after "2024-1-10". Saving
 * replaces the day's answer, and reading turns the ids back into chips.
 */
#include "persistence/stores/MoodTapStore.hpp"

#include "core/codec/EnumIds.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/database/WriteOne.hpp"

#include <SQLiteCpp/Statement.h>

namespace kobble::persistence {
namespace {

using detail::guarded;
using detail::kSavedRecords;
using detail::run;

// A second answer for the same day overwrites both chip and time, so the earlier one is not kept.
constexpr const char* kUpsertMoodTap =
    "INSERT INTO mood_tap (day, chip, at) VALUES (?, ?, ?) "
    "ON CONFLICT(day) DO UPDATE SET chip = excluded.chip, at = excluded.at";
// The bound is inclusive here and exclusive in the prune below. Given the same day key, pruning
// keeps that day's row and this query returns it.
constexpr const char* kSelectMoodTaps = "SELECT day, chip FROM mood_tap WHERE day >= ? ORDER BY day";
constexpr const char* kPruneMoodTaps = "DELETE FROM mood_tap WHERE day < ?";
constexpr const char* kClearMoodTaps = "DELETE FROM mood_tap";

} // namespace

Result<void> MoodTapStore::save(std::string_view day, brain::TodayChip chip, core::Date at) {
    return guarded(kSavedRecords, [&] {
        writer_.write([&](SQLite::Database& db) {
            SQLite::Statement upsert(db, kUpsertMoodTap);
            run(upsert, day, core::enumId(chip), at);
        });
    });
}

Result<std::vector<std::pair<std::string, brain::TodayChip>>> MoodTapStore::since(std::string_view sinceDay) {
    return guarded(kSavedRecords, [&] {
        return writer_.read([&](SQLite::Database& db) {
            std::vector<std::pair<std::string, brain::TodayChip>> out;
            SQLite::Statement select(db, kSelectMoodTaps);
            detail::bindAll(select, sinceDay);
            while (select.executeStep()) {
                const detail::Row row(select);
                // An unknown chip is skipped, not a failure.
                const auto text = row.optionalText("chip");
                // A null chip column takes the same path as an unknown id: both end as `nullopt`,
                // and the loop goes on to the next day. The result can therefore hold fewer days
                // than the table.
                if (const auto chip = text ? core::enumFromId<brain::TodayChip>(*text) : std::nullopt) {
                    out.emplace_back(row.text("day"), *chip);
                }
            }
            return out;
        });
    });
}

Result<void> MoodTapStore::prune(std::string_view beforeDay) {
    return detail::writeOne(writer_, kPruneMoodTaps, beforeDay);
}

Result<void> MoodTapStore::clear() {
    return guarded(kSavedRecords,
                   [&] { writer_.write([](SQLite::Database& db) { db.exec(kClearMoodTaps); }); });
}

} // namespace kobble::persistence
