/*
 * Follows a truce from its making to its end, held or broken, and checks who may broker one and
 * with what chance. makeTruce changes affinities, grudges, simmers and topics at once; after that
 * tidyTruces ends it by the calendar, or a hostile affinity change through the brain breaks it.
 * The household holds the truces, and lookups take the pair in either order.
 */
#include "brain/fixtures/GroupWorld.hpp"
#include "brain/group/GroupLife.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::BrainFixture;

// Two pets to quarrel and a mediator; "peacemaker" is a trait that the chance tests take away and
// give back.
struct Truces : testing::GroupWorld {
    core::Uuid a = add("A");
    core::Uuid b = add("B");
    core::Uuid m = add("M", {"peacemaker"});
    // The id of a new open grudge of the owner's.
    core::Uuid grudge(const core::Uuid& owner, std::vector<core::Uuid> actors) {
        // Puts the memory straight into the household and hands back its id, by which resolved
        // finds it after other memories have been added.
        return world.brain.household.memories
            .emplace_back(Memory::make(world.brain.newID(), owner, 1, BrainFixture::start, MemoryKind::fight,
                                       std::move(actors), "grr", {}, 0.5, true, false))
            .id;
    }
    bool resolved(const core::Uuid& memory) {
        // The memory must still be in the list, as the entry found is read without a check.
        return std::ranges::find(world.brain.household.memories, memory, &Memory::id)->resolved;
    }
    // Both sides dislike each other and both trust the mediator, which is all canBroker asks for
    // when m is around.
    void quarrel() {
        world.setAffinity(a, b, -40);
        world.setAffinity(b, a, -40);
        world.setAffinity(a, m, 30);
        world.setAffinity(b, m, 30);
    }
};

TEST_F(Truces, MakingOneLiftsTheQuarrelToMinusTwentyFiveAndResolvesOnlyTheirOwnGrudges) {
    // One side lies below the floor of -25 and one above it. The first ends at the floor; the
    // second, at -10, still rises, to 0.
    world.setAffinity(a, b, -60);
    world.setAffinity(b, a, -10);
    for (auto& r : world.brain.household.relationships)
        if (r.from == a && r.to == b) r.topic = "snacks";
    // The order of the actors does not matter, only that no third pet is involved; the crowded
    // grudge also names m and so stays open.
    const core::Uuid theirs = grudge(a, {b, a});
    const core::Uuid crowded = grudge(a, {a, b, m});
    world.pet(a).simmer = Simmer{.toward = m};

    const BrainEvents events = group::makeTruce(world.brain, a, b, m);
    EXPECT_DOUBLE_EQ(affinity(a, b), -25);
    EXPECT_DOUBLE_EQ(affinity(b, a), 0);
    EXPECT_TRUE(resolved(theirs));
    EXPECT_FALSE(resolved(crowded));
    // The simmer was aimed at the mediator, not at b, and still loses its target. The simmer
    // itself remains.
    EXPECT_FALSE(world.pet(a).simmer->toward);
    for (const auto& r : world.brain.household.relationships)
        if ((r.from == a && r.to == b) || (r.from == b && r.to == a)) {
            // The topic was set from a to b only, but neither direction may have one afterwards.
            EXPECT_FALSE(r.topic);
        }

    const auto made = group::truce(world.brain, b, a);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->until, made->since + group::truceDays);
    EXPECT_EQ(made->mediator, m);
    // The event carries the truce just as the household stores it, with its days and mediator.
    EXPECT_NE(std::ranges::find(events, BrainEvent{event::TruceMade{*made}}), events.end());
    ASSERT_EQ(world.brain.memories(m).size(), 1u);
    EXPECT_EQ(world.brain.memories(m)[0].templateText, "Got {a} and {b} to sign a truce. Legend.");
    EXPECT_EQ(world.brain.memories(m)[0].params.at("a"), Memory::petParam(a));
}

TEST_F(Truces, ARefusedTruceChangesNothing) {
    (void)group::makeTruce(world.brain, a, b, std::nullopt);
    // A full copy of the household, so that a refusal with any side effect would show.
    const Household before = world.brain.household;
    // Refused in turn: a pair that already has a truce, though named the other way round, a pet
    // with itself, and a partner nobody knows.
    EXPECT_TRUE(group::makeTruce(world.brain, b, a, std::nullopt).empty());
    EXPECT_TRUE(group::makeTruce(world.brain, m, m, std::nullopt).empty());
    EXPECT_TRUE(group::makeTruce(world.brain, m, core::Uuid::random(), std::nullopt).empty());
    EXPECT_EQ(world.brain.household, before);
}

TEST_F(Truces, AStrangerAsMediatorIsRecordedButNeitherThankedNorRemembered) {
    const core::Uuid stranger = core::Uuid::random();
    (void)group::makeTruce(world.brain, a, b, stranger);
    EXPECT_EQ(group::truce(world.brain, a, b)->mediator, stranger);
    // The one memory is of the truce; a mediator from outside adds nothing to it.
    EXPECT_EQ(world.brain.memories(a).size(), 1u);
}

TEST_F(Truces, ATruceOfDayTenRunsOnDayFourteenAndHoldsOnDayFifteen) {
    world.brain.household.day = 10;
    (void)group::makeTruce(world.brain, a, b, std::nullopt);
    // Read after the truce was made, so the 8 points for holding are not mixed up with the lift at
    // the start.
    const double before = affinity(a, b);
    world.brain.household.day = 14;
    // A truce made on day 10 still has a day to go on day 14, and the nightly tidying leaves it
    // alone.
    EXPECT_TRUE(group::tidyTruces(world.brain).empty());
    EXPECT_TRUE(group::hasTruce(world.brain, a, b));
    world.brain.household.day = 15;
    const BrainEvents events = group::tidyTruces(world.brain);
    EXPECT_FALSE(group::hasTruce(world.brain, a, b));
    // With the last truce gone the optional is reset, not left as an empty list.
    EXPECT_FALSE(world.brain.household.truces);
    EXPECT_DOUBLE_EQ(affinity(a, b), before + 8);
    // One event for the pair, not one for each pet.
    EXPECT_EQ(std::ranges::count_if(events, [](const BrainEvent& e) { return e.is<event::TruceHeld>(); }), 1);
    EXPECT_EQ(world.brain.memories(b).back().templateText, "The truce with {other} held. We're ok now.");
}

TEST_F(Truces, AHostileActBreaksTheTruceWithMemoriesForBothSides) {
    (void)group::makeTruce(world.brain, a, b, std::nullopt);
    // A loss of 3 is hostile enough. It goes through the brain's usual way of changing affinity,
    // so no caller has to end the truce itself.
    const BrainEvents events = world.brain.changeAffinity(b, a, -3);
    EXPECT_FALSE(group::hasTruce(world.brain, a, b));
    EXPECT_TRUE(std::ranges::any_of(events, [](const BrainEvent& e) { return e.is<event::TruceBroken>(); }));
    EXPECT_EQ(world.brain.memories(a).back().templateText, "The truce with {other} is off.");
    // The truce is already gone, so breaking it again yields no events.
    EXPECT_TRUE(group::breakTruce(world.brain, a, b).empty());
}

TEST_F(Truces, OnlyAPresentMediatorTrustedByAQuarrellingPairCanBroker) {
    quarrel();
    EXPECT_TRUE(group::canBroker(world.brain, m, a, b));
    world.pet(m).status = PetStatus{petstatus::InBox{}};
    EXPECT_FALSE(group::canBroker(world.brain, m, a, b));
    // A pet that is out of its box counts as present. It is brought back so that the next refusal
    // can only come from the missing trust.
    world.pet(m).status = PetStatus{petstatus::Out{}};
    // Both sides must trust the mediator: 9.9 from b is too little, although a still feels 30.
    world.setAffinity(b, m, 9.9);
    EXPECT_FALSE(group::canBroker(world.brain, m, a, b));
    // Trust is restored first, so that only the neutral pair is left as a reason to refuse.
    world.setAffinity(b, m, 30);
    world.setAffinity(a, b, 0);
    world.setAffinity(b, a, 0);
    EXPECT_FALSE(group::canBroker(world.brain, m, a, b)); // neutral
}

TEST_F(Truces, PeaceChanceStartsAtAThirdAndStaysWithinItsBounds) {
    world.pet(m).traits.clear();
    // Takes the relationships out and keeps them for later: without affinities and without the
    // mediator's trait only the base chance of 0.3 is left.
    const auto relationships = std::exchange(world.brain.household.relationships, {});
    EXPECT_DOUBLE_EQ(group::peaceChance(world.brain, m, a, b), 0.3);
    world.brain.household.relationships = relationships;
    // An unknown mediator gets the lowest chance, not zero.
    EXPECT_DOUBLE_EQ(group::peaceChance(world.brain, core::Uuid::random(), a, b), 0.1);
    world.pet(m).traits = {"peacemaker"};
    world.setAffinity(a, m, 50);
    world.setAffinity(b, m, 50);
    // The trait and the trust of 50 from both sides together add 0.45 to the base.
    EXPECT_DOUBLE_EQ(group::peaceChance(world.brain, m, a, b), 0.75);
    world.pet(m).traits = {"peacemaker", "friendly", "loyal"};
    world.setAffinity(a, m, 100);
    world.setAffinity(b, m, 100);
    // More helpful traits and full trust would go higher, but the chance stops at 0.85.
    EXPECT_DOUBLE_EQ(group::peaceChance(world.brain, m, a, b), 0.85);
    world.pet(m).traits.clear();
    world.pet(a).traits = world.pet(b).traits = {"holdsGrudges", "proud"};
    world.setAffinity(a, m, -100);
    world.setAffinity(b, m, -100);
    // Stubborn traits and full distrust push it down only as far as 0.1, so a try is never
    // hopeless.
    EXPECT_DOUBLE_EQ(group::peaceChance(world.brain, m, a, b), 0.1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
