/*
 * Forms, joins, leaves and tidies pet crews on a brain from BrainFixture, with six pets per test.
 * The group functions change the household inside world.brain; the tests then read the result back
 * through group::crews, group::crew and the notes of the group chat. Affinities are set by hand
 * where warmth matters, since tidyCrews decides by them which crews last.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/group/GroupLife.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::BrainFixture;

struct Crews : ::testing::Test {
    BrainFixture world;
    // Must stay below world: members are built in order of declaration, and this lambda already
    // adds pets to it.
    std::vector<core::Uuid> pets = [this] {
        std::vector<core::Uuid> made;
        for (int i = 0; i < 6; ++i) made.push_back(world.add("Pet" + std::to_string(i)));
        return made;
    }();
    // Returns a copy, and no notes at all when the household has no phones record, so callers can
    // check the size either way.
    std::vector<ChatNote> notes() const {
        const auto& phones = world.brain.household.phones;
        return phones ? phones->notes : std::vector<ChatNote>{};
    }
    // Affinity has a direction, so each pair is set both ways; a pet's feeling toward itself is
    // left out.
    void allFeel(const std::vector<core::Uuid>& members, double affinity) {
        for (const auto& a : members)
            for (const auto& b : members)
                if (a != b) world.setAffinity(a, b, affinity);
    }
};

TEST_F(Crews, FormingTakesTheFirstFourFreePetsAndNotesItInTheGroupChat) {
    group::formCrew(world.brain, "Snack Pack", {pets[0], pets[1], pets[2], pets[3], pets[4]});
    const auto& crews = group::crews(world.brain);
    ASSERT_EQ(crews.size(), 1u);
    // A crew holds four, taken in the order given, so pets[4] stays free for the next attempt.
    EXPECT_EQ(crews[0].members, (std::vector<core::Uuid>{pets[0], pets[1], pets[2], pets[3]}));
    EXPECT_EQ(crews[0].formedDay, world.brain.household.day);
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(notes()[0].kind, ChatNoteKind::formed);
    // The note is written in the name of the first member.
    EXPECT_EQ(notes()[0].pet, pets[0]);
    EXPECT_EQ(notes()[0].crew, "Snack Pack");

    // Pets in a crew stay out of another; one free pet, named twice, is no crew.
    group::formCrew(world.brain, "Second", {pets[0], pets[4], pets[1], pets[4]});
    // With pets[0] and pets[1] taken and the double pets[4] counted once, one candidate is left,
    // and a crew needs two.
    EXPECT_EQ(group::crews(world.brain).size(), 1u);
    EXPECT_EQ(notes().size(), 1u);
}

TEST_F(Crews, JoiningIsRefusedToMembersAndFullCrewsAndLeavingBelowTwoEndsTheCrew) {
    group::formCrew(world.brain, "Duo", {pets[0], pets[1]});
    group::joinCrew(world.brain, pets[2], pets[0]);
    // Any member can stand for the crew: pets[3] gets in through pets[1], not through the first
    // member.
    group::joinCrew(world.brain, pets[3], pets[1]);
    group::joinCrew(world.brain, pets[4], pets[0]); // full at four
    group::joinCrew(world.brain, pets[5], pets[4]); // pets[4] is in no crew
    EXPECT_EQ(group::crews(world.brain)[0].members, (std::vector<core::Uuid>{pets[0], pets[1], pets[2], pets[3]}));
    // One note for forming and two for joining; the two refused calls leave none.
    EXPECT_EQ(notes().size(), 3u);

    // The crew shrinks from four to three to two, and the third leaving would strand pets[0]
    // alone, so the crew ends and pets[0] is free again.
    for (const auto& leaving : {pets[3], pets[2], pets[1]}) group::leaveCrew(world.brain, leaving);
    EXPECT_TRUE(group::crews(world.brain).empty());
    EXPECT_EQ(notes().back().kind, ChatNoteKind::left);
    EXPECT_EQ(notes().back().crew, "Duo");
    EXPECT_FALSE(group::crew(world.brain, pets[0]));
}

TEST_F(Crews, TheGroupChatKeepsThirtyNotesAndNoneWhilePhonesAreOff) {
    for (int i = 0; i < 16; ++i) {
        group::formCrew(world.brain, "C" + std::to_string(i), {pets[0], pets[1]});
        group::leaveCrew(world.brain, pets[0]);
    }
    // Sixteen rounds write 32 notes, two per round. The oldest two, both about C0, fall out, so
    // the list now starts with C1.
    ASSERT_EQ(notes().size(), 30u);
    EXPECT_EQ(notes().front().crew, "C1");
    world.brain.household.petPhones = false;
    group::formCrew(world.brain, "Quiet", {pets[2], pets[3]});
    // Crews still form without phones; only the note is missing, so the last one is still about
    // C15.
    EXPECT_EQ(notes().back().crew, "C15");
    EXPECT_TRUE(group::crew(world.brain, pets[2]));
}

TEST_F(Crews, WarmthIsTheMeanAffinityTowardTheOthers) {
    const Crew crew{.members = {pets[0], pets[1], pets[2]}};
    world.setAffinity(pets[0], pets[1], 40);
    world.setAffinity(pets[0], pets[2], -10);
    // (40 - 10) / 2 = 15: the pet itself counts neither in the sum nor in the divisor.
    EXPECT_DOUBLE_EQ(group::crewWarmth(world.brain, pets[0], crew), 15);
    // With no others there is nothing to divide by, and the warmth is 0.
    EXPECT_DOUBLE_EQ(group::crewWarmth(world.brain, pets[0], Crew{.members = {pets[0]}}), 0);
}

TEST_F(Crews, TheNightBreaksUpACrewGrownColdBelowMinusTwenty) {
    const std::vector<core::Uuid> cold{pets[0], pets[1], pets[2]};
    const std::vector<core::Uuid> cool{pets[3], pets[4]};
    world.brain.household.memories.clear(); // the moving-in memories
    group::formCrew(world.brain, "Cold", cold);
    group::formCrew(world.brain, "Cool", cool);
    allFeel(cold, -30);
    // Exactly -20 is still warm enough; only a crew below it breaks up.
    allFeel(cool, -20);
    const BrainEvents events = group::tidyCrews(world.brain);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(events[0].is<event::MemoryAdded>());
    // The whole crew yields one memory, owned by its first member but naming all three as actors.
    const Memory& memory = events[0].as<event::MemoryAdded>()->memory;
    EXPECT_EQ(memory.owner, pets[0]);
    EXPECT_EQ(memory.templateText, "{crew} broke up.");
    EXPECT_EQ(memory.actors, cold);
    EXPECT_EQ(world.brain.memories(pets[1]).size(), 0u);
    ASSERT_EQ(group::crews(world.brain).size(), 1u);
    EXPECT_EQ(group::crews(world.brain)[0].name, "Cool");
}

TEST_F(Crews, TheNightDropsStraysAndStoresNoCrewAsNone) {
    group::formCrew(world.brain, "Pair", {pets[0], pets[1]});
    world.pet(pets[1]).isStray = true;
    EXPECT_TRUE(group::tidyCrews(world.brain).empty());
    // Without the stray one member is left, so the crew goes without any event. The last crew gone
    // resets the optional instead of leaving an empty list.
    EXPECT_FALSE(world.brain.household.crews);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
