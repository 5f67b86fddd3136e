/*
 * Checks how much of a damaged or oversized set of justice data survives loading. Each test edits
 * the JSON of the full household and decodes it again. Bad cases and records fall out one by one
 * while their neighbours stay, numbers out of range are replaced or clamped, and long lists keep
 * their newest entries.
 */
#include "brain/fixtures/FullRecords.hpp"
#include "brain/household/Household.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using core::Json;

Json storedHousehold() { return Json::parse(encodeHousehold(testing::fullHousehold()).value()); }

Household read(const Json& stored) {
    auto household = decodeHousehold(stored.dump());
    // EXPECT and not ASSERT, since gtest's fatal checks return without a value and so need a void
    // function. After a failure the caller goes on with an empty household.
    EXPECT_TRUE(household) << household.error().describe();
    return household.value_or(Household{});
}

// Pads the number to the twelve digits of an id's last group, so 60 ends in 000000000060. An int
// has at most eleven characters, sign included, so the unsigned subtraction cannot wrap.
std::string caseID(int n) {
    std::string digits = std::to_string(n);
    return "00000000-0000-4000-8000-" + std::string(12 - digits.size(), '0') + digits;
}

TEST(JusticeLists, AnUnreadableCaseIsDroppedAloneAndOnlyTheNewestAreRead) {
    Json stored = storedHousehold();
    const Json good = stored["cases"][0];
    Json broken = good;
    broken["status"] = "timeout"; // the scene word, not the status
    Json wrongID = good;
    wrongID["reporter"] = "not-an-id";
    // The good case sits between two bad ones, so the reader has to carry on after a failure.
    stored["cases"] = Json::array({broken, good, wrongID});
    const Household household = read(stored);
    ASSERT_TRUE(household.cases);
    EXPECT_EQ(*household.cases, std::vector<PetCase>{testing::fullCase()});

    stored["cases"] = Json::array();
    // With 61 cases the list is one over its bound: case 0 goes, and cases 1 to 60 stay.
    for (int n = 0; n < 61; ++n) {
        Json filed = good;
        filed["id"] = caseID(n);
        stored["cases"].push_back(filed);
    }
    const Household kept = read(stored);
    ASSERT_EQ(kept.cases->size(), casesKept);
    EXPECT_EQ(kept.cases->front().id.text(), caseID(1)) << "the oldest case is the one left unread";
}

TEST(JusticeLists, EvidenceThatIsNoFractionReadsAsTheKindsOwn) {
    // JSON has no literal for NaN, so it arrives as a string here. The others lie above 1, below
    // 0, or are null.
    const Json odd[] = {Json("nan"), Json(1.5), Json(-0.1), Json(nullptr)};
    for (const Json& evidence : odd) {
        SCOPED_TRACE(evidence.dump());
        Json stored = storedHousehold();
        stored["cases"][0]["evidence"] = evidence;
        const Household household = read(stored);
        ASSERT_TRUE(household.cases && household.cases->size() == 1);
        EXPECT_EQ(household.cases->front().evidence, 0.7) << "a late loan's usual evidence";
        EXPECT_TRUE(encodeHousehold(household)) << "and it saves again";
    }
    // JSON text cannot hold this number at all: the save fails to read as a whole, without a throw.
    std::string text = storedHousehold().dump();
    const std::string evidence = "\"evidence\":0.65";
    // The replacement below needs a valid position, because std::string::replace throws when given
    // npos.
    ASSERT_NE(text.find(evidence), std::string::npos);
    text.replace(text.find(evidence), evidence.size(), "\"evidence\":1e999");
    EXPECT_FALSE(decodeHousehold(text));
}

TEST(JusticeLists, RecordsReadEntryByEntryWithinTheirBounds) {
    Json stored = storedHousehold();
    const std::string pet = stored["records"].begin().key();
    Json record = stored["records"].begin().value();
    // Both numbers lie outside the allowed range and are clamped, 50 to 12 and -3 to 0, while the
    // record itself stays.
    record["menace"] = 50;
    record["good"] = -3;
    record.erase("court");
    Json lower = record;
    std::string lowerKey = pet;
    for (char& c : lowerKey) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Json broken = record;
    broken["falseAlarms"] = "many";
    // The key from caseID(5) is a proper id, so it is the text in falseAlarms that costs this
    // entry its place.
    stored["records"] = Json::object({{pet, record}, {lowerKey, lower}, {caseID(5), broken}, {"pip", record}});

    const Household household = read(stored);
    ASSERT_TRUE(household.records);
    ASSERT_EQ(household.records->size(), 1u) << "a key that is no exact id, or a broken record, is dropped alone";
    const CitizenRecord& kept = household.records->at(pet);
    EXPECT_EQ(kept.menace, 12);
    EXPECT_EQ(kept.good, 0);
}

TEST(JusticeLists, ACourtListReadsItsNewestEight) {
    Json stored = storedHousehold();
    // This refers into the stored JSON, so the later edits through it are part of what read()
    // decodes.
    Json& record = stored["records"].begin().value();
    const Json entry = record["court"][0];
    record["court"] = Json::array();
    for (int day = 1; day <= 10; ++day) {
        Json ruling = entry;
        ruling["day"] = day;
        record["court"].push_back(ruling);
    }
    // The ruling of day n sits at index n - 1. Of ten rulings the newest eight are days 3 to 10,
    // so index 0 is skipped without being decoded, while index 9, broken further down, is read and
    // fails.
    record["court"][0]["ruling"] = "lifelong"; // too old to be read
    const Household household = read(stored);
    const auto& court = *household.records->begin()->second.court;
    ASSERT_EQ(court.size(), courtKept);
    EXPECT_EQ(court.front().day, 3);
    EXPECT_EQ(court.back().day, 10);

    record["court"][9]["ruling"] = "lifelong";
    EXPECT_TRUE(read(stored).records.value_or(std::map<std::string, CitizenRecord>{}).empty())
        << "a broken entry of the newest costs its record alone";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
