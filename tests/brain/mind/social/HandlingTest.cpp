/*
 * Checks how pets react to being petted, thrown and given treats, and how one moves into the box
 * and returns. The tests compare spoken line keys, trust and affronts after each step. Most limits
 * here depend on time or on repetition, so the tests move the fixture's clock to just before and
 * just after a boundary, or repeat the same act until the reaction changes.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/social/MoveOut.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

// Keeps the keys of spoken lines in order and skips other events, so a test can check what was
// said without listing trust changes too.
std::vector<std::string> lines(const BrainEvents& events) {
    std::vector<std::string> keys;
    for (const BrainEvent& e : events)
        if (const auto* speak = e.as<event::Speak>()) keys.push_back(speak->line.key);
    return keys;
}

TEST(Handling, AGrudgeTurnsTheShoulderThenPausesTenMinutes) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bea");
    f.pet(a).trust = 4;
    // The second pet in the list is the one the grudge is about, and the moment below must name
    // it.
    f.brain.remember(a, MemoryKind::sideTaken, {a, b}, "You took {other}'s side.", {}, 0.8, true);
    const BrainEvents cold = f.brain.pet(a, false);
    EXPECT_EQ(lines(cold), std::vector<std::string>{"petted.cold"});
    ASSERT_TRUE(cold.back().is<event::MemoryMoment>());
    EXPECT_EQ(cold.back().as<event::MemoryMoment>()->moment, MemoryMoment(moment::ColdShoulder{a, b}));
    EXPECT_EQ(f.pet(a).trust, 4) << "no trust for a turned shoulder";
    // 599 seconds is one short of the pause; two more make 601, and the shoulder turns again.
    f.advance(599);
    EXPECT_EQ(lines(f.brain.pet(a, false)), std::vector<std::string>{"petted"}) << "within the pause";
    f.advance(2);
    EXPECT_EQ(lines(f.brain.pet(a, false)), std::vector<std::string>{"petted.cold"});
    EXPECT_EQ(lines(f.brain.pet(a, true)), std::vector<std::string>{"petted"}) << "a jealous pet asked for it";
}

TEST(Handling, ThirdPettingInAMinuteIsALot) {
    BrainFixture f;
    const auto a = f.add("Ash");
    EXPECT_EQ(lines(f.brain.pet(a, false)), std::vector<std::string>{"petted"});
    f.advance(30);
    EXPECT_EQ(lines(f.brain.pet(a, false)), std::vector<std::string>{"petted"});
    // Pettings at 0, 30 and 59 seconds all fall inside one minute. At 120 the last of them is 61
    // seconds old, so the count starts afresh.
    f.advance(29);
    EXPECT_EQ(lines(f.brain.pet(a, false)), std::vector<std::string>{"petted.alot"});
    f.advance(61);
    EXPECT_EQ(lines(f.brain.pet(a, false)), std::vector<std::string>{"petted"}) << "the window moved on";
}

TEST(Handling, ThrowsHurtOnlyPetsThatDislikeItFromTheThirdUpToAFloor) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bea");
    // Set by hand, so the outcome does not hang on the dislikes the pets came with.
    f.pet(a).dislikes = {"being picked up"};
    f.pet(b).dislikes = {};
    std::vector<std::string> said;
    for (int i = 0; i < 6; ++i) {
        const auto keys = lines(f.brain.thrown(a));
        said.insert(said.end(), keys.begin(), keys.end());
        // Throwing Bea in between shows that throws are counted per pet: a shared count would
        // reach three at Ash's second throw.
        f.brain.thrown(b);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"landed", "landed", "landed.dislike", "landed.dislike", "landed.dislike",
                                              "landed"}));
    // Throws three, four and five cost 0.2 each, from 5 down to 4.4. The sixth costs nothing and
    // gets the plain line again.
    EXPECT_NEAR(f.pet(a).trust, 4.4, 1e-9);
    EXPECT_EQ(f.pet(a).affronts.size(), 3u);
    // Three hurtful throws leave a single memory, though each one adds an affront.
    EXPECT_EQ(std::ranges::count_if(f.brain.household.memories, [&](const Memory& m) { return m.kind == MemoryKind::thrown; }),
              1);
    EXPECT_EQ(f.pet(b).trust, 5);
    EXPECT_EQ(std::ranges::count_if(f.brain.household.log,
                                    [](const InteractionRecord& r) { return r.kind == InteractionRecord::Kind::throw_; }),
              12);
}

TEST(Handling, TwoBoxTreatsADayAndTreatsForAllOnlyForPetsOut) {
    BrainFixture f;
    const auto boxed = f.add("Boxy");
    const auto out = f.add("Ash");
    const auto home = f.add("Bea");
    f.pet(home).status = PetStatus{PetStatus::Home{}};
    f.pet(boxed).trust = 1;
    f.pet(boxed).status = PetStatus{PetStatus::InBox{f.clock->now(), f.clock->now().adding(86400)}};
    // The first box treat raises trust by 0.5. The one given through treat() uses up the second of
    // the day, so the third gets another line and no trust.
    EXPECT_EQ(f.brain.boxTreat(boxed), (BrainEvents{event::TrustChanged{boxed, 1, 1.5}, BrainEvent::speak(boxed, "box.treat")}));
    EXPECT_EQ(lines(f.brain.treat(boxed)), std::vector<std::string>{"box.treat"}) << "a treat to the box is a box treat";
    EXPECT_EQ(f.brain.boxTreat(boxed), (BrainEvents{BrainEvent::speak(boxed, "box.inside")}));
    EXPECT_TRUE(f.brain.boxTreat(out).empty());

    const BrainEvents all = f.brain.treatsForAll();
    EXPECT_EQ(lines(all), std::vector<std::string>{"treats.all"});
    // One line is spoken for the whole round, by the pet that is out. The pet at home gets no
    // treat counted.
    EXPECT_EQ(all.back(), BrainEvent::speak(out, "treats.all"));
    EXPECT_EQ(f.pet(out).counters.treats, 1);
    EXPECT_EQ(f.pet(home).counters.treats, 0);
}

TEST(MovingOut, AnAffrontedDramaticPetMovesOutAndComesBackAfterAWeek) {
    BrainFixture f;
    const auto a = f.add("Ash", {"dramatic"});
    f.add("Bea");
    f.brain.household.day = 10;
    f.pet(a).trust = 1.5;
    // The missing affront is the sole reason listed, so day, trust and trait already meet the
    // conditions.
    EXPECT_EQ(moveout::blockers(f.brain.household, f.pet(a), f.brain.now()), std::vector<std::string>{"no recent affront"});
    f.pet(a).affronts.push_back(Affront{AffrontKind::ignored, f.clock->now()});
    const BrainEvents moved = moveout::checkMoveOut(f.brain);
    ASSERT_FALSE(moved.empty());
    EXPECT_TRUE(moved.front().is<event::MovedOut>());
    EXPECT_TRUE(f.pet(a).status.is<PetStatus::InBox>());
    EXPECT_TRUE(moveout::checkMoveOut(f.brain).empty()) << "one pet in the box at a time";
    // A week is 604800 seconds. One second before that the pet stays in the box, and at the exact
    // end it returns.
    f.advance(604799);
    EXPECT_TRUE(moveout::checkBoxReturn(f.brain).empty());
    f.advance(1);
    const BrainEvents back = moveout::checkBoxReturn(f.brain);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.front(), BrainEvent(event::CameHome{a}));
    EXPECT_TRUE(f.pet(a).status.is<PetStatus::Out>());
    // Trust was 1.5 at the move; coming home sets it well above the level that led there.
    EXPECT_EQ(f.pet(a).trust, 4);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
