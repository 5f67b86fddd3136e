#include "service/store/StoreTransaction.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::store;

// A statement written once for both databases: SQLite reads its parameters as its own numbered
// ones, and a `$` inside a quoted literal (a JSON path) stays the statement's own text.
TEST(StatementText, SqliteNumbersTheParametersOutsideQuotedLiterals) {
    const struct {
        const char* written;
        const char* read;
    } cases[] = {
        {"SELECT id FROM households WHERE id = $1", "SELECT id FROM households WHERE id = ?1"},
        {"WHERE low = $1 OR high = $1 LIMIT $12", "WHERE low = ?1 OR high = ?1 LIMIT ?12"},
        {"COALESCE(json_extract(j.value, '$.pet'), '') = $2",
         "COALESCE(json_extract(j.value, '$.pet'), '') = ?2"},
        {"'it''s $1' || $3", "'it''s $1' || ?3"},
        {"SELECT ?1, ? FROM t", "SELECT ?1, ? FROM t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sqliteText(c.written), c.read) << c.written;
}

// SQLite hands its values typed, PostgreSQL as text: the store's logic reads both alike.
TEST(StatementRows, TheCellsOfEitherDatabaseReadAlike) {
    Rows sqlite(4);
    for (Rows::Cell cell : {Rows::Cell{std::int64_t{42}}, Rows::Cell{std::int64_t{1}},
                            Rows::Cell{std::int64_t{0}}, Rows::Cell{std::monostate{}}})
        sqlite.add(std::move(cell));
    Rows postgres(4);
    for (const char* text : {"42", "t", "f"})
        postgres.add(std::string(text));
    postgres.add(std::monostate{});
    for (const Rows* rows : {&sqlite, &postgres}) {
        ASSERT_EQ(rows->size(), 1);
        EXPECT_EQ(rows->integer(0, 0), 42);
        EXPECT_EQ(rows->text(0, 0), "42");
        EXPECT_TRUE(rows->boolean(0, 1));
        EXPECT_FALSE(rows->boolean(0, 2));
        // NULL, as a prekey not claimed yet.
        EXPECT_EQ(rows->text(0, 3), "");
        EXPECT_FALSE(rows->boolean(0, 3));
    }
}

} // namespace KOBBLE_TEST_UNIT
