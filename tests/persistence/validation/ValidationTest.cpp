/*
 * Checks which database contents the validation lets through and which error it gives for the
 * rest. The tests save a household or episode through the stores of an in-memory database, then
 * add or damage rows with raw SQL and load again. Most go through loadCheckedHousehold, while the
 * first test also calls validateContents through check, to choose whether a household is required.
 * Errors are compared whole, so a different reason for the same bad row fails a test too.
 */
#include "persistence/database/AppDatabase.hpp"

#include "persistence/fixtures/Households.hpp"
#include "persistence/fixtures/TestDatabase.hpp"

#include <gtest/gtest.h>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

using testing::exec;

// Runs the validation inside a read on the writer's connection and passes its result on unchanged.
Result<void> check(AppDatabase& db, bool requireHousehold) {
    return db.writer().read(
        [&](SQLite::Database& connection) { return AppDatabase::validateContents(connection, requireHousehold); });
}

// Converts to StoreError so that an expectation can be compared with result.error() directly.
StoreError invalid(const char* reason) { return PersistenceError::invalidData(reason); }

TEST(ValidationTest, EmptyDatabasesAndHouseholdsWithoutPets) {
    auto db = testing::openMemory();
    // With no rows at all the load succeeds; only a caller that requires a household gets an
    // error.
    EXPECT_TRUE(db->loadCheckedHousehold().has_value());
    EXPECT_EQ(check(*db, true).error(), StoreError(PersistenceError::invalidBackup()));

    // A saved household with no pets still counts as none where one is required, so the strict
    // check gives the same error as for an empty database.
    brain::Household empty = testing::sampleHousehold();
    empty.zida.clear();
    empty.relationships.clear();
    empty.memories.clear();
    ASSERT_TRUE(db->household().save(empty, brain::Rep::fair).has_value());
    EXPECT_TRUE(check(*db, false).has_value());
    EXPECT_EQ(check(*db, true).error(), StoreError(PersistenceError::invalidBackup()));
}

TEST(ValidationTest, EveryRecordTableIsChecked) {
    // Both prefixes stop just before the last value, so a case picks the state or the repeat by
    // what it appends. The random id is well formed, which leaves that last value as the one under
    // test.
    const std::string note = "INSERT INTO note_message (id, friend_id, mine, body, at, state) VALUES ('" +
                             core::Uuid::random().text() + "', 'f', 1, 'hi', '2024-01-01 00:00:00.000', ";
    const std::string reminder = "INSERT INTO reminder VALUES ('" + core::Uuid::random().text() +
                                 "', 't', '2024-01-01 00:00:00.000', '2024-01-01 00:00:00.000', 0, ";
    struct Case {
        std::string sql;
        const char* reason; // none: passes
    };
    // 1e999 overflows to infinity in SQLite, so it tests a usage that is not finite. The DROP
    // COLUMN case cuts the trailing comma and space off the prefix, leaving one value fewer to
    // match the narrower table, and passes: a reminder table without that column is accepted.
    const Case cases[] = {
        {reminder + "NULL)", nullptr},
        {reminder + "'weekly')", nullptr},
        {reminder + "'monthly')", "reminder repeat"},
        {"INSERT INTO reminder VALUES ('nope', 't', '2024-01-01 00:00:00.000', '2024-01-01 00:00:00.000', 0, NULL)",
         "reminder id"},
        {reminder + "NULL); UPDATE reminder SET due_at = 'soon'", "saved records"},
        {"ALTER TABLE reminder DROP COLUMN repeats; " + reminder.substr(0, reminder.size() - 2) + ")", nullptr},
        {"INSERT INTO app_usage VALUES ('2024-01-01', 'a', 0)", nullptr},
        {"INSERT INTO app_usage VALUES ('2024-01-01', 'a', -1)", "app usage"},
        {"INSERT INTO app_usage VALUES ('2024-01-01', 'a', 1e999)", "app usage"},
        {"INSERT INTO mood_tap VALUES ('2024-01-01', 'Good', '2024-01-01 00:00:00.000')", "mood tap"},
        {"INSERT INTO mood_tap VALUES ('2024-01-01', 'good', '2024-01-01 00:00:00.000')", nullptr},
        {"INSERT INTO helper_settings VALUES ('h', 1, '[1]', NULL, NULL)", "saved records"},
        {"INSERT INTO helper_settings VALUES ('h', 1, '{\"a\":\"b\"}', NULL, NULL)", nullptr},
        {note + "'sent')", nullptr},
        {note + "'lost')", "note state"},
        {"INSERT INTO note_message (id, friend_id, mine, body, at, state) VALUES "
         "('nope', 'f', 1, 'hi', '2024-01-01 00:00:00.000', 'sent')",
         "note id"},
        {"DROP TABLE note_message", "saved records"},
        {"INSERT INTO episode (id, number, created, title, beats) VALUES ('x', 1, '2024-01-01 00:00:00.000', 't', '{}')",
         "saved records"},
    };
    for (const Case& c : cases) {
        // A new database for each case, since some of them drop a table or a column.
        auto db = testing::openMemory();
        ASSERT_TRUE(db->household().save(testing::smallHousehold(), brain::Rep::fair).has_value());
        exec(*db, c.sql);
        const auto result = db->loadCheckedHousehold();
        if (c.reason == nullptr) {
            // The streamed text is evaluated only when the expectation fails, so error() is not
            // called on a result that holds a value.
            EXPECT_TRUE(result.has_value()) << c.sql << ": " << result.error().describe();
        } else {
            // Has to stop here on success, because the next line reads error(), which a result
            // with a value does not have.
            ASSERT_FALSE(result.has_value()) << c.sql;
            EXPECT_EQ(result.error(), invalid(c.reason)) << c.sql;
        }
    }
}

TEST(ValidationTest, EpisodeRowsMustCarryTheirOwnId) {
    auto db = testing::openMemory();
    episodes::Episode e;
    e.id = core::Uuid::random();
    ASSERT_TRUE(db->episodes().save(e, "t").has_value());
    // Episodes without a household: the household is missing, not the episode.
    EXPECT_EQ(db->loadCheckedHousehold().error(), invalid("missing household"));
    ASSERT_TRUE(db->household().save(testing::smallHousehold(), brain::Rep::fair).has_value());
    EXPECT_TRUE(db->loadCheckedHousehold().has_value());
    // Changes the id column alone; the episode saved in the row keeps its former id, and the two
    // no longer agree.
    exec(*db, "UPDATE episode SET id = '" + core::Uuid::random().text() + "'");
    EXPECT_EQ(db->loadCheckedHousehold().error(), invalid("episode id"));
}

TEST(ValidationTest, AHouseholdThatFailsLoadingFailsTheGateFirst) {
    auto db = testing::openMemory();
    ASSERT_TRUE(db->household().save(testing::smallHousehold(), brain::Rep::fair).has_value());
    // Two faults at once: the load stops at the memory's kind, so the negative usage is not what
    // gets reported.
    exec(*db, "UPDATE memory SET kind = 'nap'; INSERT INTO app_usage VALUES ('d', 'a', -1)");
    EXPECT_EQ(db->loadCheckedHousehold().error(), invalid("memory kind"));
    exec(*db, "DROP TABLE household");
    // With its table gone the failure is SQLite's own, so the error carries a database error
    // instead of an invalid-data reason.
    EXPECT_NE(db->loadCheckedHousehold().error().database(), nullptr);
}

} // namespace
} // namespace kobble::persistence
