/*
 * Checks travel::boundRestoredFarewell, which edits a household in place so that its farewell plan
 * and postcards fit the travel limits. One test builds an oversized household in memory and
 * compares exact results. The other decodes JSON files from the fuzz corpus and then bounds them,
 * so decoding has to accept oversized lists and leave the trimming to the second step.
 */
#include "brain/household/Household.hpp"
#include "brain/travel/FarewellLimits.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

TEST(FarewellLimits, AFarewellReadBackHoldsOnlyWhatAPlanCouldHold) {
    Household h;
    std::vector<core::Uuid> ids;
    for (int i = 0; i < 8; ++i) ids.push_back(core::Uuid::random());
    using enum FarewellTruceOutcome;
    h.farewell = GreatFarewell{
        .plan = {.friends = {ids[0], ids[1], ids[1], ids[2], ids[3], ids[4], ids[5]},
                 .foes = {ids[0], ids[6], ids[7], ids[5], ids[6], ids[1], ids[2]},
                 .attempts = {{ids[0], hug}, {ids[7], lastDig}, {ids[7], hug}, {ids[6], hug}, {ids[5], hug}},
                 .lineSeed = 12000}};
    h.farewellLog = FarewellLog{.postcards = {Postcard{.place = "Sunny-Cove", .line = 7},
                                              Postcard{.place = "sunny-cove", .line = -1}}};
    travel::boundRestoredFarewell(h);
    const GreatFarewellPlan& plan = h.farewell->plan;
    // The repeated friend is dropped before the list is cut to five, so ids[4] keeps its place and
    // ids[5] is the one left out.
    EXPECT_EQ(plan.friends, (std::vector{ids[0], ids[1], ids[2], ids[3], ids[4]}));
    // Foes lose repeats and whoever is still among the friends. ids[5] stays a foe because the cut
    // had already taken it off the friends list.
    EXPECT_EQ(plan.foes, (std::vector{ids[6], ids[7], ids[5]}));
    // Attempts keep their own order, not that of the foes. ids[0] is no foe, so its attempt goes,
    // and of the two entries for ids[7] the first wins.
    EXPECT_EQ(plan.attempts, (std::vector<FarewellTruceAttempt>{{ids[7], lastDig}, {ids[6], hug}, {ids[5], hug}}));
    // Clamped, not wrapped: 12000 becomes 9999, where a remainder by 10000 would give 2000.
    EXPECT_EQ(plan.lineSeed, 9999);
    EXPECT_EQ(h.farewellLog->postcards[0].place, "sunny-cove");
    // Lines are clamped at both ends: 7 comes down to 3 here, and -1 comes up to 0 on the second
    // card.
    EXPECT_EQ(h.farewellLog->postcards[0].line, 3);
    EXPECT_EQ(h.farewellLog->postcards[1].line, 0);

    Household plain;
    plain.farewell = GreatFarewell{.plan = {.friends = {ids[0]}, .lineSeed = 0}};
    const Household before = plain;
    travel::boundRestoredFarewell(plain);
    EXPECT_EQ(plain, before) << "a plan within its limits is left as it is";
}

// The household harness's seeds: an overfull plan, postcards from places the atlas does not know
// by that exact id, and an outcome spelt with a capital.
TEST(FarewellLimits, TheSeedsOfTheHouseholdHarnessReadAsTheyShould) {
    const auto read = [](const char* name) {
        std::ifstream in(std::filesystem::path(KOBBLE_SOURCE_DIR) / "fuzz/corpus/household" / name);
        return decodeHousehold(std::string(std::istreambuf_iterator<char>(in), {}));
    };
    EXPECT_FALSE(read("farewell-outcome-Hug.json"));
    auto overfull = read("farewell-plan-overfull.json");
    // Decoding yields a household or an error, so the test must stop here before the result is
    // dereferenced.
    ASSERT_TRUE(overfull) << overfull.error().describe();
    travel::boundRestoredFarewell(*overfull);
    const GreatFarewellPlan& plan = overfull->farewell->plan;
    EXPECT_EQ(plan.friends.size(), travel::mostFarewellFriends);
    EXPECT_EQ(plan.foes.size(), travel::mostFarewellFoes);
    EXPECT_EQ(plan.attempts.size(), travel::mostFarewellTruces);
    EXPECT_EQ(plan.lineSeed, 0);
    auto cards = read("farewell-postcard-places.json");
    ASSERT_TRUE(cards) << cards.error().describe();
    travel::boundRestoredFarewell(*cards);
    for (const Postcard& card : cards->farewellLog->postcards) {
        EXPECT_EQ(card.place, "sunny-cove");
        EXPECT_TRUE(card.line >= 0 && card.line < travel::postcardLines);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
