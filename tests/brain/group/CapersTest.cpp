/*
 * Pins down when two pets may gang up on a third and what that leaves among them. SetUp puts the
 * affinities right on the limits, so a tenth of a point is enough to turn the answer of canCaper.
 * That function only gives advice: caper itself still runs against a pet under truce and breaks
 * the truce.
 */
#include "brain/fixtures/GroupWorld.hpp"
#include "brain/group/GroupLife.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

struct Capers : testing::GroupWorld {
    core::Uuid a = add("A");
    core::Uuid b = add("B");
    core::Uuid c = add("C");
    // Runs before every test and is also called by hand to put these four affinities back. It
    // doesn't lift truces.
    void SetUp() override {
        world.setAffinity(a, b, 15);
        world.setAffinity(b, a, 15);
        world.setAffinity(a, c, 15);
        world.setAffinity(b, c, 0);
    }
};

TEST_F(Capers, PartnersMustLikeEachOtherAtFifteenAndTheTargetAtMostThat) {
    EXPECT_TRUE(group::canCaper(world.brain, a, b, c));
    // Each entry breaks one condition by 0.1: partners need at least 15 both ways, and neither may
    // like the target above 15.
    const struct {
        core::Uuid from, to;
        double affinity;
    } spoilers[] = {{a, b, 14.9}, {b, a, 14.9}, {a, c, 15.1}, {b, c, 15.1}};
    for (const auto& spoiler : spoilers) {
        Capers::SetUp();
        world.setAffinity(spoiler.from, spoiler.to, spoiler.affinity);
        EXPECT_FALSE(group::canCaper(world.brain, a, b, c)) << spoiler.affinity;
    }
    Capers::SetUp();
    EXPECT_FALSE(group::canCaper(world.brain, a, b, a));
    (void)group::makeTruce(world.brain, b, a, std::nullopt); // between the partners: no matter
    // Restores the affinities, so the next answer depends on the truce alone.
    Capers::SetUp();
    EXPECT_TRUE(group::canCaper(world.brain, a, b, c));
    (void)group::makeTruce(world.brain, a, c, std::nullopt);
    Capers::SetUp();
    EXPECT_FALSE(group::canCaper(world.brain, a, b, c));
}

TEST_F(Capers, ACaperBondsThePartnersAndLeavesTheTargetAGrudgeAgainstBoth) {
    const BrainEvents events = group::caper(world.brain, a, b, c);
    // 15 from SetUp plus 6 for the shared prank.
    EXPECT_DOUBLE_EQ(world.brain.household.affinity(a, b), 21);
    EXPECT_EQ(std::ranges::count_if(events, [](const BrainEvent& e) { return e.is<event::MemoryAdded>(); }), 3);
    const auto target = world.brain.memories(c);
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target[0].templateText, "{a} and {b} ganged up on me.");
    EXPECT_TRUE(target[0].isGrudge);
    // The order counts: first partner, target, second partner.
    EXPECT_EQ(target[0].actors, (std::vector<core::Uuid>{a, c, b}));
    EXPECT_EQ(world.brain.memories(b)[0].templateText, "Pulled one over on {c} with {a}. Worth it.");
    EXPECT_EQ(world.brain.memories(b)[0].params.at("c"), Memory::petParam(c));
}

TEST_F(Capers, APrankOnAPartnerIsNoCaper) {
    // A copy of the whole household, so any trace of the refused caper would show.
    const Household before = world.brain.household;
    EXPECT_TRUE(group::caper(world.brain, a, b, a).empty());
    EXPECT_EQ(world.brain.household, before);
}

TEST_F(Capers, ACaperOnATruceStillRunsAndBreaksIt) {
    (void)group::makeTruce(world.brain, a, c, std::nullopt);
    const BrainEvents events = group::caper(world.brain, a, b, c);
    // The truce was with just one of the partners, and that is enough for it to break.
    EXPECT_FALSE(group::hasTruce(world.brain, a, c));
    EXPECT_TRUE(std::ranges::any_of(events, [](const BrainEvent& e) { return e.is<event::TruceBroken>(); }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
