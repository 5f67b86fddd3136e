/*
 * Checks the two ways a case ends: closeCase stamps a decision on it, and makeUpAfterCase mends
 * the bond between the two pets. Both return the events they cause, so the tests compare the
 * household's state with what is announced.
 */
#include "brain/fixtures/BelongingsFixture.hpp"
#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/justice/JusticeEvents.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::JusticeWorld;
using testing::tagsOf;

TEST(Closing, ACaseClosesWithItsDeciderAndDayAndIsAnnouncedOnlyWhenAsked) {
    JusticeWorld world;
    world.file(world.miso, world.pip, CaseStatus::hearing);
    // Moving the clock on after filing makes decidedAt prove the time of closing, not of filing.
    world.advance(60);
    EXPECT_TRUE(justice::closeCase(world.brain, 0, CaseStatus::warning, CaseDecider::officer, false).empty());
    const PetCase& closed = world.brain.household.cases->front();
    EXPECT_EQ(closed.status, CaseStatus::warning);
    EXPECT_EQ(closed.decidedBy, CaseDecider::officer);
    EXPECT_EQ(closed.decidedAt, world.brain.now());
    EXPECT_EQ(closed.closedDay, world.brain.household.day);

    // Closing the same index again is accepted and replaces the earlier decision, so an absent
    // decider erases the officer. The event carries the case as it stands after the change.
    const BrainEvents events = justice::closeCase(world.brain, 0, CaseStatus::dismissed, std::nullopt, true);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].as<event::CaseDecided>()->petCase.decidedBy, std::nullopt) << "the decider is overwritten";
}

TEST(Closing, MakingUpWarmsBothClearsTheirGrudgesAndBothRemember) {
    JusticeWorld world;
    const core::Uuid bea = world.add("Bea");
    world.setAffinity(world.miso, world.pip, -40);
    world.setAffinity(world.pip, world.miso, -40);
    for (Relationship& bond : world.brain.household.relationships) bond.topic = "the prank";
    Memory& aboutPip = world.remembers(world.miso, MemoryKind::prank, {world.pip, world.miso}, "{a} pranked me.");
    aboutPip.isGrudge = true;
    // The id is copied out before another memory is added, so the later lookup does not rely on
    // this reference staying valid.
    const core::Uuid pipGrudge = aboutPip.id;
    Memory& aboutBea = world.remembers(world.miso, MemoryKind::prank, {bea, world.miso}, "{a} pranked me.");
    aboutBea.isGrudge = true;
    const core::Uuid beaGrudge = aboutBea.id;

    const BrainEvents events = justice::makeUpAfterCase(world.brain, world.miso, world.pip, 3);
    const auto tags = tagsOf(events);
    // Other events may come first, so only the last two are pinned. The size check also keeps
    // size() - 2 from wrapping around.
    ASSERT_GE(tags.size(), 2u);
    EXPECT_EQ(tags[tags.size() - 2], "memoryAdded");
    EXPECT_EQ(tags.back(), "memoryAdded");
    EXPECT_EQ(events[events.size() - 2].as<event::MemoryAdded>()->memory.owner, world.miso);
    EXPECT_EQ(events.back().as<event::MemoryAdded>()->memory.templateText, "Made up with {other}.");
    EXPECT_GT(world.brain.household.affinity(world.miso, world.pip), -40);
    EXPECT_GT(world.brain.household.affinity(world.pip, world.miso), -40);

    const auto resolved = [&](const core::Uuid& id) {
        // The result of find is dereferenced unchecked, so the id must belong to a memory still in
        // the household.
        return std::ranges::find(world.brain.household.memories, id, &Memory::id)->resolved;
    };
    EXPECT_TRUE(resolved(pipGrudge));
    EXPECT_FALSE(resolved(beaGrudge)) << "a grudge about a third pet stays open";
    for (const Relationship& bond : world.brain.household.relationships) {
        // Bonds are directional, so the pair owns two of them and both must lose their topic; a
        // bond with Bea on either end keeps its own.
        const bool pair = (bond.from == world.miso && bond.to == world.pip) || (bond.from == world.pip && bond.to == world.miso);
        EXPECT_EQ(bond.topic.has_value(), !pair);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
