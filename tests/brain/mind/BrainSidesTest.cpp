/*
 * Checks what the other pets make of the user's attention: taking a side after a fight, jealousy
 * over petting, and which two pets get on worst. The tests set household state directly, move the
 * fixture's clock, and then compare the returned events by position, so the order of events is
 * part of what is checked.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/social/Sides.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

// Members are built in the order declared, so f must come before the ids that call it. Ash, Bo and
// Cy therefore join in that order, which the tie in WorstPair depends on.
struct Sides : ::testing::Test {
    BrainFixture f;
    core::Uuid a = f.add("Ash");
    core::Uuid b = f.add("Bo");
    core::Uuid c = f.add("Cy");

    // Records a fight ending now with no side taken yet. Calling it again restarts the time window
    // and clears the taken side.
    void fightEnded() { f.brain.household.lastFight = EndedFight{a, b, f.clock->now(), false}; }
};

TEST_F(Sides, TheFirstPetWithinThirtySecondsTakesASideInOrder) {
    fightEnded();
    // 30 seconds is still in time; the next test shows that 31 is not.
    f.advance(30);
    const auto events = f.brain.pet(b, false);
    ASSERT_GE(events.size(), 8u);
    const auto when = "wd:" + std::to_string(static_cast<long long>(f.clock->now().secondsSince1970));
    EXPECT_EQ(events[0], BrainEvent(event::SideTaken{b, a}));
    EXPECT_EQ(events[1], BrainEvent(event::TrustChanged{b, 5, 5.5}));
    EXPECT_EQ(events[2], BrainEvent(event::TrustChanged{a, 5, 4}));
    const auto& grudge = events[3].as<event::MemoryAdded>()->memory;
    EXPECT_EQ(grudge.owner, a);
    EXPECT_EQ(grudge.templateText, "You took {a}'s side in {when}'s fight.");
    EXPECT_EQ(grudge.params, (std::map<std::string, std::string>{{"a", Memory::petParam(b)}, {"when", when}}));
    EXPECT_TRUE(grudge.isGrudge);
    EXPECT_EQ(grudge.salience, 0.8);
    EXPECT_EQ(events[4].as<event::MemoryAdded>()->memory.owner, b);
    EXPECT_EQ(events[5], BrainEvent::speak(b, "sided.with"));
    EXPECT_EQ(events[6], BrainEvent::speak(a, "sided.against"));
    EXPECT_EQ(events[7], BrainEvent::emote(a, Mood::angry));
    EXPECT_EQ(f.pet(a).affronts.size(), 1u);
    EXPECT_EQ(f.brain.userGrudges(a).size(), 1u);
    // The clock still stands at 30 seconds, so it is the taken side that stops this call, not the
    // time limit.
    EXPECT_TRUE(sides::checkSiding(f.brain, a).empty()) << "only once per fight";
}

TEST_F(Sides, TooLateOrNotAFighter) {
    fightEnded();
    f.advance(31);
    EXPECT_TRUE(sides::checkSiding(f.brain, a).empty());
    fightEnded();
    EXPECT_TRUE(sides::checkSiding(f.brain, c).empty());
    EXPECT_FALSE(f.brain.household.lastFight->sideTaken) << "still open for a fighter";
    EXPECT_FALSE(sides::checkSiding(f.brain, a).empty());
}

TEST_F(Sides, JealousyMeterAndOneJealousPetADay) {
    f.pet(b).counters.zida = 8;
    EXPECT_EQ(sides::jealousyMeter(f.brain, a), 2);
    f.pet(b).counters.zida = 4;
    EXPECT_EQ(sides::jealousyMeter(f.brain, a), 0) << "nobody has five";
    f.pet(a).traits = {"envious"};
    f.pet(b).counters.zida = 6;
    EXPECT_EQ(sides::jealousyMeter(f.brain, a), 3);
    // Ash has 0 and Cy 1 against Bo's 11. Both lag far behind, but only the envious Ash reacts.
    f.pet(b).counters.zida = 11;
    f.pet(c).counters.zida = 1;
    const auto events = sides::checkJealousy(f.brain, b);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], BrainEvent::emote(a, Mood::sad));
    EXPECT_EQ(events[1], BrainEvent::speak(a, "jealous", {{"other", Memory::petParam(b)}}));
    EXPECT_EQ(events[2], BrainEvent(event::MemoryMoment{MemoryMoment{moment::Jealous{a, b, 0, 11}}}));
    EXPECT_TRUE(sides::checkJealousy(f.brain, b).empty()) << "once a day, and Cy's meter is only 2";
    EXPECT_TRUE(f.pet(a).counters.jealousFired);
}

TEST_F(Sides, WorstPair) {
    EXPECT_FALSE(sides::worstPair(f.brain.household)) << "the fixture's cats like each other";
    // Levels all affinities first, so that the random part drawn on joining cannot decide the
    // result.
    for (Relationship& r : f.brain.household.relationships) r.affinity = 5;
    f.setAffinity(b, c, -40);
    f.setAffinity(c, a, -40);
    const auto worst = sides::worstPair(f.brain.household);
    ASSERT_TRUE(worst);
    // The dislike was set from Cy to Ash, yet the pair is expected as Ash, then Cy.
    EXPECT_EQ(*worst, std::pair(a, c)) << "a tie goes to the pair met first";
}

} // namespace
} // namespace kobble::brain::testing
