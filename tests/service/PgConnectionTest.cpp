/*
 * Checks the PostgreSQL connection and the transaction runner against databases made fresh by the
 * fixture. PgConnection::open gives a connection or a store error, and exec gives rows or an error
 * that carries the server's state code. inTransaction stands on these: it runs a callback, runs it
 * again after a conflict, and keeps its writes only on commit. Cells are read by row and column,
 * both counted from zero.
 */
#include "service/store/postgres/PgConnection.hpp"

#include "service/fixtures/TestPostgres.hpp"
#include "service/store/postgres/PgTransaction.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::store;
using namespace kobble::service::store::pg;
using kobble::service::test::freshPostgresDatabase;

constexpr const char* kMakeTable = "CREATE TABLE t (id INTEGER PRIMARY KEY, word TEXT)";
constexpr const char* kInsert = "INSERT INTO t (id, word) VALUES ($1, $2)";
constexpr const char* kCount = "SELECT COUNT(*) FROM t";
// to_regclass gives NULL for a name it does not find instead of raising an error, so the statement
// yields a boolean either way.
constexpr const char* kTableExists = "SELECT to_regclass('t') IS NOT NULL";
// Fails as a transaction the server turned back for a conflict does.
constexpr const char* kConflict = "DO $$ BEGIN RAISE EXCEPTION 'conflict' USING ERRCODE = '40001'; END $$";

PgConnection connected(const std::string& conninfo) {
    auto connection = PgConnection::open(conninfo);
    // Turns a failed open into an exception, so a test can use the connection directly and still
    // fails with the server's message.
    if (!connection) throw std::runtime_error(connection.error().message);
    return std::move(*connection);
}

std::int64_t count(PgConnection& connection) {
    return connection.exec(kCount).value().integer(0, 0);
}

TEST(TestPostgres, HandsEachTestAnEmptyDatabaseOfItsOwn) {
    const std::string first = freshPostgresDatabase();
    const std::string second = freshPostgresDatabase();
    ASSERT_NE(first, second);
    EXPECT_TRUE(first.starts_with("postgresql:///")) << first;
    PgConnection one = connected(first);
    PgConnection other = connected(second);
    // The table is looked for before and after it is made, and then in the second database, where
    // it must still be missing.
    EXPECT_FALSE(one.exec(kTableExists).value().boolean(0, 0));
    ASSERT_TRUE(one.exec(kMakeTable));
    EXPECT_TRUE(one.exec(kTableExists).value().boolean(0, 0));
    EXPECT_FALSE(other.exec(kTableExists).value().boolean(0, 0));
}

TEST(PgConnection, ValuesTravelApartFromTheStatement) {
    PgConnection connection = connected(freshPostgresDatabase());
    ASSERT_TRUE(connection.exec(kMakeTable));
    // Pasted into the statement, this text would end the string and drop the table. Sent as $2 it
    // is stored as it stands, and the SELECT below still finds the table.
    const std::string hostile = "x'); DROP TABLE t; --";
    ASSERT_TRUE(connection.exec(kInsert, 1, hostile));
    // An empty optional travels as SQL NULL, which isNull tells apart from an empty text.
    ASSERT_TRUE(connection.exec(kInsert, 2, std::optional<std::string>()));
    const PgResult rows = connection.exec("SELECT word FROM t ORDER BY id").value();
    ASSERT_EQ(rows.rows(), 2);
    EXPECT_EQ(rows.text(0, 0), hostile);
    EXPECT_TRUE(rows.isNull(1, 0));
    // There is no WHERE, so both rows are counted, the one holding NULL included.
    EXPECT_EQ(connection.exec("UPDATE t SET word = $1", "y").value().affected(), 2);
}

TEST(PgConnection, AnswersTheServersRefusalWithItsState) {
    PgConnection connection = connected(freshPostgresDatabase());
    ASSERT_TRUE(connection.exec(kMakeTable));
    ASSERT_TRUE(connection.exec(kInsert, 1, "a"));
    const auto again = connection.exec(kInsert, 1, "secret word");
    ASSERT_FALSE(again);
    // 23505 is PostgreSQL's code for a unique violation, here the primary key with id 1 twice. The
    // same insert would fail again, so it does not count as retryable.
    EXPECT_EQ(again.error().sqlState, "23505");
    EXPECT_EQ(again.error().error.kind, StoreError::Kind::unavailable);
    EXPECT_FALSE(again.error().retryable());
    // The server's detail line would quote the row; only its first line is kept.
    EXPECT_EQ(again.error().error.message.find("secret"), std::string::npos) << again.error().error.message;
}

TEST(PgConnection, NeverRepeatsThePasswordOfAnAddressItCannotUse) {
    // These fail without a working server: a folder that does not exist, an unknown option, a
    // broken percent escape, an unclosed bracket and a port that is no number. libpq may quote
    // part of a malformed address in its message, so the text is searched for the password.
    const char* addresses[] = {
        "postgresql://someone:hunter2@/kobble?host=/nonexistent/folder",
        "postgresql://someone:hunter2@/kobble?nosuchoption=1",
        "postgresql://someone:hunter2%zz@/kobble",
        "postgresql://someone:hunter2@[::1/kobble",
        "host=/nonexistent/folder password=hunter2 port=99x",
    };
    for (const char* address : addresses) {
        const auto connection = PgConnection::open(address);
        ASSERT_FALSE(connection) << address;
        EXPECT_EQ(connection.error().kind, StoreError::Kind::unavailable);
        EXPECT_EQ(connection.error().message.find("hunter2"), std::string::npos)
            << connection.error().message;
    }
}

// Each attempt writes a row first: only the one that commits leaves it.
TEST(PgTransaction, RunsAgainAfterAConflictAndKeepsOnlyTheRunThatCommitted) {
    struct Case {
        const char* name;
        int conflicts;
        const char* failure;
        int attempts;
        bool committed;
    };
    // 1000 conflicts stand for a failure at every attempt, as the runner gives up long before.
    // With two conflicts, attempts 1 and 2 fail and attempt 3 skips the failing statement and
    // commits.
    const Case cases[] = {
        {"no conflict", 0, kConflict, 1, true},
        {"two conflicts", 2, kConflict, 3, true},
        {"conflicts every time", 1000, kConflict, kTransactionAttempts, false},
        {"another error", 1000, "SELECT 1/0", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PgConnection connection = connected(freshPostgresDatabase());
        ASSERT_TRUE(connection.exec(kMakeTable));
        int attempts = 0;
        const Result<int> outcome =
            inTransaction(connection, Isolation::serializable, [&](PgConnection& in) -> PgOutcome<int> {
                ++attempts;
                // Every attempt inserts id 1. If a failed attempt left its row behind, the next
                // one would break the primary key instead of going on.
                if (auto inserted = in.exec(kInsert, 1, "kept"); !inserted)
                    return std::unexpected(inserted.error());
                if (attempts <= c.conflicts) {
                    if (auto failed = in.exec(c.failure); !failed) return std::unexpected(failed.error());
                }
                return attempts;
            });
        EXPECT_EQ(attempts, c.attempts);
        EXPECT_EQ(outcome.has_value(), c.committed);
        // Counted after the transaction on the same connection, so a connection left in a failed
        // transaction would show up here as well.
        EXPECT_EQ(count(connection), c.committed ? 1 : 0);
    }
}

} // namespace KOBBLE_TEST_UNIT
