/*
 * Checks how a household is written to JSON text and read back, and how its lookups pick pets,
 * relationships and days. The storage tests encode the full fixture, edit the parsed JSON to
 * imitate an older or damaged save, and decode the result. The lookup test works on its own copy
 * of the fixture, and its expected numbers depend on the order and states of the pets there.
 */
#include "brain/fixtures/BrokenJsonCases.hpp"
#include "brain/fixtures/FullRecords.hpp"
#include "brain/household/Household.hpp"
#include "core/codec/Json.hpp"
#include "core/codec/RecordHash.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using namespace testing;
using core::Date;
using core::Json;
using core::Uuid;

const Uuid kHome = fullHousehold().id;

std::vector<std::string> keysOf(const Json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST(Household, FullHouseholdRoundTripsInCompactSortedForm) {
    const Household h = fullHousehold();
    const std::string text = encodeHousehold(h).value();
    const Json stored = Json::parse(text);
    EXPECT_EQ(stored.dump(), text) << "compact, keys sorted";
    // The count moves with each key added to or taken from the stored form, and an optional field
    // left empty in the fixture would lower it.
    EXPECT_EQ(stored.size(), 58u) << "every field is written";
    const auto keys = keysOf(stored);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // A detour through a double keeps 53 bits, so a large generator word would come back with
    // other last digits.
    EXPECT_NE(text.find(R"("state":)" + std::to_string(h.rngStates.at("fight#40").state)), std::string::npos)
        << "64-bit words keep all their digits";

    const auto back = decodeHousehold(text);
    ASSERT_TRUE(back) << back.error().describe();
    EXPECT_EQ(*back, h);
    EXPECT_EQ(core::hashValue(*back), core::hashValue(h));
    EXPECT_EQ(encodeHousehold(*back).value(), text);
}

TEST(Household, NewHouseholdWritesNoOptionalKeysAndOlderSavesLoad) {
    const Household fresh = Household::make(kHome, Date{1700000000.5});
    EXPECT_EQ(fresh.day, 1);
    EXPECT_EQ(fresh.lastDayTick, 1);
    EXPECT_EQ(fresh.chaos, ChaosLevel::normal);
    const Json stored = Json::parse(encodeHousehold(fresh).value());
    // These 17 keys are the required ones. The loop below strips the full household's 58 keys down
    // to them, which removes 41.
    EXPECT_EQ(keysOf(stored),
              (std::vector<std::string>{"activity", "chaos", "checkIn", "collection", "created", "day", "episodes",
                                        "events", "id", "lastDayTick", "log", "memories", "recentLines",
                                        "relationships", "rngStates", "strayReturns", "zida"}));
    EXPECT_EQ(stored["chaos"], "normal");
    EXPECT_EQ(stored["created"], 1700000000.5);

    // A full household stripped of its optional keys reads as an older save: all of them absent.
    Json older = Json::parse(encodeHousehold(fullHousehold()).value());
    // The keys are copied out before the loop, because erasing from the object while iterating
    // over it would invalidate the iterator.
    for (const auto& key : keysOf(older)) {
        if (!stored.contains(key)) older.erase(key);
    }
    // A key the decoder does not know must be skipped and not fail the load.
    older["somethingNewer"] = {{"x", 1}};
    const auto back = core::decode<Household>(older);
    ASSERT_TRUE(back) << back.error().describe();
    EXPECT_FALSE(back->phones || back->farewell || back->grievances || back->brb || back->cases);
}

TEST(Household, BrokenSavesFailNamingTheKey) {
    // Each case holds a label, an edit to the encoded household and the path the error must name.
    // The path gives list positions in brackets and map keys after a dot. 1.8e19 would fit an
    // unsigned 64-bit word, whose limit is about 1.84e19, so that case fails for being a double
    // and not for its size.
    expectEachCaseFails(
        fullHousehold(),
        {
            {"missing day", [](Json& j) { j.erase("day"); }, "day"},
            {"null checkIn", [](Json& j) { j["checkIn"] = nullptr; }, "checkIn"},
            {"fractional day", [](Json& j) { j["day"] = 40.5; }, "day"},
            {"unknown chaos", [](Json& j) { j["chaos"] = "wild"; }, "chaos"},
            {"pet kind", [](Json& j) { j["zida"][7]["kind"] = "Cat"; }, "zida[7].kind"},
            {"pet status keys", [](Json& j) { j["zida"][0]["status"]["home"] = Json::object(); },
             "zida[0].status"},
            {"generator word as a double",
             [](Json& j) { j["rngStates"]["fight#40"]["state"] = 1.8e19; }, "rngStates.fight#40.state"},
            {"optional of the wrong type", [](Json& j) { j["petPhones"] = "yes"; }, "petPhones"},
            {"nested optional record", [](Json& j) { j["lastOpp"].erase("day"); }, "lastOpp.day"},
            {"map value", [](Json& j) { j["strayReturns"]["moss"] = "soon"; }, "strayReturns.moss"},
            {"bad uuid", [](Json& j) { j["residentPetID"] = "pet-0"; }, "residentPetID"},
        });
    // Broken text must come back as an error value, even with a thousand open brackets or bytes
    // that are not UTF-8. An exception would fail the test.
    const std::string hostile[] = {"", "{", "[]", "null", "{\"id\":", std::string(1000, '['), "\"\xff\xfe\""};
    for (const auto& text : hostile) EXPECT_FALSE(decodeHousehold(text)) << text.substr(0, 20);
}

TEST(Household, Queries) {
    Household h = fullHousehold();
    const Pet& first = h.zida[0];
    // Addresses are compared, so the lookup has to return the stored element and not a copy.
    EXPECT_EQ(h.pet(first.id), &h.zida[0]);
    EXPECT_EQ(h.index(h.zida[5].id), 5u);
    EXPECT_EQ(h.pet(kHome), nullptr);
    EXPECT_EQ(h.names().at(h.zida[9].id), "Pet 9");

    h.relationships = {Relationship{kB, kA, 30, 0, std::nullopt, 1, false},
                       Relationship{kA, kB, 12, 0, std::nullopt, 1, false},
                       Relationship{kA, kB, 99, 0, std::nullopt, 1, false}};
    EXPECT_EQ(h.affinity(kA, kB), 12) << "the first record of a pair counts";
    EXPECT_EQ(h.affinity(kB, kA), 30);
    // A pair without a record has affinity 0, while the record lookup itself gives null.
    EXPECT_EQ(h.affinity(kA, kC), 0);
    EXPECT_EQ(h.relationship(kC, kA), nullptr);

    // Pet 1 in the box, 2 visiting, 3 on vacation, 4 at home, the rest out.
    const auto idsOf = [](const std::vector<Pet>& pets) {
        std::vector<int> out;
        // In the fixture joinedDay equals the pet's position in the list, so it serves as a short
        // readable id.
        for (const Pet& p : pets) out.push_back(p.joinedDay);
        return out;
    };
    EXPECT_EQ(idsOf(h.outZida()), (std::vector<int>{0, 5, 6, 7, 8, 9}));
    EXPECT_EQ(idsOf(h.presentZida()), (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(idsOf(h.countedZida()), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(h.petInBox(), &h.zida[1]);
    // Ten pets with one on vacation count as nine, which leaves room. Moving pet 3 from vacation
    // to the box makes it ten, and the household is full.
    EXPECT_TRUE(h.hasRoom()) << "the pet on vacation does not count";
    h.zida[3].status = PetStatus::InBox{kAt, kAt};
    EXPECT_FALSE(h.hasRoom()) << "a pet in the box still counts";

    EXPECT_EQ(h.activityFor(39), &h.activity[0]);
    EXPECT_EQ(h.activityFor(38), nullptr);
}

} // namespace
} // namespace kobble::brain
