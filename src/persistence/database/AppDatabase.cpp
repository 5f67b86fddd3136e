#include "persistence/database/AppDatabase.hpp"

#include "core/AppFolders.hpp"
#include "persistence/database/DatabaseWriter.hpp"
#include "persistence/database/Failure.hpp"
#include "persistence/database/Migrations.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <array>
#include <span>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace kobble::persistence {

Result<std::filesystem::path> AppDatabase::defaultURL() {
    auto folder = core::appDataFolder();
    if (!folder) return std::unexpected(StoreError(folder.error()));
    return *folder / fileName;
}

namespace {

constexpr const char* kQuickCheck = "PRAGMA quick_check(1)";
constexpr const char* kNoAutomaticCheckpoints = "PRAGMA wal_autocheckpoint = 0";

// A damaged page read by no query at start (an index's, say) otherwise shows only as every later
// save failing.
void requireSoundPages(SQLite::Database& db) {
    SQLite::Statement check(db, kQuickCheck);
    const std::string first = check.executeStep() ? check.getColumn(0).getString() : std::string("no answer");
    if (first != "ok") {
        throw detail::StoreFailure{DatabaseError{SQLITE_CORRUPT, SQLITE_CORRUPT, "quick check: " + first}};
    }
}

void checkpointAtClose(SQLite::Database& db, bool on) {
    sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

} // namespace

Result<std::unique_ptr<DatabaseWriter>> AppDatabase::openSound(const std::filesystem::path& path) {
    return detail::guarded(detail::kSavedRecords, [&] {
        auto writer = DatabaseWriter::openFile(path);
        writer->exclusive([](SQLite::Database& db) {
            // A file refused (damaged, or a newer Kobble's) closes as it was, for the copy kept
            // aside: no checkpoint at the close folds its log into it. make() lifts this.
            checkpointAtClose(db, false);
            requireSoundPages(db);
        });
        return writer;
    });
}

Result<std::shared_ptr<AppDatabase>> AppDatabase::open(const std::filesystem::path& path) {
    auto writer = openSound(path);
    if (!writer) return std::unexpected(std::move(writer.error()));
    return make(*std::move(writer));
}

std::optional<std::filesystem::path> AppDatabase::file() const { return writer_->path(); }

void AppDatabase::leaveFileAsItIs() {
    writer_->exclusive([](SQLite::Database& db) {
        checkpointAtClose(db, false);
        db.exec(kNoAutomaticCheckpoints);
    });
}

Result<void> AppDatabase::checkPages() {
    return detail::guarded(detail::kSavedRecords, [&] {
        const auto& file = writer_->path();
        if (!file) return writer_->read(requireSoundPages);
        // A connection of its own: the pooled ones may keep pages read before the damage.
        SQLite::Database fresh(*file, SQLite::OPEN_READONLY);
        requireSoundPages(fresh);
    });
}

namespace {

// The current schema migrated once into memory, as its pages: a new database in memory starts as
// a copy of them rather than running every migration again.
std::span<const unsigned char> migratedPages() {
    static const std::vector<unsigned char> pages = [] {
        auto writer = DatabaseWriter::openMemory();
        writer->exclusive(migrate);
        return writer->image();
    }();
    return pages;
}

} // namespace

Result<std::shared_ptr<AppDatabase>> AppDatabase::inMemory() {
    auto writer =
        detail::guarded(detail::kSavedRecords, [] { return DatabaseWriter::openMemory(migratedPages()); });
    if (!writer) return std::unexpected(std::move(writer.error()));
    return make(*std::move(writer));
}

Result<std::shared_ptr<AppDatabase>> AppDatabase::make(std::unique_ptr<DatabaseWriter> writer) {
    auto migrated = detail::guarded(detail::kSavedRecords, [&] {
        writer->exclusive([](SQLite::Database& db) {
            migrate(db);
            checkpointAtClose(db, true);
        });
    });
    if (!migrated) return std::unexpected(std::move(migrated.error()));
    return std::shared_ptr<AppDatabase>(new AppDatabase(std::move(writer)));
}

AppDatabase::AppDatabase(std::unique_ptr<DatabaseWriter> writer)
    : writer_(std::move(writer)),
      // SQLite opens a file it may not write read-only without a word.
      readOnly_(writer_->exclusive([](SQLite::Database& db) { return sqlite3_db_readonly(db.getHandle(), "main") == 1; })) {}

AppDatabase::~AppDatabase() = default;

namespace {

constexpr std::array<const char*, 17> kEraseTables{
    "DELETE FROM household",      "DELETE FROM pet",
    "DELETE FROM relationship",   "DELETE FROM memory",
    "DELETE FROM episode",        "DELETE FROM event_progress",
    "DELETE FROM collection",     "DELETE FROM helper_settings",
    "DELETE FROM helper_history", "DELETE FROM app_usage",
    "DELETE FROM mood_tap",       "DELETE FROM reminder",
    "DELETE FROM friend",         "DELETE FROM note_message",
    "DELETE FROM bookmark",       "DELETE FROM kv",
    "DELETE FROM delivery_send",
};

} // namespace

Result<void> AppDatabase::eraseEverything() {
    return detail::guarded(detail::kSavedRecords, [&] {
        writer_->write([&](SQLite::Database& db) {
            for (const char* statement : kEraseTables)
                db.exec(statement);
            household_.startNewGeneration();
        });
    });
}

} // namespace kobble::persistence
