/*
 * Checks that a database's contents can be read back before they are used. readChecked reads the
 * household first and then walks the record tables, where the first bad row throws and becomes an
 * error result. validateContents adds a UTF-8 pass over the exported tables, while
 * loadCheckedHousehold runs readChecked alone and hands on the household it read.
 */
#include "persistence/database/AppDatabase.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Utf8.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Row.hpp"
#include "persistence/household/HouseholdReader.hpp"
#include "persistence/stores/StoreRows.hpp"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <cmath>
#include <string>

namespace kobble::persistence {
namespace {

using detail::Row;

constexpr const char* kEpisodes = "SELECT id, beats FROM episode";
constexpr const char* kReminders = "SELECT * FROM reminder";
constexpr const char* kHelperSettings = "SELECT * FROM helper_settings";
constexpr const char* kHelperHistory = "SELECT * FROM helper_history";
constexpr const char* kFriends = "SELECT * FROM friend";
constexpr const char* kValues = "SELECT * FROM kv";
constexpr const char* kAppUsage = "SELECT * FROM app_usage";
constexpr const char* kMoodTaps = "SELECT * FROM mood_tap";
constexpr const char* kNotes = "SELECT * FROM note_message";

// Throws rather than returns, so a check deep inside a row callback ends the whole walk at once.
[[noreturn]] void invalid(const char* reason) { throw PersistenceError::invalidData(reason); }

// Runs `check` on every row of `query`.
template <class Check>
void eachRow(SQLite::Database& db, const char* query, Check check) {
    SQLite::Statement select(db, query);
    while (select.executeStep()) check(Row(select));
}

// Many reads below drop their result: they are made for the exception a bad column raises. A
// column that is not read here is not checked here.
void checkRecordTables(SQLite::Database& db) {
    eachRow(db, kEpisodes, [](const Row& row) {
        // The id is stored twice, in its own column and inside the beats JSON, and the two must
        // agree. Both are compared as parsed ids, not as text.
        const auto episode = detail::orThrow(core::decodeText<episodes::Episode>(row.text("beats")));
        const auto id = core::Uuid::parse(row.text("id"));
        if (!id || *id != episode.id) invalid("episode id");
    });
    eachRow(db, kReminders, [](const Row& row) {
        row.uuid("id", "reminder id");
        row.text("text");
        row.date("due_at");
        row.date("created_at");
        row.flag("done");
        // A reminder without repeats, or with a null one, passes; a text must be one of the rules
        // isRepeatRule accepts.
        if (row.has("repeats")) {
            const auto repeats = row.optionalText("repeats");
            if (repeats && !ReminderRecord::isRepeatRule(*repeats)) invalid("reminder repeat");
        }
    });
    eachRow(db, kHelperSettings, [](const Row& row) {
        // helperSettingOf reads undecodable options as none, which would hide them from this
        // check, so the options are decoded again with a failure that throws.
        detail::helperSettingOf(row);
        detail::orThrow(core::decodeText<std::map<std::string, std::string>>(row.text("options")));
    });
    eachRow(db, kHelperHistory, [](const Row& row) { detail::helperHistoryOf(row); });
    eachRow(db, kFriends, [](const Row& row) { detail::friendOf(row); });
    eachRow(db, kValues, [](const Row& row) {
        row.text("key");
        row.text("value");
    });
    eachRow(db, kAppUsage, [](const Row& row) {
        row.text("day");
        row.text("bundle_id");
        const double seconds = row.real("seconds");
        // The same range UsageStore accepts for an addition: finite, and zero or more.
        if (!std::isfinite(seconds) || seconds < 0) invalid("app usage");
    });
    eachRow(db, kMoodTaps, [](const Row& row) {
        row.text("day");
        row.date("at");
        // The text must name a known enum value; an unknown one is refused instead of being mapped
        // to a default.
        if (!core::enumFromId<brain::TodayChip>(row.text("chip"))) invalid("mood tap");
    });
    eachRow(db, kNotes, [](const Row& row) {
        row.uuid("id", "note id");
        row.text("friend_id");
        row.text("body");
        row.date("at");
        row.flag("mine");
        if (!core::enumFromId<NoteState>(row.text("state"))) invalid("note state");
    });
}

// Every text value of the exported tables is UTF-8, read by a reader or not (a coat's found date
// is never read back), so that whatever passed the gate also exports.
void requireUtf8Text(SQLite::Database& db) {
    for (const std::string_view table : HouseholdExchange::exportTables) {
        SQLite::Statement select(db, "SELECT * FROM " + std::string(table));
        while (select.executeStep()) {
            for (int i = 0; i < select.getColumnCount(); ++i) {
                const SQLite::Column column = select.getColumn(i);
                // SQLite types each value, not just each column, so the type is asked row by row;
                // numbers, blobs and nulls are passed over.
                if (column.getType() == SQLITE_TEXT && !core::isUtf8(column.getString()))
                    invalid("text that is not UTF-8");
            }
        }
    }
}

// The household, read and put through the checks of validateContents.
[[nodiscard]] Result<std::optional<brain::Household>> readChecked(SQLite::Database& db, bool requireHousehold) {
    auto household = HouseholdSave::read(db);
    if (!household) return household;
    // Without a household the check ends here, before the record tables: an invalid backup when
    // one is required, otherwise a success holding nothing.
    if (!*household) {
        if (requireHousehold) return std::unexpected(StoreError(PersistenceError::invalidBackup()));
        return household;
    }
    // A required household must also have a zida that is not empty; when none is required, an
    // empty one passes.
    if (requireHousehold && (*household)->zida.empty()) {
        return std::unexpected(StoreError(PersistenceError::invalidBackup()));
    }
    try {
        checkRecordTables(db);
    } catch (const PersistenceError& e) {
        return std::unexpected(StoreError(e));
    } catch (...) {
        // Other exceptions, such as SQLite's own when a statement fails on a missing table, become
        // one general error, so the table checks throw nothing to the caller.
        return std::unexpected(StoreError(PersistenceError::invalidData("saved records")));
    }
    return household;
}

} // namespace

// Only what comes in is held to UTF-8: a live database that took such bytes before still opens.
Result<void> AppDatabase::validateContents(SQLite::Database& db, bool requireHousehold) {
    auto checked = readChecked(db, requireHousehold);
    if (!checked) return std::unexpected(std::move(checked.error()));
    // Runs last, after the records have been read. invalid throws here too, and guarded turns that
    // into the result.
    return detail::guarded(detail::kSavedRecords, [&] { requireUtf8Text(db); });
}

Result<std::optional<brain::Household>> AppDatabase::loadCheckedHousehold() {
    auto checked = detail::guarded(detail::kSavedRecords, [&] {
        // Passing false lets a database without a household load as an empty optional instead of
        // an invalid backup.
        return writer_->read([](SQLite::Database& db) { return readChecked(db, false); });
    });
    if (!checked) return std::unexpected(std::move(checked.error()));
    return *std::move(checked);
}

} // namespace kobble::persistence
