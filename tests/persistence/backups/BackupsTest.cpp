/*
 * Checks the backup half of persistence against real files in temporary folders: how backups are
 * named, listed, pruned, checked, snapshotted and sealed with a password. Dates come from file
 * modification times, so the helpers set those by hand and the tests can tell an order by date
 * from an order by name. Tests that need a real database fill one, snapshot it and open the copy
 * again to compare households; the others get by with one-byte files. Several tests also look at
 * the whole folder, since a leftover companion or temporary file counts as a failure as much as a
 * wrong result does.
 */
#include "persistence/backups/Backups.hpp"

#include "persistence/fixtures/FilledDatabase.hpp"
#include "persistence/fixtures/Households.hpp"
#include "persistence/fixtures/TestDatabase.hpp"
#include "persistence/sealed/Sealed.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;
using testing::filesStartingWith;

// Leaves a one-byte file with a chosen modification time. The write has to come first, because
// writing afterwards would set the time to now.
void touch(const fs::path& path, std::int64_t secondsSince1970) {
    testing::writeBytes(path, "x");
    // Access time first, modification time second, as utimensat takes them.
    const timespec times[2] = {{secondsSince1970, 0}, {secondsSince1970, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Keeps the order it is given, so a comparison with its result also checks how the list was
// sorted.
std::vector<std::string> names(const std::vector<BackupFile>& files) {
    std::vector<std::string> out;
    for (const BackupFile& f : files) out.push_back(f.url.filename().string());
    return out;
}

// The permission bits alone: a regular file of mode 0100600 gives 0600. The struct starts zeroed,
// so a missing file gives 0 and fails an expectation of 0600.
mode_t modeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(BackupsTest, NamesFollowTheLocalDateWhateverTheLocale) {
    const core::Date morning{1740817800}; // 2025-03-01 08:30 UTC, 09:30 in Paris
    // The first flag adds the local time to the name and the second chooses the sealed file's
    // ending.
    EXPECT_EQ(Backups::name(morning, false, false, "Europe/Paris"), "zida-2025-03-01.sqlite");
    EXPECT_EQ(Backups::name(morning, true, true, "Europe/Paris"), "zida-2025-03-01-0930.kobblebak");
    // Eight hours behind UTC, 08:30 becomes 00:30 on the same day, and the leading zeros must
    // stay.
    EXPECT_EQ(Backups::name(morning, true, false, "America/Los_Angeles"), "zida-2025-03-01-0030.sqlite");
    // Midnight UTC on 1 March is 14:00 on 28 February in Honolulu, so a name made from the UTC
    // date would be a day late.
    EXPECT_EQ(Backups::name(core::Date{1740787200}, false, false, "Pacific/Honolulu"), "zida-2025-02-28.sqlite");
}

TEST(BackupsTest, ListingKeepsOurNamesNewestFirstAndPruningKeepsTheNewest) {
    testing::TempFolder folder;
    const std::string safety = "zida-before-restore-1740000000-" + core::Uuid::random().text() + ".sqlite";
    touch(folder.file("zida-2025-03-01.sqlite"), 1740800000);
    touch(folder.file("zida-2025-03-02.kobblebak"), 1740900000);
    touch(folder.file(safety.c_str()), 1740000000);
    // These are newer than every real backup here, so one let through by mistake would head the
    // list. They cover a foreign name, an ending in capitals, a temporary snapshot and another
    // prefix.
    for (const char* other : {"notes.txt", "zida-x.SQLITE", ".snapshot-1.sqlite", "pets-2025-03-03.sqlite"}) {
        touch(folder.file(other), 1741000000);
    }
    const auto listed = Backups::list(folder.path(), true);
    EXPECT_EQ(names(listed), (std::vector<std::string>{"zida-2025-03-02.kobblebak", "zida-2025-03-01.sqlite", safety}));
    EXPECT_TRUE(listed[0].encrypted);
    EXPECT_FALSE(listed[1].encrypted);
    // The flag is simply what the caller passed to the list, not something read from the file.
    EXPECT_TRUE(listed[0].inICloud);
    EXPECT_EQ(listed[1].date, core::Date{1740800000});
    EXPECT_EQ(listed[1].bytes, 1);
    // A folder that does not exist counts as one without backups, not as an error.
    EXPECT_TRUE(Backups::list(folder.file("missing"), false).empty());

    testing::TempFolder ten;
    // Names run against the dates: pruning goes by date alone.
    for (int i = 0; i < 10; ++i) touch(ten.file(("zida-2025-01-" + std::to_string(10 + i) + ".sqlite").c_str()), 1740000000 - i);
    // File 10 is the newest and file 19 the oldest. Keeping seven by date leaves 10 to 16, where
    // pruning by name would leave 13 to 19.
    Backups::prune(ten.path(), Backups::keep);
    auto left = names(Backups::list(ten.path(), false));
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left.size(), 7u);
    EXPECT_EQ(left.front(), "zida-2025-01-10.sqlite");
    EXPECT_EQ(left.back(), "zida-2025-01-16.sqlite");
    // With seven left there is nothing more to take, so a second pass must change nothing.
    Backups::prune(ten.path(), Backups::keep);
    EXPECT_EQ(Backups::list(ten.path(), false).size(), 7u);
}

// Everything in the folder, hidden files and companions included, which the backup list would pass
// over. Sorted because a directory is read in no fixed order.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
        out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// A backup is a database in WAL mode: opened read-only in place, it would get "-wal" and "-shm"
// files beside it that nothing removes. The folder's name holds what a URI would misread.
TEST(BackupsTest, CheckingOrRestoringABackupWritesNothingBesideIt) {
    testing::TempFolder home;
    // Put unescaped into a file URI, "?" would begin the query, "#" the fragment, and "%41" would
    // turn into "A", so the open would go to another path.
    const fs::path folder = home.path() / "Backups ?#%41 \xc3\xa9";
    fs::create_directories(folder);
    const fs::path backup = folder / "zida-2025-03-01.sqlite";
    // The source database lives in the parent folder, so its own companion files cannot show up in
    // the listing checked below.
    ASSERT_TRUE(testing::filledFile(home.file())->snapshots().write(backup).has_value());
    const auto bytes = testing::fileBytes(backup);

    EXPECT_TRUE(Backups::validateBackup(backup).has_value());
    ASSERT_TRUE(Backups::restore(backup, home.file("restored.sqlite")).has_value());
    EXPECT_EQ(testing::openFile(home.file("restored.sqlite"))->household().load().value(),
              testing::smallHousehold());
    // Comparing the full listing catches a companion of any name, and the bytes compared next
    // catch a write into the backup itself.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"zida-2025-03-01.sqlite"});
    EXPECT_EQ(testing::fileBytes(backup), bytes);
}

TEST(BackupsTest, PruningTakesTheFilesLeftBesideBackupsAndNothingElse) {
    testing::TempFolder folder;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "zida-2025-01-1" + std::to_string(i) + ".sqlite";
        touch(folder.file(name.c_str()), 1740000000 + i);
        for (const char* suffix : {"-wal", "-shm"})
            touch(folder.file((name + suffix).c_str()), 1740000000);
    }
    // Has a companion's ending but belongs to no backup name, so pruning must leave it.
    touch(folder.file("notes.sqlite-wal"), 1740000000);
    Backups::prune(folder.path(), Backups::keep);
    // Only backup 0, the oldest of eight, is over the limit of seven, yet the "-wal" and "-shm"
    // files of the seven kept ones go too. The vector is built in sorted order, as namesIn returns
    // it.
    std::vector<std::string> kept{"notes.sqlite-wal"};
    for (int i = 1; i < 8; ++i)
        kept.push_back("zida-2025-01-1" + std::to_string(i) + ".sqlite");
    EXPECT_EQ(namesIn(folder.path()), kept);
}

// A restore's safety copy is written before the program has the password; sealed afterwards it
// keeps its name's stem and its date, and the plain file goes with what is beside it.
TEST(BackupsTest, SafetyCopiesAreSealedInPlaceAndOtherBackupsLeftAsTheyAre) {
    testing::TempFolder folder;
    const std::string stem = "zida-before-restore-1740000000-" + core::Uuid::random().text();
    const fs::path safety = folder.file((stem + ".sqlite").c_str());
    // A real snapshot, so that the opened seal can be compared with the plain bytes further down.
    ASSERT_TRUE(testing::filledFile(folder.file())->snapshots().write(safety).has_value());
    touch(folder.file((stem + ".sqlite-wal").c_str()), 1740000000);
    const auto plain = testing::fileBytes(safety);
    // The snapshot was written just now; an old date shows that sealing carries the file's time
    // over instead of renewing it.
    const timespec times[2] = {{1740000000, 0}, {1740000000, 0}};
    ::utimensat(AT_FDCWD, safety.c_str(), times, 0);
    touch(folder.file("zida-2025-03-01.sqlite"), 1740800000);

    EXPECT_EQ(Backups::sealSafetyCopies(folder.path(), "short", Sealed::minimumRounds), 0u)
        << "a password the seal refuses leaves the copy plain";
    EXPECT_TRUE(fs::exists(safety));
    // The return value counts the copies sealed, so the same call again gives 0: the plain file it
    // would look for is gone.
    EXPECT_EQ(Backups::sealSafetyCopies(folder.path(), "a long password", Sealed::minimumRounds), 1u);
    EXPECT_EQ(Backups::sealSafetyCopies(folder.path(), "a long password", Sealed::minimumRounds), 0u);

    const fs::path sealed = folder.file((stem + ".kobblebak").c_str());
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"zida-2025-03-01.sqlite", stem + ".kobblebak", "zida.sqlite"}));
    EXPECT_EQ(modeOf(sealed), 0600u);
    EXPECT_EQ(Sealed::open(testing::fileBytes(sealed), "a long password").value(), plain);
    const auto listed = Backups::list(folder.path(), false);
    // The sealed copy and the ordinary backup. The database itself, zida.sqlite, is in the same
    // folder but is no backup.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1].url, sealed);
    EXPECT_EQ(listed[1].date, core::Date{1740000000});
    EXPECT_TRUE(listed[1].encrypted);
}

TEST(BackupsTest, SnapshotReplacesTheTargetWholeAndPrivately) {
    testing::TempFolder folder;
    auto db = testing::filledFile(folder.file());
    const fs::path target = folder.file("zida-2025-03-01.sqlite");
    // Something already at the target, and not a database, so passing the check below proves that
    // it was replaced and not added to.
    testing::writeBytes(target, "an older backup");
    ASSERT_TRUE(db->snapshots().write(target).has_value());
    EXPECT_EQ(modeOf(target), 0600u);
    // The snapshot is built under this prefix, and no such file may outlast the write.
    EXPECT_TRUE(filesStartingWith(folder.path(), ".snapshot-").empty());
    EXPECT_TRUE(Backups::validateBackup(target).has_value());
    auto copy = testing::openFile(target);
    EXPECT_EQ(copy->household().load().value(), testing::smallHousehold());

    // A target whose folder is missing fails and leaves nothing behind.
    EXPECT_FALSE(db->snapshots().write(folder.file("missing/zida.sqlite")).has_value());
    EXPECT_TRUE(filesStartingWith(folder.path(), ".snapshot-").empty());
}

TEST(BackupsTest, SealedSnapshotOpensWithThePasswordAndLeavesNoPlainCopy) {
    testing::TempFolder folder;
    auto db = testing::filledFile(folder.file());
    const fs::path target = folder.file("zida-2025-03-01.kobblebak");
    // Sealed with the least work `open` accepts, as the file is the same at every count: under the
    // sanitizers this test took 5.4 and 4.8 s at the backups' count, 0.7 and 0.8 at the least.
    ASSERT_TRUE(db->snapshots().writeSealed(target, "a long password", Sealed::minimumRounds).has_value());
    EXPECT_TRUE(Sealed::isSealedFile(target));
    EXPECT_EQ(modeOf(target), 0600u);
    // Refused after a good file is already at the target; the staging below still opens that file
    // with its first password.
    EXPECT_EQ(testing::errorOf(db->snapshots().writeSealed(target, "short")),
              StoreError(SealError::weakPassword));
    for (const char* prefix : {".sealing-", ".sealed-", ".snapshot-"}) {
        EXPECT_TRUE(filesStartingWith(folder.path(), prefix).empty()) << prefix;
    }

    EXPECT_EQ(testing::errorOf(Backups::stageUnlocked(target, "the wrong one", folder.path())),
              StoreError(SealError::wrongPassword));
    // A wrong password must not leave even a partly written staging file.
    EXPECT_TRUE(filesStartingWith(folder.path(), "restore-staging-").empty());
    const auto staged = Backups::stageUnlocked(target, "a long password", folder.path());
    ASSERT_TRUE(staged.has_value());
    EXPECT_EQ(modeOf(*staged), 0600u);
    EXPECT_EQ(testing::openFile(*staged)->household().load().value(), testing::smallHousehold());
    // Given a path that is not a staged copy, here the database itself, discarding does nothing.
    Backups::discardStaged(folder.file());
    EXPECT_TRUE(fs::exists(folder.file()));
    Backups::discardStaged(*staged);
    EXPECT_FALSE(fs::exists(*staged));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::persistence
