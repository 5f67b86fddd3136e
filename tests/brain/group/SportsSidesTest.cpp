/*
 * Splits the household into sports sides and plays out the result of a match. A side is an
 * optional string on the pet: assignSportsSides fills it in, the SetSportsSides input sets it
 * through Brain::handle, and sportsResult reads it to decide who bonds, who sours and who
 * remembers. The result also takes off the match outfits.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/mind/BrainInput.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::BrainFixture;

// An unset side reads as an empty string, so tests can compare text without checking the optional
// first.
std::string sideOf(BrainFixture& world, const core::Uuid& pet) {
    return world.pet(pet).sportsSide.value_or("");
}

// Counts over the whole household. Comparing optionals means that a pet without a side simply does
// not match.
long rivals(const Brain& brain) {
    return std::ranges::count(brain.household.zida, std::optional<std::string>("rival"), &Pet::sportsSide);
}

TEST(SportsSides, ATeamOfNHasNOverThreeRivalsButAtLeastOne) {
    // A third of the pets, rounded down: 5 gives 1, 8 gives 2, 9 gives 3. Two pets would round to
    // 0 and get the minimum of 1, while a lone pet has nobody to play against.
    const std::pair<int, long> table[] = {{1, 0}, {2, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}};
    for (const auto& [n, expected] : table) {
        // A fresh world for each row, since sides once taken stay.
        BrainFixture world;
        for (int i = 0; i < n; ++i) world.add("Pet" + std::to_string(i));
        EXPECT_TRUE(group::assignSportsSides(world.brain).empty());
        EXPECT_EQ(rivals(world.brain), expected) << n << " pets";
        // The pets that are not rivals get a side too; none is left open.
        EXPECT_TRUE(std::ranges::all_of(world.brain.household.zida, [](const Pet& p) { return p.sportsSide.has_value(); }));
    }
}

TEST(SportsSides, TheKeenestInstigatorsTakeTheRivalSideAndSidesAlreadyTakenStay) {
    BrainFixture world;
    world.editContent([](content::ContentBundle& bundle) {
        // The test brings its own trait, so that one pet has a known lead as instigator and the
        // others have none.
        bundle.traits.traits.push_back(content::TraitDefinition{.id = "stirrer", .label = "stirrer", .instigate = 3});
    });
    std::vector<core::Uuid> pets;
    for (int i = 0; i < 6; ++i)
        pets.push_back(world.add("Pet" + std::to_string(i), i == 4 ? std::vector<std::string>{"stirrer"}
                                                                  : std::vector<std::string>{}));
    const core::Uuid stray = world.add("Stray");
    // A stray takes no side, as the empty side below shows.
    world.pet(stray).isStray = true;
    (void)group::assignSportsSides(world.brain);
    // The stirrer first, then the first in household order among the equal rest.
    EXPECT_EQ(sideOf(world, pets[4]), "rival");
    // Six pets need two rivals. After the stirrer the others tie, and the earliest in the
    // household gets the second place.
    EXPECT_EQ(sideOf(world, pets[0]), "rival");
    EXPECT_EQ(sideOf(world, stray), "");

    // Everyone on the user's side: the keenest instigator is turned.
    for (const auto& pet : pets) world.pet(pet).sportsSide = "yours";
    (void)group::assignSportsSides(world.brain);
    // Sides already taken are kept except for the one pet needed to have a rival at all, so this
    // gives 1 and not the 2 of a fresh split.
    EXPECT_EQ(rivals(world.brain), 1);
    EXPECT_EQ(sideOf(world, pets[4]), "rival");
}

TEST(SportsSides, SettingTakesOnlyTheThreeSidesOfKnownPets) {
    BrainFixture world;
    const core::Uuid a = world.add("A");
    const core::Uuid b = world.add("B");
    const core::Uuid c = world.add("C");
    world.pet(b).sportsSide = "yours";
    const core::Uuid stranger = core::Uuid::random();
    (void)world.brain.handle(BrainInput{input::SetSportsSides{
        {{a, "rival"}, {b, "Rival"}, {c, "none"}, {stranger, "yours"}}}});
    EXPECT_EQ(sideOf(world, a), "rival");
    // Sides are compared exactly: "Rival" with a capital is none of the three, so b keeps what it
    // had. The entry for the unknown pet does not stop the others.
    EXPECT_EQ(sideOf(world, b), "yours");
    EXPECT_EQ(sideOf(world, c), "none");
}

// The two fans have no side set, and the results below count them as supporters of the user's
// team.
struct SportsResult : ::testing::Test {
    BrainFixture world;
    core::Uuid fan1 = world.add("Fan1");
    core::Uuid fan2 = world.add("Fan2");
    core::Uuid rival = world.add("Rival");
    core::Uuid out = world.add("Out");
    void SetUp() override {
        world.brain.household.memories.clear(); // the moving-in memories
        world.pet(rival).sportsSide = "rival";
        world.pet(out).sportsSide = "none";
        // Only fan2 is dressed for the match: the scarf is what it wears now, the bow is what it
        // should get back.
        world.pet(fan2).outfit = {"scarf"};
        world.pet(fan2).outfitBeforeMatch = std::vector<std::string>{"bow"};
    }
    double affinity(const core::Uuid& from, const core::Uuid& to) { return world.brain.household.affinity(from, to); }
    std::vector<Memory> memoriesOf(const core::Uuid& pet) { return world.brain.memories(pet); }
};

TEST_F(SportsResult, AnUndecidedMatchOnlyTakesTheKitsOff) {
    const auto before = world.brain.household.relationships;
    // No value means that the match was not decided, as opposed to true for a win and false for a
    // loss.
    const BrainEvents events = group::sportsResult(world.brain, std::nullopt, "Lions");
    // One event, for the pet whose outfit changed; fan1 had no saved outfit and is not reported.
    EXPECT_EQ(events, BrainEvents{BrainEvent::petStatusChanged(fan2)});
    EXPECT_EQ(world.pet(fan2).outfit, std::vector<std::string>{"bow"});
    // The saved outfit is cleared once it is back on, so a later result cannot restore it again.
    EXPECT_FALSE(world.pet(fan2).outfitBeforeMatch);
    EXPECT_EQ(world.brain.household.relationships, before);
}

TEST_F(SportsResult, AWinBondsTheFansAndTheLosersHearAboutIt) {
    // Every direction is read before the result, because the fans' bond and the rival's grudge are
    // separate changes.
    const double oneToTwo = affinity(fan1, fan2);
    const double twoToOne = affinity(fan2, fan1);
    const double rivalToFan = affinity(rival, fan1);
    const double outToFan = affinity(out, fan1);
    (void)group::sportsResult(world.brain, true, "Lions");
    EXPECT_DOUBLE_EQ(affinity(fan1, fan2), oneToTwo + 2);
    EXPECT_DOUBLE_EQ(affinity(fan2, fan1), twoToOne + 2);
    // The losing side cools by 3 toward the fan, while the fans gain 2 for each other.
    EXPECT_DOUBLE_EQ(affinity(rival, fan1), rivalToFan - 3);
    EXPECT_DOUBLE_EQ(affinity(out, fan1), outToFan); // "none" takes no part
    const auto rivalMemories = memoriesOf(rival);
    // Two fans won, yet the rival keeps a single memory, and it names the first of them.
    ASSERT_EQ(rivalMemories.size(), 1u);
    EXPECT_EQ(rivalMemories[0].templateText, "{b} gloated about {team} all evening.");
    EXPECT_EQ(rivalMemories[0].params.at("b"), "Fan1");
    const auto fanMemories = memoriesOf(fan1);
    ASSERT_EQ(fanMemories.size(), 1u);
    EXPECT_EQ(fanMemories[0].templateText, "Watched {team} win. Best day.");
    // The owner stands first among the actors, followed by the fan it watched with.
    EXPECT_EQ(fanMemories[0].actors, (std::vector<core::Uuid>{fan1, fan2}));
    EXPECT_TRUE(memoriesOf(out).empty());
}

TEST_F(SportsResult, ALossWithoutRivalsPresentChangesNothingButTheKits) {
    // A visiting pet is away and does not count, so the lost match has no winners in the house to
    // gloat.
    world.pet(rival).status = PetStatus{petstatus::Visiting{.friendID = "f", .until = BrainFixture::start}};
    const auto before = world.brain.household.relationships;
    (void)group::sportsResult(world.brain, false, "Lions");
    EXPECT_EQ(world.brain.household.relationships, before);
    EXPECT_TRUE(memoriesOf(fan1).empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
