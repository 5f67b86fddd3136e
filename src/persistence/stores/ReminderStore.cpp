/*
 * Saves reminders by id and lists the ones not yet done. The repeat rule is checked before the
 * writer is used, so a refused reminder changes nothing in the table. Finishing a reminder means
 * saving it again with `done` set: its row remains, but `pending` stops returning it.
 */
#include "persistence/stores/ReminderStore.hpp"

#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"

#include <SQLiteCpp/Statement.h>

namespace kobble::persistence {
namespace {

using detail::guarded;
using detail::kSavedRecords;
using detail::run;

constexpr const char* kUpsertReminder =
    "INSERT INTO reminder (id, text, due_at, created_at, done, repeats) VALUES (?, ?, ?, ?, ?, ?) "
    "ON CONFLICT(id) DO UPDATE SET text = excluded.text, due_at = excluded.due_at, done = excluded.done, "
    "repeats = excluded.repeats";
// There is no test against the current time, so overdue reminders are included, and they come
// first because the earliest due time leads.
constexpr const char* kSelectPending =
    "SELECT id, text, due_at, created_at, done, repeats FROM reminder WHERE done = 0 ORDER BY due_at";

} // namespace

Result<void> ReminderStore::save(const ReminderRecord& reminder) {
    // The start-up check refuses any other rule, which would lock the user out of every record.
    if (reminder.repeats && !ReminderRecord::isRepeatRule(*reminder.repeats)) {
        // A reminder without a rule skips this check and is stored with a null `repeats`. An empty
        // string is not the same: it counts as a rule and is tested.
        return std::unexpected(StoreError(PersistenceError::invalidData("reminder repeat")));
    }
    return guarded(kSavedRecords, [&] {
        writer_.write([&](SQLite::Database& db) {
            SQLite::Statement upsert(db, kUpsertReminder);
            run(upsert, reminder.id, reminder.text, reminder.dueAt, reminder.createdAt, reminder.done,
                reminder.repeats);
        });
    });
}

Result<std::vector<ReminderRecord>> ReminderStore::pending() {
    return guarded(kSavedRecords, [&] {
        return writer_.read([](SQLite::Database& db) {
            std::vector<ReminderRecord> out;
            SQLite::Statement select(db, kSelectPending);
            while (select.executeStep()) {
                const detail::Row row(select);
                // The values fill `ReminderRecord` by position, so they must follow its member
                // order. The two dates have the same type, and swapping them would still compile.
                out.push_back(ReminderRecord{row.uuid("id", "reminder id"), row.text("text"),
                                             row.date("due_at"), row.date("created_at"), row.flag("done"),
                                             row.optionalText("repeats")});
            }
            return out;
        });
    });
}

} // namespace kobble::persistence
