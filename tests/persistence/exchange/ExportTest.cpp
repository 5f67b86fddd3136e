/*
 * Checks that a household database can be written out as one JSON document and read back into
 * another without loss. Most tests export a filled in-memory database, often change the parsed
 * JSON, import the result and compare a second export, row counts or loaded values. Comparing
 * exports as text works only while both databases run on the same fixed clock, because the time of
 * export is part of the document. Several tests also expect a failed import to leave the database
 * as it was.
 */
#include "persistence/database/AppDatabase.hpp"

#include "core/codec/Json.hpp"
#include "core/Log.hpp"
#include "persistence/fixtures/FilledDatabase.hpp"
#include "persistence/fixtures/Households.hpp"
#include "persistence/fixtures/TestDatabase.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

using testing::countRows;
using testing::exec;
using testing::textOf;

constexpr core::Date kExportedAt{1740821400.75}; // 2025-03-01 09:30:00.75 UTC

// The clock is pinned before any export, so two exports of equal rows give equal text; with a
// running clock the exportedAt member would differ between them.
std::shared_ptr<AppDatabase> filledMemory() {
    auto db = testing::openMemory();
    db->setClock([] { return kExportedAt; });
    testing::fill(*db, testing::smallHousehold());
    return db;
}

core::Json exported(AppDatabase& db) {
    auto text = db.exchange().exportJSON();
    if (!text) throw std::runtime_error(text.error().describe());
    return core::parseJson(*text).value();
}

TEST(ExportTest, DocumentHoldsEveryTableAndNestsOnlyJsonColumns) {
    auto db = filledMemory();
    const core::Json doc = exported(*db);
    EXPECT_EQ(doc["app"], "Kobble");
    EXPECT_EQ(doc["format"], 1);
    // The clock stands at 09:30:00.75 and the text says 09:30:00: the fraction is cut off, where
    // rounding would have given 09:30:01.
    EXPECT_EQ(doc["exportedAt"], "2025-03-01T09:30:00Z");
    for (std::string_view table : HouseholdExchange::exportTables) {
        ASSERT_TRUE(doc.contains(std::string(table))) << table;
        EXPECT_TRUE(doc[std::string(table)].is_array()) << table;
    }
    // The filled database does hold a bookmark row, so its absence comes from the export leaving
    // the table out. An exported table without rows, such as episode, still appears as an empty
    // array.
    EXPECT_FALSE(doc.contains("bookmark"));
    EXPECT_EQ(doc["episode"], core::Json::array());
    EXPECT_EQ(doc["pet"].size(), 3u);
    EXPECT_TRUE(doc["pet"][0]["traits"].is_array());
    EXPECT_TRUE(doc["household"][0]["state"].is_object());
    EXPECT_EQ(doc["kv"][0]["value"], core::Json::parse("{\"volume\":0.5}"));
    // Text that only looks like JSON stays text.
    EXPECT_EQ(doc["reminder"][0]["text"], "[1, 2]");
    // The order b before a survives, which shows the text was not parsed and written again; that
    // would sort the members.
    EXPECT_EQ(doc["friend"][0]["summary"], "{\"b\": 1, \"a\": 2}");
}

TEST(ExportTest, ImportRestoresEveryRowAndClearsBookmarks) {
    auto source = filledMemory();
    const std::string text = source->exchange().exportJSON().value();
    auto target = testing::openMemory();
    target->setClock([] { return kExportedAt; });
    // A bookmark is planted first so that the count of zero below proves the import removed it,
    // not that the table was empty all along.
    ASSERT_TRUE(target->bookmarks().save(std::vector<std::uint8_t>{9}, "photos").has_value());
    ASSERT_TRUE(target->exchange().importJSON(text).has_value());
    EXPECT_EQ(target->exchange().exportJSON().value(), text);
    EXPECT_EQ(countRows(*target, "bookmark"), 0);
    EXPECT_EQ(textOf(*target, "SELECT text FROM reminder"), "[1, 2]");
    EXPECT_EQ(target->household().load().value(), source->household().load().value());
}

TEST(ExportTest, RecognisesOnlyExportsOfThisFormat) {
    const std::string valid = filledMemory()->exchange().exportJSON().value();
    core::Json j = core::parseJson(valid).value();
    EXPECT_TRUE(HouseholdExchange::isExport(valid));
    const auto changed = [&](auto change) {
        core::Json copy = j;
        change(copy);
        return copy.dump();
    };
    // Each text misses in one way, such as the version given as text instead of a number, an empty
    // household table, or a valid export wrapped in an array. The last one is well-formed JSON
    // nested 10000 arrays deep, which must also end in a plain refusal.
    const std::string cases[] = {
        changed([](core::Json& c) { c["format"] = 2; }),
        changed([](core::Json& c) { c["format"] = "1"; }),
        changed([](core::Json& c) { c["app"] = "Other"; }),
        changed([](core::Json& c) { c.erase("household"); }),
        changed([](core::Json& c) { c["household"] = core::Json::array(); }),
        "[" + valid + "]",
        "not json",
        "",
        std::string(10000, '[') + std::string(10000, ']'),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(HouseholdExchange::isExport(text)) << text.substr(0, 80);
        EXPECT_EQ(testing::errorOf(HouseholdExchange::validateExport(text)),
                  StoreError(ImportError::notAnExport));
    }
}

TEST(ExportTest, KeyValueRowsAreFilteredAndUnknownMembersIgnored) {
    core::Json j = core::parseJson(filledMemory()->exchange().exportJSON().value()).value();
    const auto kv = [](core::Json key, core::Json value) { return core::Json{{"key", key}, {"value", value}}; };
    // Three of the nine rows survive. A key may have 1 to 100 characters, so 100 times k stays
    // while 101 times k and the empty key go; a number as key, a null value and the key heldItems
    // are dropped too. A value given as a string is taken as JSON text itself: {oops does not
    // parse and is dropped, while the quoted hello does and is stored as it stands.
    j["kv"] = core::Json::array({
        kv("heldItems", core::Json::array()),
        kv(std::string(101, 'k'), 1),
        kv(std::string(100, 'k'), 1),
        kv("", 1),
        kv("null", nullptr),
        kv("notJson", "{oops"),
        kv("text", "\"hello\""),
        kv("record", core::Json{{"b", 1}, {"a", 2}}),
        kv(7, 1),
    });
    j["pet"][0]["from_a_later_version"] = "ignored";
    auto db = testing::openMemory();
    ASSERT_TRUE(db->exchange().importJSON(j.dump()).has_value());
    EXPECT_EQ(textOf(*db, "SELECT group_concat(key, ',') FROM (SELECT key FROM kv ORDER BY key)"),
              std::string(100, 'k') + ",record,text");
    EXPECT_EQ(db->values().get("record").value(), "{\"a\":2,\"b\":1}");
    EXPECT_EQ(db->values().get("text").value(), "\"hello\"");
    EXPECT_EQ(countRows(*db, "pet"), 3);
}

TEST(ExportTest, FailedImportChangesNothing) {
    auto db = filledMemory();
    const std::string before = db->exchange().exportJSON().value();
    core::Json j = core::parseJson(before).value();
    // A household without pets is no usable export.
    for (const char* table : {"pet", "relationship", "memory"}) j[table] = core::Json::array();
    EXPECT_EQ(testing::errorOf(db->exchange().importJSON(j.dump())),
              StoreError(PersistenceError::invalidBackup()));
    j = core::parseJson(before).value();
    j["pet"].push_back(j["pet"][0]); // the same pet twice breaks the primary key
    const auto duplicate = testing::errorOf(db->exchange().importJSON(j.dump()));
    ASSERT_TRUE(duplicate.has_value());
    // The error has to come from the database: the duplicate is found while rows are being
    // written, so the equal export afterwards shows that rows already replaced were rolled back.
    EXPECT_TRUE(duplicate->database());
    EXPECT_EQ(db->exchange().exportJSON().value(), before);
    // A successful import empties this table, so the surviving row shows that a failed one does
    // not leave the bookmarks cleared.
    EXPECT_EQ(countRows(*db, "bookmark"), 1);
    EXPECT_FALSE(HouseholdExchange::validateExport(j.dump()).has_value());
}

TEST(ExportTest, RowsTheStoresWouldRefuseFailTheImportAndChangeNothing) {
    auto db = filledMemory();
    const std::string before = db->exchange().exportJSON().value();
    core::Json base = core::parseJson(before).value();
    base["helper_settings"] = core::Json::array(
        {{{"helper_id", "water"}, {"on", 1}, {"options", "{}"}, {"pet_id", nullptr}, {"delivery", nullptr}}});
    base["helper_history"] = core::Json::array(
        {{{"id", 1}, {"helper_id", "water"}, {"at", "2024-03-01 10:00:00.000"}, {"title", "Drink"}, {"body", "A glass."}}});
    // The two added rows must pass before any is broken; otherwise the cases below could fail
    // because of the rows themselves and prove nothing about the changed member.
    ASSERT_TRUE(HouseholdExchange::validateExport(base.dump()).has_value());
    struct Case {
        const char* name;
        void (*breakIt)(core::Json&);
    };
    const Case cases[] = {
        {"history time", [](core::Json& j) { j["helper_history"][0]["at"] = "yesterday"; }},
        {"friend added", [](core::Json& j) { j["friend"][0]["added_at"] = "soon"; }},
        {"friend blocked", [](core::Json& j) { j["friend"][0]["blocked"] = 3; }},
        {"helper on", [](core::Json& j) { j["helper_settings"][0]["on"] = 2; }},
        {"helper on as text", [](core::Json& j) { j["helper_settings"][0]["on"] = "yes"; }},
    };
    for (const Case& c : cases) {
        core::Json j = base;
        c.breakIt(j);
        EXPECT_EQ(testing::errorOf(db->exchange().importJSON(j.dump())),
                  StoreError(PersistenceError::invalidData("saved records")))
            << c.name;
        EXPECT_TRUE(db->exchange().exportJSON().value() == before) << c.name;
    }
}

// Saves write dates as text of the years 0000 to 9999: a household dated later would import and
// then never save again.
TEST(ExportTest, AHouseholdDatedAfter9999IsRefusedAndTheLastSecondOf9999Saves) {
    auto db = filledMemory();
    const std::string before = db->exchange().exportJSON().value();
    core::Json j = core::parseJson(before).value();
    // 253402300800 is 10000-01-01 00:00:00 UTC, the first second past the range; one less, used
    // further down, is 9999-12-31 23:59:59 and has to be accepted.
    j["household"][0]["state"]["created"] = 253402300800LL;
    std::vector<std::string> logged;
    const core::LogSink previous = core::setLogSink(
        [&logged](core::LogLevel, std::string_view, std::string_view line) { logged.emplace_back(line); });
    EXPECT_EQ(testing::errorOf(db->exchange().importJSON(j.dump())),
              StoreError(PersistenceError::invalidData("household data")));
    // The sink holds a reference to the local vector, so the old sink must be back before the test
    // ends. An ASSERT before this point could return early and leave the sink pointing at a dead
    // vector.
    core::setLogSink(previous);
    EXPECT_EQ(logged, std::vector<std::string>{
                          "The household does not read: created: Date 253402300800 falls outside the years 0000 to 9999."});
    EXPECT_EQ(db->exchange().exportJSON().value(), before);

    j["household"][0]["state"]["created"] = 253402300799LL;
    ASSERT_TRUE(db->exchange().importJSON(j.dump()).has_value());
    brain::Household imported = db->household().load().value().value();
    imported.collection.insert("owl.dusk");
    EXPECT_TRUE(db->household().save(imported, brain::Rep::fair).has_value());
}

TEST(ExportTest, TextThatIsNotUtf8FailsTheExportWithoutThrowing) {
    auto db = filledMemory();
    // The cast makes SQLite store the bytes as text without checking them; 0xFE never occurs in
    // UTF-8. The error then names the table, the row index and the column.
    exec(*db, "UPDATE reminder SET text = CAST(x'6869FE' AS TEXT)");
    const auto text = db->exchange().exportJSON();
    ASSERT_FALSE(text.has_value());
    EXPECT_EQ(text.error(), StoreError(core::DecodeError{"reminder[0].text", "Cannot write text that is not UTF-8."}));
}

TEST(ExportTest, ALargeHouseholdExportsCompactlyAndImportsAgain) {
    core::Json j = core::parseJson(filledMemory()->exchange().exportJSON().value()).value();
    j["helper_history"] = core::Json::array();
    for (int i = 1; i <= 2'000; ++i) {
        j["helper_history"].push_back({{"id", i}, {"helper_id", "water"}, {"at", "2024-03-01 10:00:00.000"},
                                       {"title", "Drink " + std::to_string(i)}, {"body", std::string(200, 'w')}});
    }
    const std::string pretty = j.dump(2);
    auto db = testing::openMemory();
    db->setClock([] { return kExportedAt; });
    ASSERT_TRUE(db->exchange().importJSON(pretty).has_value());
    const std::string exported = db->exchange().exportJSON().value();
    EXPECT_LT(exported.size(), pretty.size());
    EXPECT_EQ(exported.find('\n'), std::string::npos);
    auto again = testing::openMemory();
    again->setClock([] { return kExportedAt; });
    ASSERT_TRUE(again->exchange().importJSON(exported).has_value());
    EXPECT_TRUE(again->exchange().exportJSON().value() == exported);
    EXPECT_EQ(countRows(*again, "helper_history"), 2'000);
}

TEST(ExportTest, OversizedDocumentsAreRefusedBeforeParsing) {
    std::string huge = filledMemory()->exchange().exportJSON().value();
    // The spaces go right after the opening brace, where JSON allows them. The document stays
    // valid, so its size is the only ground for refusing it, and the import reports file_too_large
    // instead of notAnExport.
    huge.insert(1, HouseholdExchange::maximumExportBytes, ' ');
    EXPECT_FALSE(HouseholdExchange::isExport(huge));
    auto db = testing::openMemory();
    EXPECT_EQ(testing::errorOf(db->exchange().importJSON(huge)),
              StoreError(std::make_error_code(std::errc::file_too_large)));
}

TEST(ExportTest, SaveAfterAnImportRewritesTheWholeHousehold) {
    auto db = testing::openMemory();
    const brain::Household mine = testing::smallHousehold();
    // This save leaves mine remembered as the last one written. The import has to clear that
    // memory, or the later save of the same value would count as unchanged and be skipped.
    ASSERT_TRUE(db->household().save(mine, brain::Rep::fair).has_value());
    brain::Household other = testing::sampleHousehold();
    auto otherDb = testing::openMemory();
    testing::fill(*otherDb, other);
    ASSERT_TRUE(db->exchange().importJSON(otherDb->exchange().exportJSON().value()).has_value());
    // Unchanged since the last save, but the rows now hold the imported household.
    ASSERT_TRUE(db->household().save(mine, brain::Rep::fair).has_value());
    EXPECT_EQ(db->household().load().value(), mine);
}

// A table added to the schema is exported, and so imported, or named here with why it stays
// behind; otherwise an export would lose it without a word.
TEST(ExportTest, EveryTableOfANewDatabaseIsExportedOrKeptBackOnPurpose) {
    const std::set<std::string> keptBack{
        "applied_migration", // the schema's own record: the importing database keeps its own
        "bookmark",          // file access granted on this machine, of no use on another
        "delivery_send",     // sends on their way from this machine, sealed with its keys
    };
    std::set<std::string> listed = keptBack;
    for (std::string_view table : HouseholdExchange::exportTables) {
        EXPECT_FALSE(keptBack.contains(std::string(table))) << table;
        listed.insert(std::string(table));
    }
    auto db = testing::openMemory();
    std::istringstream names(textOf(*db, "SELECT group_concat(name, ',') FROM sqlite_master "
                                         "WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    std::set<std::string> created;
    for (std::string name; std::getline(names, name, ',');) created.insert(name);
    // Equal sets catch both directions: a created table that nobody listed, and a listed table the
    // schema no longer creates.
    EXPECT_EQ(created, listed);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::persistence
