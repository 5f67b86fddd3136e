#include "service/store/SqliteStore.hpp"

#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::store;

// The system's file layer with the flushes of write-ahead logs counted: the files are the system
// layer's own, only their flush goes through here first.
struct CountedLogFlushes {
    inline static sqlite3_vfs* system = nullptr;
    inline static sqlite3_io_methods logMethods{};
    inline static int (*systemSync)(sqlite3_file*, int) = nullptr;
    inline static std::atomic<int> flushes = 0;
    sqlite3_vfs vfs{};

    CountedLogFlushes() {
        system = sqlite3_vfs_find(nullptr);
        vfs = *system;
        vfs.zName = "counted-log-flushes";
        vfs.xOpen = open;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~CountedLogFlushes() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(system, 1);
    }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        const int opened = system->xOpen(system, name, file, flags, outFlags);
        if (opened != SQLITE_OK || file->pMethods == nullptr || (flags & SQLITE_OPEN_WAL) == 0) return opened;
        if (systemSync == nullptr) {
            logMethods = *file->pMethods;
            systemSync = logMethods.xSync;
            logMethods.xSync = [](sqlite3_file* log, int syncFlags) {
                ++flushes;
                return systemSync(log, syncFlags);
            };
        }
        file->pMethods = &logMethods;
        return opened;
    }
};

// A write the service answered for is on the disk, not only in the system's cache: a power cut
// after the answer loses nothing.
TEST(StoreDurability, EveryWriteFlushesTheLogBeforeItReturns) {
    CountedLogFlushes counted;
    QTemporaryDir temp;
    auto store = SqliteStore::open(temp.path().toStdString()).value();
    constexpr int kWrites = 20;
    const int before = CountedLogFlushes::flushes;
    for (int i = 0; i < kWrites; ++i) {
        const std::string id = "h" + std::to_string(i);
        ASSERT_TRUE(
            store->registerHousehold({.id = id, .publicKey = id, .displayName = id, .summary = "{}"}));
    }
    EXPECT_GE(CountedLogFlushes::flushes - before, kWrites);
}

} // namespace KOBBLE_TEST_UNIT
