#include "persistence/database/DatabaseWriter.hpp"

#include "persistence/fixtures/TestDatabase.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

// The page cache a connection holds, in bytes.
int cacheUsed(SQLite::Database& db) {
    int used = 0, highest = 0;
    sqlite3_db_status(db.getHandle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}

// A file of some 4 MB read whole by the writer and by a reader: neither keeps more than its
// bound of pages, whatever it reached.
TEST(DatabaseWriter, AFilesConnectionsKeepABoundedPageCache) {
    testing::TempFolder folder;
    const auto db = DatabaseWriter::openFile(folder.file());
    db->write([](SQLite::Database& c) {
        c.exec("CREATE TABLE rows (id INTEGER PRIMARY KEY, body BLOB)");
        c.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
               "INSERT INTO rows SELECT i, randomblob(2000) FROM n");
    });
    const auto readAll = [](SQLite::Database& c) {
        SQLite::Statement sum(c, "SELECT sum(length(body)) FROM rows");
        EXPECT_TRUE(sum.executeStep());
        EXPECT_EQ(sum.getColumn(0).getInt64(), 2000 * 2000);
        return cacheUsed(c);
    };
    // 256 KiB of pages, and the cache's own bookkeeping beside them.
    const int bound = 320 << 10;
    EXPECT_LE(db->write(readAll), bound) << "the writer";
    EXPECT_LE(db->read(readAll), bound) << "a reader";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::persistence
