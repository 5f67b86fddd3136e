/*
 * Stores reminders, the seconds each app was used per day, and one mood tap per day. Values that
 * would make a table unreadable later are refused on the way in: repeat rules and usage seconds
 * are checked before the write, and the usage total is checked again inside it. Reads collect rows
 * into vectors in the order SQL gives them. Usage and mood rows are keyed by day text, and each
 * kind has its own prune and clear calls.
 */
#include "persistence/database/AppDatabase.hpp"

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/database/WriteOne.hpp"

#include <SQLiteCpp/Statement.h>

#include <cmath>

namespace kobble::persistence {
namespace {

using detail::guarded;
using detail::kSavedRecords;
using detail::run;

// created_at is not in the update list, so editing a reminder keeps its original creation time.
constexpr const char* kUpsertReminder =
    "INSERT INTO reminder (id, text, due_at, created_at, done, repeats) VALUES (?, ?, ?, ?, ?, ?) "
    "ON CONFLICT(id) DO UPDATE SET text = excluded.text, due_at = excluded.due_at, done = excluded.done, "
    "repeats = excluded.repeats";
// Finished reminders stay in the table; they are only left out of this result.
constexpr const char* kSelectPending =
    "SELECT id, text, due_at, created_at, done, repeats FROM reminder WHERE done = 0 ORDER BY due_at";

// One statement, so two additions for the same pair never lose one another.
constexpr const char* kAddUsage =
    "INSERT INTO app_usage (day, bundle_id, seconds) VALUES (?, ?, ?) "
    "ON CONFLICT(day, bundle_id) DO UPDATE SET seconds = seconds + excluded.seconds RETURNING seconds";
constexpr const char* kSelectUsage = "SELECT bundle_id, seconds FROM app_usage WHERE day = ? ORDER BY seconds DESC";
// Days are bound as text, so this compares characters. It matches calendar order only when all
// days use one fixed-width form with the year first, then month, then day.
constexpr const char* kPruneUsage = "DELETE FROM app_usage WHERE day < ?";
constexpr const char* kClearUsage = "DELETE FROM app_usage";

// The conflict target is the day alone, so a second tap on the same day replaces the first one's
// chip and time.
constexpr const char* kUpsertMoodTap =
    "INSERT INTO mood_tap (day, chip, at) VALUES (?, ?, ?) "
    "ON CONFLICT(day) DO UPDATE SET chip = excluded.chip, at = excluded.at";
// The given day is included here, while pruning stops just before its own. Using the same day for
// both keeps every row this query would return.
constexpr const char* kSelectMoodTaps = "SELECT day, chip FROM mood_tap WHERE day >= ? ORDER BY day";
constexpr const char* kPruneMoodTaps = "DELETE FROM mood_tap WHERE day < ?";
constexpr const char* kClearMoodTaps = "DELETE FROM mood_tap";

// Rejects NaN, both infinities and negative values; zero passes.
bool isUsableSeconds(double seconds) { return std::isfinite(seconds) && seconds >= 0; }

} // namespace

Result<void> AppDatabase::saveReminder(const ReminderRecord& reminder) {
    // The start-up check refuses any other rule, which would lock the user out of every record.
    if (reminder.repeats && !ReminderRecord::isRepeatRule(*reminder.repeats)) {
        return std::unexpected(StoreError(PersistenceError::invalidData("reminder repeat")));
    }
    return guarded(kSavedRecords, [&] {
        writer_->write([&](SQLite::Database& db) {
            SQLite::Statement upsert(db, kUpsertReminder);
            run(upsert, reminder.id, reminder.text, reminder.dueAt, reminder.createdAt, reminder.done,
                reminder.repeats);
        });
    });
}

Result<std::vector<ReminderRecord>> AppDatabase::pendingReminders() {
    return guarded(kSavedRecords, [&] {
        return writer_->read([](SQLite::Database& db) {
            std::vector<ReminderRecord> out;
            SQLite::Statement select(db, kSelectPending);
            while (select.executeStep()) {
                const detail::Row row(select);
                // The values are passed by position, so their order has to follow ReminderRecord,
                // not the column order in the query.
                out.push_back(ReminderRecord{row.uuid("id", "reminder id"), row.text("text"), row.date("due_at"),
                                             row.date("created_at"), row.flag("done"), row.optionalText("repeats")});
            }
            return out;
        });
    });
}

Result<void> AppDatabase::addUsage(std::string_view day, std::string_view bundleID, double seconds) {
    // This refuses a bad amount before any write begins. A negative one would otherwise lower the
    // day's total.
    if (!isUsableSeconds(seconds)) return std::unexpected(StoreError(PersistenceError::invalidData("app usage")));
    return guarded(kSavedRecords, [&] {
        writer_->write([&](SQLite::Database& db) {
            SQLite::Statement add(db, kAddUsage);
            // Only the parameters are bound here, because the step that follows has to read the
            // row that RETURNING produces.
            detail::bindAll(add, day, bundleID, seconds);
            // A sum that overflows would make the table unreadable: refuse it and roll back.
            if (!add.executeStep() || !isUsableSeconds(add.getColumn(0).getDouble())) {
                // Two amounts of 1e308 each pass the first check, yet their sum exceeds the
                // largest double and becomes infinite. Throwing inside the write abandons the
                // addition and keeps the earlier total.
                throw PersistenceError::invalidData("app usage");
            }
        });
    });
}

Result<std::vector<std::pair<std::string, double>>> AppDatabase::usage(std::string_view day) {
    return guarded(kSavedRecords, [&] {
        return writer_->read([&](SQLite::Database& db) {
            std::vector<std::pair<std::string, double>> out;
            SQLite::Statement select(db, kSelectUsage);
            detail::bindAll(select, day);
            while (select.executeStep()) {
                const detail::Row row(select);
                // Entries keep the query's order, longest use first; a day without rows gives an
                // empty list.
                out.emplace_back(row.text("bundle_id"), row.real("seconds"));
            }
            return out;
        });
    });
}

Result<void> AppDatabase::pruneUsage(std::string_view beforeDay) {
    return detail::writeOne(*writer_, kPruneUsage, beforeDay);
}

Result<void> AppDatabase::clearUsage() {
    // The statement has no parameters, so it runs directly with exec and needs no prepared
    // statement.
    return guarded(kSavedRecords, [&] { writer_->write([](SQLite::Database& db) { db.exec(kClearUsage); }); });
}

Result<void> AppDatabase::saveMoodTap(std::string_view day, brain::TodayChip chip, core::Date at) {
    return guarded(kSavedRecords, [&] {
        writer_->write([&](SQLite::Database& db) {
            SQLite::Statement upsert(db, kUpsertMoodTap);
            // The chip is stored as its text id, the same form moodTaps turns back into a value.
            run(upsert, day, core::enumId(chip), at);
        });
    });
}

Result<std::vector<std::pair<std::string, brain::TodayChip>>> AppDatabase::moodTaps(std::string_view sinceDay) {
    return guarded(kSavedRecords, [&] {
        return writer_->read([&](SQLite::Database& db) {
            std::vector<std::pair<std::string, brain::TodayChip>> out;
            SQLite::Statement select(db, kSelectMoodTaps);
            detail::bindAll(select, sinceDay);
            while (select.executeStep()) {
                const detail::Row row(select);
                // An unknown chip is skipped, not a failure.
                const auto text = row.optionalText("chip");
                // A null chip takes the same path as an unknown one, so the result can hold fewer
                // days than the table does.
                if (const auto chip = text ? core::enumFromId<brain::TodayChip>(*text) : std::nullopt) {
                    out.emplace_back(row.text("day"), *chip);
                }
            }
            return out;
        });
    });
}

Result<void> AppDatabase::pruneMoodTaps(std::string_view beforeDay) {
    return detail::writeOne(*writer_, kPruneMoodTaps, beforeDay);
}

Result<void> AppDatabase::clearMoodTaps() {
    return guarded(kSavedRecords, [&] { writer_->write([](SQLite::Database& db) { db.exec(kClearMoodTaps); }); });
}

} // namespace kobble::persistence
