/*
 * Runs the household database against real files in temporary folders, plus a few in-memory
 * databases, and checks what opening does to them. Most tests prepare a file through a raw SQLite
 * connection or plain byte writes, close it, and then open it through AppDatabase, so the state at
 * open is known exactly. Tests of refused files compare the bytes before and after, since a
 * refusal must leave the file as it found it. Tests of upgrades build a file that holds just the
 * first migration and let the open bring it up to date. The last tests cover the date text that
 * rows store and the wording of errors.
 */
#include "persistence/database/AppDatabase.hpp"

#include "persistence/database/DateText.hpp"
#include "persistence/database/Migrations.hpp"
#include "persistence/fixtures/TestDatabase.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

using testing::countRows;
using testing::exec;
using testing::textOf;

// Tables that must exist and be empty in a new file. applied_migration is left out because a new
// file already has one row there for each migration.
constexpr const char* kTables[] = {"household", "pet",    "relationship", "memory",   "episode",    "event_progress",
                                   "collection", "helper_settings", "helper_history", "app_usage", "reminder",
                                   "friend",    "bookmark", "kv",        "mood_tap", "note_message", "delivery_send"};

// The inner SELECT sorts before group_concat joins, so the result doesn't depend on creation
// order. Names starting with sqlite_ are skipped because SQLite makes those itself, for instance
// the automatic index behind a text primary key. The type is spliced into the SQL, so pass plain
// literals such as "table" or "index".
std::string schemaNames(AppDatabase& db, const char* type) {
    return textOf(db, std::string("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type = '") +
                          type + "' AND name NOT LIKE 'sqlite_%' ORDER BY name)");
}

TEST(AppDatabaseTest, NewFileHasEveryTableIndexAndMigration) {
    testing::TempFolder folder;
    auto db = testing::openFile(folder.file());
    EXPECT_EQ(schemaNames(*db, "table"),
              "app_usage,applied_migration,bookmark,collection,delivery_send,episode,event_progress,friend,helper_history,"
              "helper_settings,household,kv,memory,mood_tap,note_message,pet,relationship,reminder");
    EXPECT_EQ(schemaNames(*db, "index"), "helper_history_on_at,memory_on_owner,note_message_friend");
    // There is no ORDER BY, but these ids sort in the order they are applied, so a walk by row or
    // by primary key gives the same text. An id starting with v10 would break that, as it sorts
    // before v2.
    EXPECT_EQ(textOf(*db, "SELECT group_concat(id, ',') FROM applied_migration"),
              "v1,v2-reminder-repeats,v3-mood-tap,v4-note-message,v5-delivery-send,v6-delivery-not-sent,v7-friend-fingerprint");
    // WAL mode is recorded in the file, while synchronous and foreign_keys belong to a connection
    // and have to be set again at every open.
    EXPECT_EQ(textOf(*db, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(textOf(*db, "PRAGMA synchronous"), "1"); // NORMAL
    EXPECT_EQ(textOf(*db, "PRAGMA foreign_keys"), "1");
    for (const char* table : kTables) EXPECT_EQ(countRows(*db, table), 0) << table;
}

TEST(AppDatabaseTest, FirstSchemaFileGainsTheLaterMigrationsAndKeepsItsRows) {
    testing::TempFolder folder;
    {
        // The inner scope closes this raw connection before AppDatabase opens the same file.
        SQLite::Database old(folder.file(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec("CREATE TABLE applied_migration (id TEXT NOT NULL PRIMARY KEY)");
        // The old schema is taken from the live migration list, so migrations()[0] has to remain
        // the one recorded as 'v1' just below.
        for (const char* statement : migrations()[0].statements) old.exec(statement);
        old.exec("INSERT INTO applied_migration VALUES ('v1')");
        // The row gives no value for repeats, which must read back as nullopt once the later
        // migrations have run.
        old.exec("INSERT INTO reminder (id, text, due_at, created_at, done) VALUES "
                 "('0F8FAD5B-D9CB-469F-A165-70867728950E', 'water the fern', '2024-03-09 10:00:00.000', "
                 "'2024-03-08 09:00:00.000', 0)");
        old.exec("INSERT INTO kv VALUES ('settings', '{}')");
        old.exec("INSERT INTO friend (id, display_name, summary, added_at, blocked) VALUES "
                 "('h-Ada1', 'Ada', '{}', '2024-03-08 09:00:00.000', 0)");
    }
    auto db = testing::openFile(folder.file());
    // v1 was there already, and the open added the six after it.
    EXPECT_EQ(textOf(*db, "SELECT count(*) FROM applied_migration"), "7");
    EXPECT_EQ(textOf(*db, "SELECT group_concat(name, ',') FROM sqlite_master WHERE name IN "
                          "('mood_tap', 'note_message', 'note_message_friend')"),
              "mood_tap,note_message,note_message_friend");
    auto pending = db->reminders().pending().value();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].text, "water the fern");
    EXPECT_EQ(pending[0].repeats, std::nullopt);
    EXPECT_EQ(db->values().get("settings").value(), "{}");
    const auto friends = db->friends().all().value();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].displayName, "Ada");
    EXPECT_EQ(friends[0].fingerprint, "") << "no key was known for it";

    // A current file runs nothing again: a second open changes no row.
    db.reset();
    auto again = testing::openFile(folder.file());
    EXPECT_EQ(textOf(*again, "SELECT count(*) FROM applied_migration"), "7");
    EXPECT_EQ(countRows(*again, "reminder"), 1);
}

// v2 succeeds and v3 meets a table of its own name. That v2 stays recorded shows that a failure
// doesn't undo the migrations finished before it.
TEST(AppDatabaseTest, FailingMigrationStopsTheOpenAndKeepsTheOnesBefore) {
    testing::TempFolder folder;
    {
        SQLite::Database old(folder.file(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec("CREATE TABLE applied_migration (id TEXT NOT NULL PRIMARY KEY)");
        for (const char* statement : migrations()[0].statements) old.exec(statement);
        old.exec("INSERT INTO applied_migration VALUES ('v1')");
        old.exec("CREATE TABLE mood_tap (day TEXT)"); // in the way of v3
    }
    auto failed = AppDatabase::open(folder.file());
    ASSERT_FALSE(failed.has_value());
    ASSERT_NE(failed.error().database(), nullptr);

    // A raw read-only connection looks at the file, since another AppDatabase open would try the
    // migrations again.
    SQLite::Database check(folder.file(), SQLite::OPEN_READONLY);
    SQLite::Statement applied(check, "SELECT group_concat(id, ',') FROM applied_migration");
    applied.executeStep();
    EXPECT_EQ(applied.getColumn(0).getString(), "v1,v2-reminder-repeats");
}

// The file must have some content, as SQLite takes an empty one for a new database. isCorrupt
// answers true here as well as for damaged pages inside a real database.
TEST(AppDatabaseTest, FileThatIsNoDatabaseFailsToOpen) {
    testing::TempFolder folder;
    {
        std::FILE* f = std::fopen(folder.file().c_str(), "wb");
        std::fputs("this is not a database, just some words that go on long enough to fill a header page", f);
        std::fclose(f);
    }
    auto db = AppDatabase::open(folder.file());
    ASSERT_FALSE(db.has_value());
    ASSERT_NE(db.error().database(), nullptr);
    EXPECT_TRUE(db.error().database()->isCorrupt());
}

// Reads the whole file unaltered, whitespace included. A file that can't be opened gives an empty
// string, so equal results prove something only when the file is known to exist.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A closed household file with a few memories, its log folded in, as a run leaves it.
void writeClosedHousehold(const std::filesystem::path& file) {
    auto db = testing::openFile(file);
    // Spreads the rows over five owners, ten each: i = 7 gives 'm7' and 'owner2'.
    for (int i = 0; i < 50; ++i) {
        exec(*db, "INSERT INTO memory (id, owner, day, at, kind, actors, template, params, salience, is_grudge, "
                  "resolved) VALUES ('m" + std::to_string(i) + "', 'owner" + std::to_string(i % 5) +
                      "', 1, '2024-01-01 00:00:00.000', 'k', '[]', 't', '{}', 0.5, 0, 0)");
    }
    exec(*db, "INSERT INTO bookmark VALUES ('b', 'downloads', x'0102')");
    // Moves all logged pages into the main file and cuts the log to nothing. Later edits of the
    // file's bytes would otherwise be hidden by newer copies of those pages in the log.
    exec(*db, "PRAGMA wal_checkpoint(TRUNCATE)");
}

// The first page of a table or index garbled in the file, where no read at open goes.
void garbleRootPage(const std::filesystem::path& file, const std::string& name) {
    int page = 0;
    int pageSize = 0;
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
        page = db.execAndGet("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'").getInt();
        pageSize = db.execAndGet("PRAGMA page_size").getInt();
    }
    // Opening for both reading and writing keeps the existing content; writing alone would
    // truncate the file.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // SQLite numbers pages from 1, so page 5 with 4096-byte pages starts at byte 16384.
    out.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
    // The first byte of a table or index page tells its kind, and 0x5a is none of the valid kinds.
    const std::string garbage(static_cast<std::size_t>(pageSize), '\x5a');
    out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

// Damage that neither opening nor the household's reads meet is found by the check at open, the
// file left as it was for the copy the program keeps aside; and it is found in a database that
// was sound when it opened.
TEST(AppDatabaseTest, DamagedPagesAreFoundAtOpenAndLaterWithoutWritingToTheFile) {
    // One index and one table, so the check has to cover both sorts of page.
    for (const std::string damaged : {"memory_on_owner", "bookmark"}) {
        testing::TempFolder folder;
        writeClosedHousehold(folder.file());
        garbleRootPage(folder.file(), damaged);
        const std::string before = bytesOf(folder.file());

        // Both functions run on the same file in turn, so a write by either shows in the
        // comparison after the loop. The list deduces one pointer type, which requires the two
        // signatures to stay identical.
        for (auto open : {&AppDatabase::open, &AppDatabase::openHousehold}) {
            auto db = open(folder.file());
            ASSERT_FALSE(db.has_value()) << damaged;
            ASSERT_NE(db.error().database(), nullptr) << db.error().describe();
            EXPECT_TRUE(db.error().database()->isCorrupt()) << db.error().describe();
        }
        // Compared inside EXPECT_TRUE so that a failure doesn't print the whole database.
        EXPECT_TRUE(bytesOf(folder.file()) == before) << damaged << ": the file was written";
    }

    testing::TempFolder folder;
    writeClosedHousehold(folder.file());
    auto db = testing::openFile(folder.file());
    // A passing check first ties the later failure to the damage done in between.
    EXPECT_EQ(testing::errorOf(db->checkPages()), std::nullopt);
    // The bytes change beneath the open connection, without SQLite being told.
    garbleRootPage(folder.file(), "memory_on_owner");
    const auto found = db->checkPages();
    ASSERT_FALSE(found.has_value());
    ASSERT_NE(found.error().database(), nullptr) << found.error().describe();
    EXPECT_TRUE(found.error().database()->isCorrupt());
}

// A refused file whose log still holds writes (a run that ended without closing it) is left with
// both as they were: the refusal's close folds no log into the file the copy is made of.
TEST(AppDatabaseTest, ARefusedFileIsLeftWithItsLogUnfolded) {
    // Each case pairs a label with a step that turns a good file into one that must be refused.
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
        {"damaged", [](const std::filesystem::path& file) { garbleRootPage(file, "memory_on_owner"); }},
        {"newer", [](const std::filesystem::path& file) {
             SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
             db.exec("INSERT INTO applied_migration VALUES ('v99-from-a-later-kobble')");
         }},
    };
    for (const auto& [name, refusable] : cases) {
        testing::TempFolder folder;
        writeClosedHousehold(folder.file());
        refusable(folder.file());
        {
            SQLite::Database writes(folder.file().string(), SQLite::OPEN_READWRITE);
            sqlite3_db_config(writes.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            writes.exec("PRAGMA wal_autocheckpoint = 0");
            // kv doesn't share the garbled index's page, so the insert works in the damaged file
            // too.
            writes.exec("INSERT INTO kv VALUES ('unfolded', '{}')");
        }
        const std::string log = folder.file().string() + "-wal";
        // Without a log that holds something, the comparisons below would pass and prove nothing.
        ASSERT_GT(std::filesystem::file_size(log), 0u) << name;
        const std::string before = bytesOf(folder.file());
        const std::string logBefore = bytesOf(log);
        for (auto open : {&AppDatabase::open, &AppDatabase::openHousehold}) EXPECT_FALSE(open(folder.file()).has_value()) << name;
        EXPECT_TRUE(bytesOf(folder.file()) == before) << name << ": the log was folded into the refused file";
        EXPECT_TRUE(bytesOf(log) == logBefore) << name;
    }
}

// An empty household file is not taken for a new household; other files of ours may start empty.
TEST(AppDatabaseTest, AnEmptyHouseholdFileIsRefusedAndLeftEmpty) {
    testing::TempFolder folder;
    { std::ofstream create(folder.file()); }
    auto db = AppDatabase::openHousehold(folder.file());
    ASSERT_FALSE(db.has_value());
    EXPECT_EQ(db.error(), StoreError(PersistenceError::emptyFile()));
    EXPECT_EQ(std::filesystem::file_size(folder.file()), 0u);
    // Has to come last: this open puts the schema into the file, which is then no longer empty.
    EXPECT_TRUE(AppDatabase::open(folder.file()).has_value()) << "a new file made empty for an import";
}

// A file a newer Kobble migrated is refused by every opening, before a byte of it changes.
TEST(AppDatabaseTest, AFileOfANewerKobbleIsRefusedUntouched) {
    testing::TempFolder folder;
    {
        auto db = testing::openFile(folder.file());
        exec(*db, "INSERT INTO applied_migration VALUES ('v99-from-a-later-kobble')");
        // Puts the extra row into the main file, so the bytes saved below include it.
        exec(*db, "PRAGMA wal_checkpoint(TRUNCATE)");
    }
    const std::string before = bytesOf(folder.file());
    for (auto open : {&AppDatabase::open, &AppDatabase::openHousehold}) {
        auto db = open(folder.file());
        ASSERT_FALSE(db.has_value());
        EXPECT_EQ(db.error(), StoreError(PersistenceError::newerVersion()));
    }
    EXPECT_TRUE(bytesOf(folder.file()) == before) << "the file was written";
    // The refusal also comes before the copy that precedes an update.
    EXPECT_FALSE(std::filesystem::exists(folder.file().string() + std::string(AppDatabase::beforeUpdateSuffix)));
}

// Before an update's migrations change the household file, the file as it was is kept beside it,
// in place of the copy from the update before; a file with nothing to migrate changes no copy.
TEST(AppDatabaseTest, TheHouseholdFileIsCopiedBeforeItsMigrationsRun) {
    testing::TempFolder folder;
    const std::filesystem::path copy = folder.file().string() + std::string(AppDatabase::beforeUpdateSuffix);
    {
        // This text is no database, so reading the copy further down works only if it was
        // replaced.
        std::ofstream stale(copy);
        stale << "the copy from the update before";
    }
    {
        SQLite::Database old(folder.file(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec("CREATE TABLE applied_migration (id TEXT NOT NULL PRIMARY KEY)");
        for (const char* statement : migrations()[0].statements) old.exec(statement);
        old.exec("INSERT INTO applied_migration VALUES ('v1')");
        old.exec("INSERT INTO kv VALUES ('settings', '{\"old\": true}')");
    }
    auto db = AppDatabase::openHousehold(folder.file());
    ASSERT_TRUE(db.has_value()) << db.error().describe();
    EXPECT_EQ(textOf(**db, "SELECT count(*) FROM applied_migration"), "7");
    {
        // Only v1 is recorded in the copy, which shows it was taken before v2 ran.
        SQLite::Database kept(copy.string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(kept.execAndGet("SELECT group_concat(id) FROM applied_migration").getString(), "v1");
        EXPECT_EQ(kept.execAndGet("SELECT value FROM kv WHERE key = 'settings'").getString(), "{\"old\": true}");
    }
    const std::string kept = bytesOf(copy);
    // Closes the household first, so the second open starts from a file nobody holds.
    db->reset();
    ASSERT_TRUE(AppDatabase::openHousehold(folder.file()).has_value());
    EXPECT_TRUE(bytesOf(copy) == kept) << "nothing was migrated the second time";
}

TEST(AppDatabaseTest, InMemoryDatabasesAreSeparateAndHaveTheSchema) {
    auto first = testing::openMemory();
    auto second = testing::openMemory();
    // set takes the value first and the key second.
    ASSERT_TRUE(first->values().set("one", "k").has_value());
    EXPECT_EQ(second->values().get("k").value(), std::nullopt);
    EXPECT_EQ(first->values().get("k").value(), "one");
    EXPECT_EQ(textOf(*second, "SELECT count(*) FROM applied_migration"), "7");
    testing::TempFolder folder;
    auto file = testing::openFile(folder.file());
    for (const char* type : {"table", "index"}) EXPECT_EQ(schemaNames(*second, type), schemaNames(*file, type));
    EXPECT_EQ(textOf(*second, "PRAGMA foreign_keys"), "1");
    // Each starts as a copy of the same few pages and grows past them.
    const std::string large(4 << 20, 'x');
    // 4 << 20 is 4194304 bytes, far beyond the starting pages.
    ASSERT_TRUE(second->values().set(large, "large").has_value());
    EXPECT_EQ(second->values().get("large").value(), large);
    // A database opened after that growth still starts without the large value, so the shared
    // starting pages were not changed.
    EXPECT_EQ(testing::openMemory()->values().get("large").value(), std::nullopt);
}

// Each insert leaves out the column that is read back afterwards. No friend 'f' exists, yet the
// note goes in with foreign keys on, so friend_id is not tied to the friend table.
TEST(AppDatabaseTest, ColumnDefaults) {
    auto db = testing::openMemory();
    exec(*db, "INSERT INTO episode (id, number, created, title, beats) VALUES ('x', 1, '2024-01-01 00:00:00.000', 't', '{}')");
    exec(*db, "INSERT INTO note_message (id, friend_id, mine, body, at, state) VALUES "
              "('n', 'f', 0, 'b', '2024-01-01 00:00:00.000', 'sent')");
    exec(*db, "INSERT INTO household (id, created, day, chaos, rep, state) VALUES "
              "('h', '2024-01-01 00:00:00.000', 1, 'normal', 'fair', '{}')");
    EXPECT_EQ(textOf(*db, "SELECT shared FROM episode"), "0");
    EXPECT_EQ(textOf(*db, "SELECT read FROM note_message"), "1");
    EXPECT_EQ(textOf(*db, "SELECT settings FROM household"), "{}");
}

TEST(AppDatabaseTest, DefaultLocationIsAPrivateFolderUnderTheDataHome) {
    testing::TempFolder folder;
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv. Later, previous only tells
    // whether the variable was set at all.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", (folder.path() / "data").c_str(), 1);
    auto url = AppDatabase::defaultURL();
    // Restored before the assertions, since a failing ASSERT leaves the test at once and would
    // pass the changed variable on to later tests.
    if (previous) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");

    ASSERT_TRUE(url.has_value()) << url.error().describe();
    EXPECT_EQ(*url, folder.path() / "data" / "Kobble" / "zida.sqlite");
    struct stat info {};
    ASSERT_EQ(::stat(url->parent_path().c_str(), &info), 0);
    // The mask drops the file type bits; 0700 gives access to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700);
}

TEST(AppDatabaseTest, DatesAreUtcTextWithMillisecondsRoundedToTheNearest) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Rounding happens on whole milliseconds and may carry: 1710143999.9996 is 07:59:59.9996 and
    // becomes 08:00:00.000. Times before 1970 count down to the earlier second, so -0.25 is second
    // -1 plus 750 ms.
    const Case cases[] = {
        {0, "1970-01-01 00:00:00.000"},
        {1.5, "1970-01-01 00:00:01.500"},
        {1710142215.25, "2024-03-11 07:30:15.250"},  // 09:30:15.250 two hours east of UTC
        {1710142215.2494, "2024-03-11 07:30:15.249"},
        {1710142215.2496, "2024-03-11 07:30:15.250"},
        {1710143999.9996, "2024-03-11 08:00:00.000"}, // rounding carries into the next second
        {-0.25, "1969-12-31 23:59:59.750"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatDateText(core::Date{c.seconds}), c.text) << c.seconds;
        // Half a millisecond is the most that rounding can lose; 15.2494 stored as 15.249 loses
        // 0.0004.
        EXPECT_NEAR(parseDateText(c.text)->secondsSince1970, c.seconds, 0.0005) << c.text;
    }
    // Exact equality works because .25 has an exact binary form. The next line shows that the
    // fraction may be left out.
    EXPECT_EQ(parseDateText("2024-03-11 07:30:15.250")->secondsSince1970, 1710142215.25);
    EXPECT_EQ(parseDateText("2024-03-11 07:30:15")->secondsSince1970, 1710142215.0);
    EXPECT_EQ(formatDateText(core::Date{std::nan("")}), std::nullopt);
    EXPECT_EQ(formatDateText(core::Date{1e300}), std::nullopt);
    // The last millisecond that four year digits can hold. At .9996 the rounding would carry into
    // the next second, so there is no text for it.
    EXPECT_EQ(formatDateText(core::Date{253402300799.999}), "9999-12-31 23:59:59.999");
    EXPECT_EQ(formatDateText(core::Date{253402300799.9996}), std::nullopt) << "would round into the year 10000";
    // Covers a day missing from the calendar, a T separator, hour 24, a point with no digits and a
    // trailing letter. Each gives nullopt.
    for (const char* bad : {"", "2024-02-30 00:00:00.000", "2024-03-11T07:30:15.250", "2024-03-11 24:00:00",
                            "2024-03-11 07:30:15.", "yesterday", "2024-03-11 07:30:15.25x"}) {
        EXPECT_EQ(parseDateText(bad), std::nullopt) << bad;
    }
}

// The detail passed to invalidData counts for equality but stays out of the description, so the
// user reads the same sentence for a bad pet id and a bad saved record.
TEST(PersistenceErrorTest, EqualityAndDescriptions) {
    EXPECT_NE(PersistenceError::invalidData("pet id"), PersistenceError::invalidData("memory id"));
    EXPECT_EQ(PersistenceError::invalidBackup(), PersistenceError::invalidBackup());
    EXPECT_EQ(PersistenceError::invalidData("pet id").description(),
              PersistenceError::invalidData("saved records").description());
    EXPECT_EQ(PersistenceError::invalidData("pet id").description(),
              "Your saved household could not be read. Restore a backup or import a household.");
    EXPECT_EQ(PersistenceError::invalidBackup().description(),
              "That backup does not contain a readable Kobble household. Nothing was replaced.");
    EXPECT_EQ(PersistenceError::restoreFailed().description(),
              "The household could not be restored. Your previous data was preserved.");
}

} // namespace
} // namespace kobble::persistence
