#include "brain/fixtures/BrainFixture.hpp"
#include "brain/opps/Opps.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

struct OppVictims : ::testing::Test {
    testing::BrainFixture world;
    core::Uuid a = world.add("Ada");
    core::Uuid b = world.add("Bo");
    core::Uuid c = world.add("Cy");
    core::Uuid d = world.add("Dee");

    void chased(const core::Uuid& pet, std::vector<int> daysAgo) {
        auto& record = world.brain.household.lastOpp;
        if (!record) record = OppRecord{.day = world.brain.household.day, .visits = 1, .outcome = "gotAway"};
        auto& days = record->victimDays.emplace()[pet.text()];
        for (int ago : daysAgo) days.push_back(world.brain.household.day - ago);
    }
};

TEST_F(OppVictims, APetIsLeftAloneAfterAChaseTodayOrYesterdayOrTwoThisWeek) {
    world.brain.household.day = 30;
    struct Case {
        std::vector<int> daysAgo;
        bool eligible;
    };
    const Case cases[] = {
        {{}, true},      {{0}, false},    {{1}, false},    {{2}, true},    {{-1}, false}, // a day ahead counts as recent
        {{3, 6}, false}, {{3, 7}, true},  {{2, 9, 12}, true},
    };
    for (const Case& k : cases) {
        chased(a, k.daysAgo);
        EXPECT_EQ(opps::mayBeOppVictim(world.brain, a), k.eligible) << ::testing::PrintToString(k.daysAgo);
    }
}

TEST_F(OppVictims, APetRestingAfterAPetitionComesBackOnItsRestDay) {
    Petition petition = Petition::started(a, 1);
    petition.restUntilDay = world.brain.household.day + 1;
    world.brain.household.petitions = std::map<std::string, Petition>{{a.text(), petition}};
    EXPECT_FALSE(opps::mayBeOppVictim(world.brain, a));
    EXPECT_TRUE(opps::isResting(world.brain, a));
    ++world.brain.household.day;
    EXPECT_TRUE(opps::mayBeOppVictim(world.brain, a));
    EXPECT_FALSE(opps::isResting(world.brain, a));
}

TEST_F(OppVictims, OnlyOutPetsOfTheHouseholdThatAreNeitherStraysNorBusyCanBeDrawn) {
    world.pet(b).status = petstatus::InBox{};
    world.pet(c).isStray = true;
    world.brain.context.occupied.insert(d);
    const core::Uuid stranger = core::Uuid::random();
    const core::Uuid e = world.add("Eve");
    EXPECT_EQ(opps::eligibleOppVictims(world.brain, {e, stranger, d, c, b, a, a}), (std::vector{a, e}))
        << "household order, whatever the candidates' order";
}

TEST_F(OppVictims, VictimsAreDistinctAndCostOneDrawEachAndNothingWhenNoneIsWanted) {
    const std::vector<core::Uuid> all{a, b, c, d};
    const Household before = world.brain.household;
    for (const int count : {0, -2}) {
        auto rng = core::PCG32::seeded(7, 1);
        const auto untouched = rng;
        EXPECT_TRUE(opps::oppVictims(world.brain, all, count, rng).empty());
        EXPECT_EQ(rng, untouched);
    }
    auto rng = core::PCG32::seeded(7, 1);
    auto replay = rng;
    const auto drawn = opps::oppVictims(world.brain, all, 9, rng);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 4u);
    for (int i = 0; i < 4; ++i) replay.next32();
    EXPECT_EQ(rng, replay) << "one draw per victim, and no more once the pool is empty";
    EXPECT_EQ(world.brain.household, before);

    world.brain.context.occupied = {a, b, c, d};
    auto idle = core::PCG32::seeded(7, 1);
    const auto untouched = idle;
    EXPECT_EQ(opps::oppVictim(world.brain, all, idle), std::nullopt);
    EXPECT_EQ(idle, untouched);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
