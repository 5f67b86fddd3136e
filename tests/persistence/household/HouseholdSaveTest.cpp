/*
 * Exercises saving a household into its tables and loading it back, looking both at the value that
 * returns and at the rows a save touches. A save is compared with the last successful one on the
 * same open database: equal input writes nothing, a small change writes its own rows, and the
 * first save after opening or erasing writes everything. Loading checks the rows it reads, so some
 * tests damage them with raw SQL behind the store's back and expect a named error.
 */
#include "persistence/database/AppDatabase.hpp"

#include "brain/fixtures/FullRecords.hpp"
#include "persistence/fixtures/Hooks.hpp"
#include "persistence/fixtures/Households.hpp"
#include "persistence/fixtures/TestDatabase.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kobble::persistence {
namespace KOBBLE_TEST_UNIT {

using testing::sampleHousehold;
using testing::smallHousehold;
using testing::countRows;
using testing::exec;
using testing::textOf;

constexpr core::Date kFirstSave{1710000000.5};
// 90000 seconds, or 25 hours, after the first save: 2024-03-09 16:00:00.5 becomes 2024-03-10
// 17:00:00.5 UTC, so day and hour both tell which save wrote a time.
constexpr core::Date kLaterSave{1710090000.5};

// Unwraps two layers: a failed read and a read that found no household both throw. Tests about
// either outcome call household().load() themselves.
brain::Household load(AppDatabase& db) {
    auto loaded = db.household().load();
    if (!loaded) throw std::runtime_error(loaded.error().describe());
    if (!*loaded) throw std::runtime_error("no household");
    return **loaded;
}

void save(AppDatabase& db, const brain::Household& h, brain::Rep rep = brain::Rep::fair) {
    auto saved = db.household().save(h, rep);
    if (!saved) throw std::runtime_error(saved.error().describe());
}

StoreError invalid(const char* reason) { return PersistenceError::invalidData(reason); }

TEST(HouseholdSaveTest, RoundTripThroughAFileAndAnUnchangedSaveOpensNoTransaction) {
    testing::TempFolder folder;
    const brain::Household h = sampleHousehold();
    {
        auto db = testing::openFile(folder.file());
        EXPECT_EQ(db->household().load().value(), std::nullopt);
        save(*db, h, brain::Rep::chaosAgent);
        // Watching starts after the first save, so what it counts belongs to the repeated save
        // alone, which has the same household and the same rep.
        testing::WriteWatch watch(*db);
        save(*db, h, brain::Rep::chaosAgent);
        EXPECT_EQ(watch.commits, 0);
        EXPECT_TRUE(watch.rows.empty());
    }
    auto db = testing::openFile(folder.file());
    EXPECT_EQ(load(*db), h);
    EXPECT_EQ(textOf(*db, "SELECT rep FROM household"), "chaosAgent");
    EXPECT_EQ(countRows(*db, "pet"), 10);
    // Ten pets with one row per direction for every pair: 10 times 9 is 90.
    EXPECT_EQ(countRows(*db, "relationship"), 90);
    EXPECT_EQ(countRows(*db, "memory"), 10);
}

TEST(HouseholdSaveTest, AThingThisVersionCannotReadSurvivesLoadingAndTheNextSave) {
    auto db = testing::openMemory();
    brain::Household h = smallHousehold();
    ASSERT_TRUE(h.belongings && !h.belongings->empty());
    save(*db, h);
    // A condition a later version added, written straight into the stored state.
    exec(*db, R"(UPDATE household SET state = json_insert(state, '$.belongings[#]', json('{)"
              R"("id":"00000000-0000-4000-8000-0000000000B1","item":"kite",)"
              R"("owner":"00000000-0000-4000-8000-0000000000A1","condition":"sparkly"}')))");

    brain::Household loaded = load(*db);
    // The cast compares the plain lists and leaves out unread, where the kite has gone: known
    // belongings are unaffected, and the unknown one is set aside instead of failing the load.
    EXPECT_EQ(static_cast<const std::vector<content::Belonging>&>(*loaded.belongings),
              static_cast<const std::vector<content::Belonging>&>(*h.belongings));
    ASSERT_EQ(loaded.belongings->unread.size(), 1u);
    // A new day forces the household row to be written again from the loaded value. If the save
    // were skipped, the unread thing would survive only because nobody touched the row.
    loaded.day += 1;
    save(*db, loaded);
    EXPECT_EQ(load(*db), loaded);
    EXPECT_NE(textOf(*db, "SELECT state FROM household").find(R"("condition":"sparkly")"), std::string::npos);
}

TEST(HouseholdSaveTest, MemoriesOfOneMillisecondLoadInTheOrderTheyWereSaved) {
    auto db = testing::openMemory();
    brain::Household h = smallHousehold();
    // Ids sort against the list order, and every memory shares one time.
    std::ranges::reverse(h.memories);
    save(*db, h);
    EXPECT_EQ(load(*db).memories, h.memories);
}

TEST(HouseholdSaveTest, FirstSaveAfterOpeningRewritesTheRowsButKeepsFirstTimes) {
    testing::TempFolder folder;
    brain::Household h = smallHousehold();
    {
        auto db = testing::openFile(folder.file());
        db->setClock([] { return kFirstSave; });
        save(*db, h);
    }
    auto db = testing::openFile(folder.file());
    db->setClock([] { return kLaterSave; });
    // The caller offers a new creation time, yet the created column keeps the one from the first
    // save. In the same way cat.ginger keeps its first found_at, and only the new fox.ember takes
    // the later clock.
    h.created = kLaterSave;
    h.collection.insert("fox.ember");
    testing::WriteWatch watch(*db);
    save(*db, h);
    EXPECT_EQ(watch.commits, 1);
    // The table is emptied at once (SQLite reports no single deletes for that) and written again.
    EXPECT_EQ(std::ranges::count(watch.rows, std::string("insert pet")), 3);
    EXPECT_EQ(textOf(*db, "SELECT created FROM household"), "2023-11-14 22:13:20.250");
    EXPECT_EQ(textOf(*db, "SELECT found_at FROM collection WHERE coat_id = 'cat.ginger'"), "2024-03-09 16:00:00.500");
    EXPECT_EQ(textOf(*db, "SELECT found_at FROM collection WHERE coat_id = 'fox.ember'"), "2024-03-10 17:00:00.500");
}

TEST(HouseholdSaveTest, MovingThePetAtTheBackToTheFrontRewritesTheThreeMovedRows) {
    auto db = testing::openMemory();
    brain::Household h = smallHousehold();
    save(*db, h);
    // The order c, a, b replaces a, b, c, so all three positions change. The pets are updated in
    // place, with no deletes or inserts and no write to another table.
    std::ranges::rotate(h.zida, h.zida.end() - 1);
    testing::WriteWatch watch(*db);
    save(*db, h);
    EXPECT_EQ(watch.commits, 1);
    EXPECT_EQ(watch.rows, std::vector<std::string>(3, "update pet"));
    EXPECT_EQ(load(*db).zida, h.zida);
}

TEST(HouseholdSaveTest, OneChangeWritesItsRowOnly) {
    auto db = testing::openMemory();
    brain::Household h = smallHousehold();
    save(*db, h);

    struct Case {
        const char* name;
        void (*change)(brain::Household&);
        std::vector<std::string> rows;
    };
    // The cases build on one another: h keeps every earlier change, and each save is measured
    // against the one before it. The expected lists are exact, so an extra write fails as well.
    const Case cases[] = {
        {"pet", [](brain::Household& x) { x.zida[1].trust = 2; }, {"update pet"}},
        {"memory", [](brain::Household& x) {
             brain::Memory m = x.memories.front();
             m.id = brain::testing::id(777);
             x.memories.push_back(m);
         }, {"insert memory"}},
        {"relationship", [](brain::Household& x) { x.relationships[2].affinity = 40; }, {"update relationship"}},
        {"household", [](brain::Household& x) { x.day += 1; }, {"update household"}},
        {"coat", [](brain::Household& x) { x.collection.insert("owl.dusk"); }, {"update household", "insert collection"}},
        {"removed pet", [](brain::Household& x) {
             const core::Uuid gone = x.zida.back().id;
             x.zida.pop_back();
             // Relationships and memories of the removed pet have to go with it, or the save would
             // be refused for naming a stranger. Of the six rows between three pets, two lead from
             // it and two to it, hence four deletes.
             std::erase_if(x.relationships, [&](const auto& r) { return r.from == gone || r.to == gone; });
             std::erase_if(x.memories, [&](const auto& m) { return m.owner == gone; });
         }, {"delete pet", "delete relationship", "delete relationship", "delete relationship", "delete relationship",
           "delete memory"}},
    };
    for (const Case& c : cases) {
        c.change(h);
        testing::WriteWatch watch(*db);
        save(*db, h);
        EXPECT_EQ(watch.rows, c.rows) << c.name;
        EXPECT_EQ(load(*db), h) << c.name;
    }
}

TEST(HouseholdSaveTest, CoatsThatLeaveTheCollectionComeBackOnLoading) {
    auto db = testing::openMemory();
    brain::Household h = smallHousehold();
    save(*db, h);
    h.collection.erase("cat.ginger");
    save(*db, h);
    // A save deletes no row for a coat that left the collection, so the coat is found again in the
    // table; here loading does not give back exactly what was saved.
    EXPECT_TRUE(load(*db).collection.contains("cat.ginger"));
}

TEST(HouseholdSaveTest, AHouseholdWithAnotherIdReplacesTheOldOne) {
    auto db = testing::openMemory();
    save(*db, sampleHousehold());
    brain::Household other = smallHousehold();
    other.id = brain::testing::id(901);
    for (brain::Pet& p : other.zida) p.id = core::Uuid::random();
    other.relationships.clear();
    other.memories.clear();
    // Crews and truces of the old pets would name strangers, which a read drops.
    other.crews.reset();
    other.truces.reset();
    save(*db, other);
    EXPECT_EQ(load(*db), other);
    EXPECT_EQ(countRows(*db, "household"), 1);
    EXPECT_EQ(countRows(*db, "relationship"), 0);
    EXPECT_EQ(countRows(*db, "memory"), 0);
}

TEST(HouseholdSaveTest, AfterAFailedSaveTheNextWritesEverythingSinceTheLastSuccess) {
    auto db = testing::openMemory();
    brain::Household h = smallHousehold();
    save(*db, h);

    h.zida[0].name = "Renamed";
    brain::Memory added = h.memories.front();
    added.id = brain::testing::id(778);
    h.memories.push_back(added);
    // The trigger makes the database fail at the memory insert, when the save is already under
    // way. A TEMP trigger exists only on the connection that made it, so exec and the save must
    // share one.
    exec(*db, "CREATE TEMP TRIGGER full_disk BEFORE INSERT ON memory BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto failed = db->household().save(h, brain::Rep::fair);
    ASSERT_FALSE(failed.has_value());
    EXPECT_NE(failed.error().database(), nullptr);
    EXPECT_EQ(load(*db).zida[0].name, smallHousehold().zida[0].name); // rolled back whole
    exec(*db, "DROP TRIGGER full_disk");

    // The renamed pet and the added memory were in the failed save, and the energy is changed only
    // now. All three must arrive, so the store has to compare with the last save that succeeded,
    // not the last one tried.
    h.zida[1].energy = 12;
    save(*db, h);
    EXPECT_EQ(load(*db), h);
}

TEST(HouseholdSaveTest, EraseEmptiesEveryTableAndTheNextSaveWritesEverything) {
    testing::TempFolder folder;
    auto db = testing::openFile(folder.file());
    const brain::Household h = smallHousehold();
    save(*db, h);
    ASSERT_TRUE(db->values().set("x", "settings").has_value());
    ASSERT_TRUE(db->eraseEverything().has_value());
    EXPECT_EQ(db->household().load().value(), std::nullopt);
    EXPECT_EQ(db->values().get("settings").value(), std::nullopt);
    // The same household as before the erase; if the store still remembered it as written, this
    // save would be skipped and the tables would stay empty.
    save(*db, h);
    EXPECT_EQ(load(*db), h);
    db.reset();
    auto reopened = testing::openFile(folder.file());
    EXPECT_EQ(textOf(*reopened, "SELECT count(*) FROM applied_migration"), "7");
}

TEST(HouseholdSaveTest, PetsOnVacationLeaveRoomWhenLoading) {
    auto db = testing::openMemory();
    brain::Household h = sampleHousehold(); // ten pets, one of them on vacation
    brain::Pet eleventh = h.zida[0];
    eleventh.id = brain::testing::id(555);
    eleventh.status = brain::PetStatus::Home{};
    h.zida.push_back(eleventh);
    // The limit of ten counts pets at home: eleven less the one on vacation is ten, which fits.
    // The new pet has no relationships, and that is accepted.
    save(*db, h);
    EXPECT_EQ(load(*db).zida.size(), 11u);

    // Twelve with one away is eleven at home: refused, and the last good rows stay.
    brain::Pet twelfth = eleventh;
    twelfth.id = brain::testing::id(556);
    h.zida.push_back(twelfth);
    EXPECT_EQ(db->household().save(h, brain::Rep::fair).error(), invalid("household state"));
    EXPECT_EQ(load(*db).zida.size(), 11u);
}

TEST(HouseholdSaveTest, CoherenceChecks) {
    struct Case {
        const char* name;
        void (*change)(brain::Household&);
        const char* reason; // none: passes
    };
    // NaN needs its own cases: it is neither below 0 nor above 100, so a test for those two alone
    // would let it through. A household without pets passes here, though importing an export
    // without any is refused.
    const Case cases[] = {
        {"bounds included", [](brain::Household& h) {
             // Both ends of the ranges are valid: trust 0 to 10, energy 0 to 100. Negative zero
             // compares equal to zero, so it passes too.
             h.zida[0].trust = 0; h.zida[1].trust = 10; h.zida[0].energy = 0; h.zida[1].energy = 100;
             h.zida[2].trust = -0.0;
         }, nullptr},
        {"no pets", [](brain::Household& h) { h.zida.clear(); h.relationships.clear(); h.memories.clear(); }, nullptr},
        {"trust 10.5", [](brain::Household& h) { h.zida[0].trust = 10.5; }, "pet state"},
        {"energy -1", [](brain::Household& h) { h.zida[0].energy = -1; }, "pet state"},
        {"energy NaN", [](brain::Household& h) { h.zida[0].energy = std::nan(""); }, "pet state"},
        {"same id twice", [](brain::Household& h) { h.zida[1].id = h.zida[0].id; }, "household state"},
        {"day 0", [](brain::Household& h) { h.day = 0; }, "household state"},
        {"bond with itself", [](brain::Household& h) { h.relationships[0].to = h.relationships[0].from; },
         "relationship state"},
        {"bond with a stranger", [](brain::Household& h) { h.relationships[0].to = core::Uuid::random(); },
         "relationship state"},
        {"infinite affinity", [](brain::Household& h) { h.relationships[0].base = INFINITY; }, "relationship state"},
        {"memory of a stranger", [](brain::Household& h) { h.memories[0].owner = core::Uuid::random(); },
         "memory state"},
        {"NaN salience", [](brain::Household& h) { h.memories[0].salience = std::nan(""); }, "memory state"},
    };
    for (const Case& c : cases) {
        brain::Household h = sampleHousehold();
        c.change(h);
        const auto result = HouseholdSave::validate(h);
        if (c.reason == nullptr) {
            EXPECT_TRUE(result.has_value()) << c.name;
        } else {
            ASSERT_FALSE(result.has_value()) << c.name;
            EXPECT_EQ(result.error(), invalid(c.reason)) << c.name;
        }
    }
}

TEST(HouseholdSaveTest, RowsThatDoNotFormAHouseholdFailTheLoad) {
    struct Case {
        const char* sql;
        const char* reason;
    };
    const std::string otherId = "'0F8FAD5B-D9CB-469F-A165-70867728950E'";
    // The reason tells which check stopped the load. An owner of nope is no id at all and gives
    // memory owner; a well-formed id that belongs to no pet gets past that and fails as memory
    // state. Deleting just the household row is an error because other rows remain, whereas wholly
    // empty tables load as no household.
    const Case cases[] = {
        {"DELETE FROM household", "missing household"},
        {"INSERT INTO household SELECT 'X', created, day, chaos, rep, brb, settings, state FROM household",
         "household count"},
        {"UPDATE household SET id = 'not an id'", "household id"},
        {"UPDATE household SET state = 'not json'", "household data"},
        {"UPDATE pet SET id = '0F8FAD5B-D9CB-469F-A165-70867728950E' WHERE position = 0", "pet id"},
        {"UPDATE pet SET data = '[' WHERE position = 0", "household data"},
        {"UPDATE relationship SET from_id = 'nope' WHERE rowid = 1", "relationship id"},
        {"UPDATE relationship SET to_id = from_id WHERE rowid = 1", "relationship state"},
        {"UPDATE memory SET kind = 'nap' WHERE rowid = 1", "memory kind"},
        {"UPDATE memory SET id = 'nope' WHERE rowid = 1", "memory id"},
        {"UPDATE memory SET owner = 'nope' WHERE rowid = 1", "memory owner"},
        {"UPDATE memory SET owner = '0F8FAD5B-D9CB-469F-A165-70867728950E' WHERE rowid = 1", "memory state"},
        {"UPDATE memory SET at = 'yesterday' WHERE rowid = 1", "household data"},
        {"UPDATE memory SET params = '{\"a\":1}' WHERE rowid = 1", "household data"},
        {"ALTER TABLE memory DROP COLUMN resolved", "household data"},
        // Text that is not UTF-8 would make the next save fail to write its JSON.
        {"UPDATE collection SET coat_id = CAST(x'6361742EFF' AS TEXT) WHERE rowid = 1", "household data"},
        {"UPDATE household SET state = CAST(x'7B2261223A2280227D' AS TEXT)", "household data"},
    };
    for (const Case& c : cases) {
        auto db = testing::openMemory();
        save(*db, smallHousehold());
        exec(*db, c.sql);
        const auto loaded = db->household().load();
        ASSERT_FALSE(loaded.has_value()) << c.sql;
        EXPECT_EQ(loaded.error(), invalid(c.reason)) << c.sql;
    }
}

TEST(HouseholdSaveTest, ARelationshipTableWithoutTopicsReadsEveryTopicAsNone) {
    auto db = testing::openMemory();
    save(*db, smallHousehold());
    // The topic column may be missing, unlike the resolved column of memory, whose loss fails the
    // load in the test above.
    exec(*db, "ALTER TABLE relationship DROP COLUMN topic");
    for (const auto& r : load(*db).relationships) EXPECT_EQ(r.topic, std::nullopt);
}

// A household written by another copy, or imported, comes back with a farewell a plan could hold.
TEST(HouseholdSaveTest, AFarewellReadBackKeepsThePlansLimits) {
    auto db = testing::openMemory();
    brain::Household h = smallHousehold();
    std::vector<core::Uuid> many;
    for (int i = 0; i < 8; ++i) many.push_back(brain::testing::id(600 + i));
    h.farewell = brain::GreatFarewell{.pet = h.zida[0].id,
                                      .name = h.zida[0].name,
                                      .plan = {.friends = many, .foes = many, .lineSeed = 123456}};
    h.farewellLog = brain::FarewellLog{.postcards = {brain::Postcard{.name = "Momo", .place = "Nowhere", .line = 9}}};
    save(*db, h);
    const brain::Household back = load(*db);
    ASSERT_TRUE(back.farewell);
    // Of the eight ids 600 to 607 the first five stay friends. The foes list held the same eight;
    // without those five, 605 to 607 are left.
    EXPECT_EQ(back.farewell->plan.friends, std::vector(many.begin(), many.begin() + 5));
    EXPECT_EQ(back.farewell->plan.foes, std::vector(many.begin() + 5, many.end())) << "never one of the friends";
    // Too large a number is cut to the limit and not wrapped: 123456 becomes 9999, where a
    // remainder by 10000 would give 3456. A postcard line of 9 becomes 3, and the place Nowhere is
    // replaced by sunny-cove.
    EXPECT_EQ(back.farewell->plan.lineSeed, 9999);
    EXPECT_EQ(back.farewellLog->postcards[0].place, "sunny-cove");
    EXPECT_EQ(back.farewellLog->postcards[0].line, 3);
}

} // namespace
} // namespace kobble::persistence
