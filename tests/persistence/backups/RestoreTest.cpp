/*
 * Replaces a live database from a backup or an exported document and checks both what ends up live
 * and what is kept of the old one. A readable old database becomes a safety copy in the Backups
 * folder, a damaged one is kept there under another prefix, and an empty one is not kept. Refused
 * sources must leave the live file byte for byte as it was, with no temporary files beside it. The
 * later tests go through a marker file in the application's folder, which opening the default
 * database acts on before it hands the database over.
 */
#include "persistence/backups/Backups.hpp"

#include "persistence/fixtures/FaultyRestore.hpp"
#include "persistence/fixtures/FilledDatabase.hpp"
#include "persistence/fixtures/Households.hpp"
#include "persistence/fixtures/TestDatabase.hpp"
#include "persistence/sealed/Sealed.hpp"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <utility>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::filesStartingWith;

// The one error expected for every unusable backup file, whatever is wrong with it.
const StoreError kInvalidBackup = PersistenceError::invalidBackup();

// A live database holding the small household, and a backup holding the sample household.
struct RestoreFixture {
    // Declared first because the two paths below are built from it as the members are initialized
    // in order.
    testing::TempFolder folder;
    fs::path live = folder.file("zida.sqlite");
    // Beside the live database and not in its Backups folder, so it is never counted among the
    // safety copies.
    fs::path backup = folder.file("zida-2025-03-01.sqlite");

    RestoreFixture() {
        // The returned handle is dropped at once, so the fixture holds no connection to the live
        // file when a test replaces it.
        testing::filledFile(live);
        auto other = testing::openFile(backup);
        testing::fill(*other, testing::sampleHousehold());
    }

    // Opens the file afresh each time, so it sees what is on disk. The first value() unwraps the
    // load's result, the second the household, which may be absent.
    brain::Household liveHousehold() { return testing::openFile(live)->household().load().value().value(); }
    // Goes through the backup list, so it holds only what a user could choose to restore. Empty
    // while the Backups folder does not exist.
    std::vector<std::string> safetyCopies() {
        std::vector<std::string> out;
        for (const BackupFile& file : Backups::list(folder.path() / "Backups", false)) {
            out.push_back(file.url.filename().string());
        }
        return out;
    }
    // Matches by file name prefix because the backup list leaves these out. A copied "-wal" file
    // counts as an entry of its own.
    std::vector<std::string> damagedCopies() {
        return filesStartingWith(folder.path() / "Backups", Backups::damagedCopyPrefix);
    }
    // Temporary files of a restore or an import, looked for in the live database's folder. Tests
    // expect none after success and after failure alike.
    std::vector<std::string> leftovers() {
        auto out = filesStartingWith(folder.path(), ".restore-");
        for (auto& name : filesStartingWith(folder.path(), ".import-")) out.push_back(name);
        return out;
    }
};

TEST(RestoreTest, RestoreSwapsInTheBackupAndKeepsASafetyCopy) {
    RestoreFixture f;
    ASSERT_TRUE(Backups::restore(f.backup, f.live).has_value());
    EXPECT_EQ(f.liveHousehold(), testing::sampleHousehold());
    // Asserted, not just expected, because the next line takes the first element.
    ASSERT_EQ(f.safetyCopies().size(), 1u);
    auto safety = testing::openFile(f.folder.path() / "Backups" / f.safetyCopies()[0]);
    EXPECT_EQ(safety->household().load().value(), testing::smallHousehold());
    EXPECT_TRUE(f.leftovers().empty());
    // A log left from the replaced database would lie beside a file it does not belong to, where
    // SQLite looks for that file's own log.
    EXPECT_FALSE(fs::exists(f.live.string() + "-wal"));
}

TEST(RestoreTest, FailedFinalRenameBringsTheCompanionsBack) {
    RestoreFixture f;
    const auto before = fileBytes(f.live);
    testing::FaultyRestore faults;
    // Stand-ins for companions a crash left beside the database.
    faults.writtenBeforeReplace = {{f.live.string() + "-wal", "wal"}, {f.live.string() + "-shm", "shm"}};
    // Makes only the last step fail, when the safety copy has already been made.
    faults.finalRenameFails = StoreError(std::make_error_code(std::errc::io_error));
    // The injected error has to come back as it is, not turned into an invalid backup.
    EXPECT_EQ(testing::errorOf(Backups::restore(f.backup, f.live, &faults)), StoreError(std::make_error_code(std::errc::io_error)));
    EXPECT_EQ(fileBytes(f.live), before);
    EXPECT_EQ(fileBytes(f.live.string() + "-wal"), (std::vector<std::uint8_t>{'w', 'a', 'l'}));
    EXPECT_EQ(fileBytes(f.live.string() + "-shm"), (std::vector<std::uint8_t>{'s', 'h', 'm'}));
    // The safety copy made before the failure stays, even though nothing was replaced.
    EXPECT_EQ(f.safetyCopies().size(), 1u);
    EXPECT_TRUE(f.leftovers().empty());
}

TEST(RestoreTest, FaultBeforeTheSafetyCopyTouchesNothing) {
    RestoreFixture f;
    const auto before = fileBytes(f.live);
    testing::FaultyRestore faults;
    // Fails one step earlier than the test above: without a copy of the old database the restore
    // must not go on, so here the Backups folder lists nothing.
    faults.safetyCopyFails = StoreError(std::make_error_code(std::errc::no_space_on_device));
    EXPECT_FALSE(Backups::restore(f.backup, f.live, &faults).has_value());
    EXPECT_EQ(fileBytes(f.live), before);
    EXPECT_TRUE(f.safetyCopies().empty());
    EXPECT_TRUE(f.leftovers().empty());
}

TEST(RestoreTest, SameFileOrMissingSourceIsRefused) {
    RestoreFixture f;
    const auto before = fileBytes(f.live);
    EXPECT_EQ(testing::errorOf(Backups::restore(f.live, f.live)), kInvalidBackup);
    // The same file spelled another way; comparing the two paths as text would miss it.
    EXPECT_EQ(testing::errorOf(Backups::restore(f.folder.path() / "." / "zida.sqlite", f.live)), kInvalidBackup);
    EXPECT_EQ(testing::errorOf(Backups::restore(f.folder.file("missing.sqlite"), f.live)), kInvalidBackup);
    EXPECT_EQ(fileBytes(f.live), before);
    // The refusal comes before any preparation, so not even the folder for safety copies is made.
    EXPECT_FALSE(fs::exists(f.folder.path() / "Backups"));
}

// Kept beside the backups but not listed among them: chosen, it could only be refused.
TEST(RestoreTest, DamagedLiveDatabaseIsCopiedByteForByte) {
    RestoreFixture f;
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(8192, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    testing::writeBytes(f.live, noise);
    // Goes along with the damaged file, since the log may hold changes that never reached the
    // database.
    testing::writeBytes(f.live.string() + "-wal", "old wal");
    ASSERT_TRUE(Backups::restore(f.backup, f.live).has_value());
    EXPECT_EQ(f.liveHousehold(), testing::sampleHousehold());
    EXPECT_TRUE(f.safetyCopies().empty());
    auto damaged = f.damagedCopies();
    // Puts the database copy before its log, as a name sorts ahead of the same name with "-wal"
    // added. The next lines rely on damaged[0] being the database.
    std::sort(damaged.begin(), damaged.end());
    ASSERT_EQ(damaged.size(), 2u) << "the file and its log";
    const fs::path copy = f.folder.path() / "Backups" / damaged[0];
    EXPECT_EQ(fileBytes(copy), std::vector<std::uint8_t>(noise.begin(), noise.end()));
    EXPECT_EQ(fileBytes(copy.string() + "-wal"), (std::vector<std::uint8_t>{'o', 'l', 'd', ' ', 'w', 'a', 'l'}));
}

// A database that opens but whose household fails its check is what sends the program into
// storage recovery; its copy would not restore either.
TEST(RestoreTest, ALiveDatabaseThatFailsItsCheckIsKeptOutOfTheList) {
    RestoreFixture f;
    // The file stays a sound SQLite database with the right tables; only the text in this one
    // column is wrong, so a check of the file's structure would not notice.
    testing::exec(*testing::openFile(f.live), "UPDATE household SET state = 'not a household'");
    ASSERT_TRUE(Backups::restore(f.backup, f.live).has_value());
    EXPECT_EQ(f.liveHousehold(), testing::sampleHousehold());
    EXPECT_TRUE(f.safetyCopies().empty());
    ASSERT_EQ(f.damagedCopies().size(), 1u);
    // The copy can still be opened with SQL and holds the bad text unchanged, so nothing was
    // repaired or dropped on the way.
    EXPECT_EQ(testing::textOf(*testing::openFile(f.folder.path() / "Backups" / f.damagedCopies()[0]),
                              "SELECT state FROM household"),
              "not a household");
    EXPECT_TRUE(f.leftovers().empty());
}

TEST(RestoreTest, SafetyCopyUnlessEveryTableIsEmpty) {
    RestoreFixture f;
    fs::remove(f.live);
    // Opening a missing file creates it with its tables and no rows. It is closed again before the
    // restore replaces it.
    auto empty = testing::openFile(f.live);
    empty.reset();
    ASSERT_TRUE(Backups::restore(f.backup, f.live).has_value());
    // With no rows to lose, neither a safety copy nor a damaged copy is kept, so the Backups
    // folder does not fill with empty files.
    EXPECT_TRUE(f.safetyCopies().empty());
    EXPECT_TRUE(f.damagedCopies().empty());
}

// No household, no pets, no reminders: still the user's friends, listed with the backups and
// brought back by restoring their copy.
TEST(RestoreTest, TheSafetyCopyOfADatabaseHoldingOnlyFriendsRestores) {
    RestoreFixture f;
    fs::remove(f.live);
    // The only row in the database, in a table apart from household and pet. A check for emptiness
    // that looked at those two alone would throw it away.
    const FriendRecord mira{"friend-1", "Mira", "{}", core::Date{1709000000}, false};
    ASSERT_TRUE(testing::openFile(f.live)->friends().save(mira).has_value());
    ASSERT_TRUE(Backups::restore(f.backup, f.live).has_value());
    EXPECT_TRUE(f.damagedCopies().empty());
    ASSERT_EQ(f.safetyCopies().size(), 1u);
    const fs::path copy = f.folder.path() / "Backups" / f.safetyCopies()[0];
    EXPECT_TRUE(Backups::validateBackup(copy).has_value());

    // By now the live file holds the sample household. Restoring the copy has to remove that
    // household as well as bring the friend back.
    ASSERT_TRUE(Backups::restore(copy, f.live).has_value());
    auto restored = testing::openFile(f.live);
    // No household is a valid state here: the load succeeds and holds nothing.
    EXPECT_EQ(restored->household().load().value(), std::nullopt);
    EXPECT_EQ(restored->friends().all().value(), std::vector<FriendRecord>{mira});
}

// Each outside file is refused with invalidBackup and the live database stays as it was.
// The first byte of the page holding the root of `name`'s b-tree, and the page size.
std::pair<std::size_t, std::size_t> rootPage(const fs::path& path, const std::string& name) {
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    const auto pageSize = static_cast<std::size_t>(db.execAndGet("PRAGMA page_size").getInt64());
    const auto root = static_cast<std::size_t>(
        db.execAndGet("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'").getInt64());
    // SQLite numbers pages from 1, so with pages of 4096 bytes a root on page 3 starts at byte
    // 8192.
    return {(root - 1) * pageSize, pageSize};
}

TEST(RestoreTest, HostileAndDamagedBackupsAreRefusedAndAGoodOneStillRestores) {
    RestoreFixture f;
    const auto before = fileBytes(f.live);
    // Starts from a copy of the good backup, so each case differs from it by its one statement.
    // Each needs a file name of its own, as copy_file fails when the target exists.
    const auto withSql = [&](const char* name, const char* sql) {
        const fs::path path = f.folder.file(name);
        fs::copy_file(f.backup, path);
        // The connection is a temporary that closes at the end of this statement, so the change is
        // complete before the file is checked.
        SQLite::Database(path, SQLite::OPEN_READWRITE).exec(sql);
        return path;
    };
    std::string backupBytes;
    {
        const auto bytes = fileBytes(f.backup);
        backupBytes.assign(bytes.begin(), bytes.end());
    }
    // A copy of the backup with bytes of one b-tree page changed in place, as a disk would.
    const auto withPageBytes = [&](const char* name, const std::string& tree, bool header) {
        // Measured on the untouched backup; the copy has the same bytes and so the same page
        // layout.
        const auto [start, size] = rootPage(f.backup, tree);
        std::string bytes = backupBytes;
        if (header) {
            // Bytes 3 and 4 of a b-tree page's header hold its cell count, high byte first, so
            // this claims 65535 cells, more than the page can hold. The offset counts from the
            // page's start, which is right for every page but the first, where the file header
            // comes before it.
            bytes[start + 3] = '\xff'; // the page's cell count
            bytes[start + 4] = '\xff';
        } else {
            // SQLite fills a page's cells from its end backwards. Flipping one bit leaves the page
            // well formed, so the damage shows only when the index is compared with its table.
            bytes[start + size - 1] ^= 0x01; // the last byte of the first cell's key
        }
        testing::writeBytes(f.folder.file(name), bytes);
        return f.folder.file(name);
    };
    // The header is intact and names more pages than the file still has.
    testing::writeBytes(f.folder.file("truncated.sqlite"), backupBytes.substr(0, backupBytes.size() / 2));
    testing::writeBytes(f.folder.file("noise.sqlite"), std::string(4096, '\x5a'));
    // Has every table but no rows. It is well built, yet refused, because restoring it would
    // replace the user's data with nothing.
    testing::openFile(f.folder.file("empty.sqlite")).reset();
    // All the files are built here, before the loop checks the first. They cover foreign schema
    // objects, unreadable files, missing rows, columns or indexes that differ under a familiar
    // name, text that is not UTF-8, and damaged pages.
    const fs::path cases[] = {
        withSql("trigger.sqlite", "CREATE TRIGGER t AFTER INSERT ON kv BEGIN DELETE FROM pet; END"),
        withSql("view.sqlite", "CREATE VIEW v AS SELECT * FROM pet"),
        withSql("table.sqlite", "CREATE TABLE extra (x)"),
        withSql("index.sqlite", "CREATE INDEX extra ON pet (name)"),
        f.folder.file("truncated.sqlite"),
        f.folder.file("noise.sqlite"),
        f.folder.file("empty.sqlite"),
        withSql("pets-without-household.sqlite", "DELETE FROM household"),
        // Each would pass a check by name only, then fail every launch or every save.
        withSql("kv-column.sqlite", "ALTER TABLE kv RENAME COLUMN value TO content"),
        withSql("household-column.sqlite", "ALTER TABLE household RENAME COLUMN state TO data"),
        withSql("pet-column.sqlite", "ALTER TABLE pet RENAME COLUMN position TO place"),
        withSql("memory-column.sqlite", "ALTER TABLE memory RENAME COLUMN salience TO weight"),
        withSql("relationship-column.sqlite", "ALTER TABLE relationship RENAME COLUMN affinity TO liking"),
        withSql("unique-index.sqlite", "DROP INDEX memory_on_owner; CREATE UNIQUE INDEX memory_on_owner ON memory (id)"),
        withSql("expression-index.sqlite",
                "DROP INDEX memory_on_owner; CREATE INDEX memory_on_owner ON memory (day * 9223372036854775807)"),
        withSql("coat-not-utf8.sqlite", "UPDATE collection SET coat_id = CAST(x'6361742EFF' AS TEXT) WHERE rowid = 1"),
        // A column no reader reads back: it would restore, load and save, then fail to export.
        withSql("found-at-not-utf8.sqlite",
                "UPDATE collection SET found_at = CAST(x'323032B62D31322D3138' AS TEXT) WHERE rowid = 1"),
        withPageBytes("index-byte.sqlite", "sqlite_autoindex_kv_1", false),
        withPageBytes("kv-page.sqlite", "kv", true),
    };
    for (const fs::path& path : cases) {
        // Checked through both calls, since a restore must refuse the file by itself even when
        // nobody validated it beforehand.
        EXPECT_EQ(testing::errorOf(Backups::validateBackup(path)), kInvalidBackup) << path.filename();
        EXPECT_EQ(testing::errorOf(Backups::restore(path, f.live)), kInvalidBackup) << path.filename();
    }
    // Compared once after all the cases: a single refused restore that touched the live file would
    // show here.
    EXPECT_EQ(fileBytes(f.live), before);
    EXPECT_TRUE(f.safetyCopies().empty());
    EXPECT_TRUE(f.leftovers().empty());

    // The refusals must not leave anything behind that stops a good restore into the same place.
    ASSERT_TRUE(Backups::restore(f.backup, f.live).has_value());
    auto restored = testing::openFile(f.live);
    brain::Household household = restored->household().load().value().value();
    EXPECT_EQ(household, testing::sampleHousehold());
    household.collection.insert("owl.dusk");
    // Loading proves only that the tables can be read; saving with one more collected item proves
    // that the restored database also takes writes.
    EXPECT_TRUE(restored->household().save(household, brain::Rep::fair).has_value());
}

TEST(RestoreTest, HostileExportsAreRefused) {
    RestoreFixture f;
    const auto before = fileBytes(f.live);
    std::string huge = testing::openFile(f.backup)->exchange().exportJSON().value();
    // Adds 200 MiB of spaces after the first character. Blank space there means nothing in JSON,
    // so the document keeps its content and only its size can get it refused.
    huge.insert(1, 200u << 20, ' ');
    // The brackets balance, so this is well-formed JSON nested over 10,000 deep. A parser that
    // calls itself for each level could run out of stack on it, where the import must return an
    // error.
    const std::string deep = "{\"app\":\"Kobble\",\"format\":1,\"household\":[" + std::string(10000, '[') +
                             std::string(10000, ']') + "]}";
    // Size has an error of its own, apart from the one for text that is not an export.
    EXPECT_EQ(testing::errorOf(Backups::importHousehold(huge, f.live)), StoreError(std::make_error_code(std::errc::file_too_large)));
    EXPECT_EQ(testing::errorOf(Backups::importHousehold(deep, f.live)), StoreError(ImportError::notAnExport));
    EXPECT_EQ(testing::errorOf(Backups::importHousehold("not json", f.live)), StoreError(ImportError::notAnExport));
    EXPECT_EQ(fileBytes(f.live), before);
    EXPECT_TRUE(f.leftovers().empty());
}

TEST(RestoreTest, ImportReplacesTheDatabaseWithASafetyCopy) {
    RestoreFixture f;
    // Exported from the backup, so this also checks the round trip: the imported household must
    // equal the one the backup was filled with.
    const std::string document = testing::openFile(f.backup)->exchange().exportJSON().value();
    ASSERT_TRUE(Backups::importHousehold(document, f.live).has_value());
    EXPECT_EQ(f.liveHousehold(), testing::sampleHousehold());
    EXPECT_EQ(f.safetyCopies().size(), 1u);
    EXPECT_TRUE(f.leftovers().empty());
}

// The application's folder follows XDG_DATA_HOME, pointed at a temporary folder for the test.
class PendingRestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_DATA_HOME");
        // Copied into a string before the variable is set, because setenv may invalidate the
        // pointer getenv returned. Null stays apart from an empty value, so that TearDown can tell
        // them apart.
        saved_ = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
        // Has to be asked after the variable is set; earlier it would name the real user's folder,
        // and the tests would write there.
        app_ = Backups::appFolder().value();
        live_ = app_ / "zida.sqlite";
        testing::filledFile(live_);
        backup_ = app_ / "zida-2025-03-01.sqlite";
        testing::fill(*testing::openFile(backup_), testing::sampleHousehold());
    }
    void TearDown() override {
        // A variable that was not set before is removed again, not left behind as an empty one.
        if (saved_) {
            ::setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }

    // Google Test builds a new fixture object for each test, so every test starts with its own
    // folder and without a marker.
    testing::TempFolder home_;
    std::optional<std::string> saved_;
    fs::path app_, live_, backup_;
};

TEST_F(PendingRestoreTest, OpenDefaultAppliesAMarkerEndingInALineEnd) {
    // Written by hand, as a request through the API would not show whether the line end is taken
    // off the path before use.
    testing::writeBytes(app_ / Backups::markerName, backup_.string() + "\n");
    EXPECT_TRUE(Backups::hasPendingRestore());
    auto db = AppDatabase::openDefault();
    ASSERT_TRUE(db.has_value()) << db.error().describe();
    // The sample household comes from the backup; the live file was filled with the small one, so
    // this shows that the restore ran before the open.
    EXPECT_EQ((*db)->household().load().value(), testing::sampleHousehold());
    EXPECT_FALSE(Backups::hasPendingRestore());
    // An ordinary backup outlives its own restore, unlike a staged copy.
    EXPECT_TRUE(fs::exists(backup_));
}

TEST_F(PendingRestoreTest, FailedRestoreOpensNothingAndKeepsTheMarker) {
    // A request only records the path and accepts one that does not exist. The failure comes when
    // the database is opened.
    ASSERT_TRUE(Backups::requestRestore(app_ / "missing.sqlite").has_value());
    EXPECT_EQ(testing::errorOf(AppDatabase::openDefault()), kInvalidBackup);
    // The marker stays, so the failure is not passed over in silence at the next open; it takes a
    // cancel to clear it.
    EXPECT_TRUE(Backups::hasPendingRestore());
    EXPECT_EQ(testing::openFile(live_)->household().load().value(), testing::smallHousehold());
    ASSERT_TRUE(Backups::cancelPendingRestore().has_value());
    EXPECT_FALSE(Backups::hasPendingRestore());
}

TEST_F(PendingRestoreTest, CancellingRemovesOnlyAStagedCopy) {
    // First with an ordinary backup: cancelling takes the marker away and leaves the file the user
    // chose.
    ASSERT_TRUE(Backups::requestRestore(backup_).has_value());
    ASSERT_TRUE(Backups::cancelPendingRestore().has_value());
    EXPECT_TRUE(fs::exists(backup_));

    // The least work `open` accepts, as in the sealed snapshot's own test: 6.7 and 7.4 s under the
    // sanitizers at the backups' count, 1.2 and 1.3 at the least.
    ASSERT_TRUE(testing::openFile(backup_)
                    ->snapshots()
                    .writeSealed(app_ / "zida.kobblebak", "a long password", Sealed::minimumRounds)
                    .has_value());
    // Without a folder argument the unlocked copy goes into the application's folder, as the next
    // line checks.
    const auto staged = Backups::stageUnlocked(app_ / "zida.kobblebak", "a long password").value();
    EXPECT_EQ(staged.parent_path(), app_);
    ASSERT_TRUE(Backups::requestRestore(staged).has_value());
    ASSERT_TRUE(Backups::cancelPendingRestore().has_value());
    // This copy existed only for the restore and holds the sealed backup's content in plain form,
    // so cancelling removes it along with the marker.
    EXPECT_FALSE(fs::exists(staged));
    EXPECT_FALSE(Backups::hasPendingRestore());

    // Applied, a staged copy goes with its marker.
    const auto again = Backups::stageUnlocked(app_ / "zida.kobblebak", "a long password").value();
    ASSERT_TRUE(Backups::requestRestore(again).has_value());
    ASSERT_TRUE(AppDatabase::openDefault().has_value());
    EXPECT_FALSE(fs::exists(again));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::persistence
