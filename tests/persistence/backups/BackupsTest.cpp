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

void touch(const fs::path& path, std::int64_t secondsSince1970) {
    testing::writeBytes(path, "x");
    const timespec times[2] = {{secondsSince1970, 0}, {secondsSince1970, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::vector<std::string> names(const std::vector<BackupFile>& files) {
    std::vector<std::string> out;
    for (const BackupFile& f : files) out.push_back(f.url.filename().string());
    return out;
}

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(BackupsTest, NamesFollowTheLocalDateWhateverTheLocale) {
    const core::Date morning{1740817800}; // 2025-03-01 08:30 UTC, 09:30 in Paris
    EXPECT_EQ(Backups::name(morning, false, false, "Europe/Paris"), "zida-2025-03-01.sqlite");
    EXPECT_EQ(Backups::name(morning, true, true, "Europe/Paris"), "zida-2025-03-01-0930.kobblebak");
    EXPECT_EQ(Backups::name(morning, true, false, "America/Los_Angeles"), "zida-2025-03-01-0030.sqlite");
    EXPECT_EQ(Backups::name(core::Date{1740787200}, false, false, "Pacific/Honolulu"), "zida-2025-02-28.sqlite");
}

TEST(BackupsTest, ListingKeepsOurNamesNewestFirstAndPruningKeepsTheNewest) {
    testing::TempFolder folder;
    const std::string safety = "zida-before-restore-1740000000-" + core::Uuid::random().text() + ".sqlite";
    touch(folder.file("zida-2025-03-01.sqlite"), 1740800000);
    touch(folder.file("zida-2025-03-02.kobblebak"), 1740900000);
    touch(folder.file(safety.c_str()), 1740000000);
    for (const char* other : {"notes.txt", "zida-x.SQLITE", ".snapshot-1.sqlite", "pets-2025-03-03.sqlite"}) {
        touch(folder.file(other), 1741000000);
    }
    const auto listed = Backups::list(folder.path(), true);
    EXPECT_EQ(names(listed), (std::vector<std::string>{"zida-2025-03-02.kobblebak", "zida-2025-03-01.sqlite", safety}));
    EXPECT_TRUE(listed[0].encrypted);
    EXPECT_FALSE(listed[1].encrypted);
    EXPECT_TRUE(listed[0].inICloud);
    EXPECT_EQ(listed[1].date, core::Date{1740800000});
    EXPECT_EQ(listed[1].bytes, 1);
    EXPECT_TRUE(Backups::list(folder.file("missing"), false).empty());

    testing::TempFolder ten;
    // Names run against the dates: pruning goes by date alone.
    for (int i = 0; i < 10; ++i) touch(ten.file(("zida-2025-01-" + std::to_string(10 + i) + ".sqlite").c_str()), 1740000000 - i);
    Backups::prune(ten.path(), Backups::keep);
    auto left = names(Backups::list(ten.path(), false));
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left.size(), 7u);
    EXPECT_EQ(left.front(), "zida-2025-01-10.sqlite");
    EXPECT_EQ(left.back(), "zida-2025-01-16.sqlite");
    Backups::prune(ten.path(), Backups::keep);
    EXPECT_EQ(Backups::list(ten.path(), false).size(), 7u);
}

TEST(BackupsTest, SnapshotReplacesTheTargetWholeAndPrivately) {
    testing::TempFolder folder;
    auto db = testing::filledFile(folder.file());
    const fs::path target = folder.file("zida-2025-03-01.sqlite");
    testing::writeBytes(target, "an older backup");
    ASSERT_TRUE(db->snapshot(target).has_value());
    EXPECT_EQ(modeOf(target), 0600u);
    EXPECT_TRUE(filesStartingWith(folder.path(), ".snapshot-").empty());
    EXPECT_TRUE(Backups::validateBackup(target).has_value());
    auto copy = testing::openFile(target);
    EXPECT_EQ(copy->loadHousehold().value(), testing::smallHousehold());

    // A target whose folder is missing fails and leaves nothing behind.
    EXPECT_FALSE(db->snapshot(folder.file("missing/zida.sqlite")).has_value());
    EXPECT_TRUE(filesStartingWith(folder.path(), ".snapshot-").empty());
}

TEST(BackupsTest, SealedSnapshotOpensWithThePasswordAndLeavesNoPlainCopy) {
    testing::TempFolder folder;
    auto db = testing::filledFile(folder.file());
    const fs::path target = folder.file("zida-2025-03-01.kobblebak");
    // Sealed with the least work `open` accepts, as the file is the same at every count: under the
    // sanitizers this test took 5.4 and 4.8 s at the backups' count, 0.7 and 0.8 at the least.
    ASSERT_TRUE(db->sealedSnapshot(target, "a long password", Sealed::minimumRounds).has_value());
    EXPECT_TRUE(Sealed::isSealedFile(target));
    EXPECT_EQ(modeOf(target), 0600u);
    EXPECT_EQ(testing::errorOf(db->sealedSnapshot(target, "short")), StoreError(SealError::weakPassword));
    for (const char* prefix : {".sealing-", ".sealed-", ".snapshot-"}) {
        EXPECT_TRUE(filesStartingWith(folder.path(), prefix).empty()) << prefix;
    }

    EXPECT_EQ(testing::errorOf(Backups::stageUnlocked(target, "the wrong one", folder.path())),
              StoreError(SealError::wrongPassword));
    EXPECT_TRUE(filesStartingWith(folder.path(), "restore-staging-").empty());
    const auto staged = Backups::stageUnlocked(target, "a long password", folder.path());
    ASSERT_TRUE(staged.has_value());
    EXPECT_EQ(modeOf(*staged), 0600u);
    EXPECT_EQ(testing::openFile(*staged)->loadHousehold().value(), testing::smallHousehold());
    Backups::discardStaged(folder.file());
    EXPECT_TRUE(fs::exists(folder.file()));
    Backups::discardStaged(*staged);
    EXPECT_FALSE(fs::exists(*staged));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::persistence
