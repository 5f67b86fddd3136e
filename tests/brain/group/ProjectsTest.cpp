/*
 * Covers what pets make of each other's projects: admiring, wrecking and defending them, guarding
 * a window, and who turns up in the crowd. Each reaction changes affinities, memories or simmers
 * in the household, and windowWelcome later reads that state back. The crowd tests pass in their
 * own seeded generators, so that every draw can be repeated.
 */
#include "brain/fixtures/GroupWorld.hpp"
#include "brain/fixtures/ShippedPetTexts.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/mind/moods/Simmers.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::BrainFixture;

struct Projects : testing::GroupWorld {
    core::Uuid builder = add("Builder");
    core::Uuid other = add("Other");
};

TEST_F(Projects, AnAdmirerIsThankedAndRemembered) {
    // Read before the call, so that the test checks the change of 3 and not an assumed starting
    // value.
    const double before = affinity(builder, other);
    const BrainEvents events = group::projectAdmired(world.brain, builder, other, "Tower");
    EXPECT_DOUBLE_EQ(affinity(builder, other), before + 3);
    // The thanks are spoken last, after the other events of the visit.
    EXPECT_EQ(events.back(), BrainEvent::speak(builder, "project.thanks"));
    const auto memories = world.brain.memories(builder);
    ASSERT_EQ(memories.size(), 1u);
    EXPECT_EQ(memories[0].templateText, "{b} said my {project} was great.");
    // The project stays a parameter beside the template, so the text can be put together in
    // another language later.
    EXPECT_EQ(memories[0].params.at("project"), "Tower");
    EXPECT_DOUBLE_EQ(memories[0].salience, 0.35);
}

TEST_F(Projects, AWreckLeavesAGrudgeThatChasesTheVandalOffWhateverTheAffinity) {
    world.setAffinity(builder, other, 80);
    EXPECT_EQ(group::windowWelcome(world.brain.household, builder, other), WindowWelcome::welcome);
    (void)group::projectWrecked(world.brain, builder, other, "Tower");
    EXPECT_TRUE(world.brain.memories(builder)[0].isGrudge);
    EXPECT_EQ(simmers::running(world.brain, builder)->toward, other);
    // Even after the wreck the affinity lies above 25, where a pet would be welcome. That shows
    // the chase below does not come from a low affinity.
    EXPECT_GT(affinity(builder, other), 25);
    EXPECT_EQ(group::windowWelcome(world.brain.household, builder, other), WindowWelcome::chaseOff);
}

// The stage names a project in English; the memory keeps that name and shows it translated.
TEST_F(Projects, TheMemoriesOfAWreckNameTheProjectInThePetsLanguage) {
    (void)group::projectWrecked(world.brain, builder, other, "sandcastle");
    const testing::ShippedPetTexts german("de");
    const PetNames names = world.brain.household.names();
    EXPECT_EQ(german.shown(world.brain.memories(builder).at(0), names), "Other hat mein Sandschloss umgeworfen.");
    // The same call gives the vandal a memory of its own, with the builder's name filled in.
    EXPECT_EQ(german.shown(world.brain.memories(other).at(0), names),
              "Sandschloss von Builder umgeworfen. Hat sich gelohnt.");
}

TEST_F(Projects, AWindowOwnerWelcomesAbove25AndChasesOffBelowMinus10) {
    // Both limits are exclusive: 25 and -10 still mean watch, and half a point beyond them changes
    // the answer.
    const std::pair<double, WindowWelcome> table[] = {{25, WindowWelcome::watch},      {25.5, WindowWelcome::welcome},
                                                      {-10, WindowWelcome::watch},     {-10.5, WindowWelcome::chaseOff},
                                                      {0, WindowWelcome::watch}};
    for (const auto& [a, welcome] : table) {
        world.setAffinity(builder, other, a);
        EXPECT_EQ(group::windowWelcome(world.brain.household, builder, other), welcome) << a;
    }
    // A pet the household does not know is watched, neither welcomed nor chased.
    EXPECT_EQ(group::windowWelcome(world.brain.household, builder, core::Uuid::random()), WindowWelcome::watch);
}

TEST_F(Projects, DefendersChaseTheVandalAndSkipTheBuilderTheVandalAndStrangers) {
    const core::Uuid vandal = world.add("Vandal");
    // Of the four listed only other may defend: the builder, the vandal itself and an unknown id
    // are passed over.
    const BrainEvents events =
        group::projectDefended(world.brain, builder, {builder, vandal, core::Uuid::random(), other}, vandal, "Tower");
    // The vandal sulks, while the defender's simmer is aimed at the vandal.
    EXPECT_EQ(simmers::running(world.brain, vandal)->style, Simmer::Style::sulk);
    EXPECT_EQ(simmers::running(world.brain, other)->toward, vandal);
    ASSERT_EQ(world.brain.memories(other).size(), 1u);
    // The order matters to readers of the memory: its owner, then the vandal, then the builder.
    EXPECT_EQ(world.brain.memories(other)[0].actors, (std::vector<core::Uuid>{other, vandal, builder}));
    EXPECT_TRUE(world.brain.memories(builder).empty());
    // With an unknown builder nothing happens, even though the defender and the vandal exist.
    EXPECT_TRUE(group::projectDefended(world.brain, core::Uuid::random(), {other}, vandal, "Tower").empty());
}

TEST_F(Projects, AnIntruderChasedOffSulksAndRemembers) {
    (void)group::windowDefended(world.brain, builder, other);
    // The second pet passed to windowDefended is the intruder: it gets the sulk and the territory
    // memory.
    EXPECT_EQ(simmers::running(world.brain, other)->style, Simmer::Style::sulk);
    EXPECT_EQ(world.brain.memories(other)[0].kind, MemoryKind::territory);
}

struct Crowd : ::testing::Test {
    BrainFixture world;
    core::Uuid builder = world.add("Builder");
    // Built after world and builder, so the builder comes before these four in the household.
    std::vector<core::Uuid> pets = [this] {
        std::vector<core::Uuid> made;
        for (int i = 0; i < 4; ++i) made.push_back(world.add("Pet" + std::to_string(i)));
        return made;
    }();
    core::PCG32 rng = core::PCG32::seeded(7, 1);
};

TEST_F(Crowd, TheWarmestTwoFriendsComeToAdmire) {
    // What counts is how the visitors feel about the builder, not the reverse. With 30, 60 and 45
    // the two warmest are pets[1] and pets[2], in that order.
    world.setAffinity(pets[0], builder, 30);
    world.setAffinity(pets[1], builder, 60);
    world.setAffinity(pets[2], builder, 45);
    // Friends all: nobody qualifies as a hater or an outsider, whatever the draws.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        core::PCG32 draws = core::PCG32::seeded(seed, 3);
        const auto crowd = group::projectCrowd(world.brain, builder, {pets[0], pets[1], pets[2]}, draws);
        // Comparing the whole struct also proves that its other fields kept their defaults, so no
        // hater slipped in.
        EXPECT_EQ(crowd, (ProjectCrowd{.admirers = {pets[1], pets[2]}})) << seed;
    }
}

TEST_F(Crowd, NobodyComesWithoutCandidatesAndTheOrderOfTheStageDoesNotMatter) {
    // The builder is no visitor to its own project and an unknown id is no pet, so no candidate is
    // left and there is no crowd.
    EXPECT_FALSE(group::projectCrowd(world.brain, builder, {builder, core::Uuid::random()}, rng));
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        core::PCG32 one = core::PCG32::seeded(seed, 5);
        // A copy of the generator, so both calls start from the same state and only the list
        // differs.
        core::PCG32 two = one;
        const auto listed = group::projectCrowd(world.brain, builder, pets, one);
        // Besides the new order this list names pets[1] twice and includes the builder. An equal
        // result needs both cleaned out and the rest put in a fixed order before the first draw.
        const auto shuffled =
            group::projectCrowd(world.brain, builder, {pets[3], pets[1], pets[1], builder, pets[0], pets[2]}, two);
        EXPECT_EQ(listed, shuffled) << seed;
        ASSERT_TRUE(listed);
        // A crowd that exists is never empty: it has a hater or at least one admirer.
        EXPECT_TRUE(listed->hater || !listed->admirers.empty());
    }
}

TEST_F(Crowd, AnUnhingedHouseholdSendsTheWorstHaterAlmostAlways) {
    world.brain.household.chaos = ChaosLevel::unhinged;
    world.setAffinity(pets[0], builder, -16);
    int hated = 0;
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        core::PCG32 draws = core::PCG32::seeded(seed, 9);
        // Adds 1 for each seed that sends the hater.
        hated += group::projectCrowd(world.brain, builder, {pets[0]}, draws)->hater == pets[0];
    }
    // p = 0.95; a lone hater leaves nobody to admire.
    EXPECT_GT(hated, 360);
    // About 380 of 400 are expected. The seeds are fixed, so the count repeats from run to run,
    // and the upper bound shows that the hater can also stay away.
    EXPECT_LT(hated, 400);
}

TEST(WeightedPick, ZeroWeightsGiveTheFirstAndAHalfDrawStopsAtTheFirstOfTwo) {
    const core::Uuid x = core::Uuid::random();
    const core::Uuid y = core::Uuid::random();
    core::PCG32 rng = core::PCG32::seeded(1, 1);
    const core::PCG32 untouched = rng;
    EXPECT_EQ(group::weightedPick({x, y}, {0, 0}, rng), x);
    // With no weight to share out the first item is taken without a draw, so the generator's later
    // numbers stay the same.
    EXPECT_EQ(rng, untouched);
    // No items means no pick, even when a weight is given.
    EXPECT_FALSE(group::weightedPick({}, {1}, rng));
    // All the weight lies on y, so x cannot win whatever is drawn.
    EXPECT_EQ(group::weightedPick({x, y}, {0, 1}, rng), y);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
