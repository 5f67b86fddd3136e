/*
 * Checks the household's chaos heat, the comfort pet and the needs-space rest. These all depend on
 * time, so the tests move the fixture's clock by exact amounts and look just before and just after
 * a limit. The rest is kept as a simmer on the pet, which is why comfort visits shorten it and
 * simmers::cooledOff ends it.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/moods/ComfortPet.hpp"
#include "brain/mind/moods/NeedsSpace.hpp"
#include "brain/mind/moods/Simmers.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

TEST(Chaos, HeatDecaysByHalfEverySixMinutes) {
    BrainFixture f;
    EXPECT_TRUE(f.brain.addChaos(0).empty());
    EXPECT_TRUE(f.brain.addChaos(-2).empty());
    const auto events = f.brain.addChaos(8);
    ASSERT_EQ(events.size(), 1u);
    // The new level comes first, then the one announced before.
    EXPECT_EQ(events[0], BrainEvent(event::ChaosChanged{4, 0}));
    EXPECT_EQ(Brain::chaosLabel(f.brain.chaosLevel()), "Mayhem");
    EXPECT_TRUE(f.brain.syncChaos().empty());
    EXPECT_TRUE(f.brain.chaosRising());
    f.advance(360);
    EXPECT_DOUBLE_EQ(f.brain.chaosHeat(), 4);
    // Rising compares the present level with the last one announced, so it turns false as the heat
    // decays and before syncChaos reports the drop.
    EXPECT_FALSE(f.brain.chaosRising()) << "announced stage 4, now 2";
    EXPECT_EQ(f.brain.syncChaos()[0], BrainEvent(event::ChaosChanged{2, 4}));
    f.advance(360);
    EXPECT_DOUBLE_EQ(f.brain.chaosHeat(), 2);
    // Asking for a time before the heat was added gives the stored 8. Neither reading nor syncing
    // has overwritten it with a decayed value.
    EXPECT_DOUBLE_EQ(f.brain.chaosHeat(BrainFixture::start.adding(-100)), 8) << "never grows backwards";
    f.brain.addChaos(18);
    // The heat stands at 2 + 18 = 20, and 5 more leaves it there: 20 is the cap.
    f.brain.addChaos(5);
    EXPECT_EQ(f.brain.chaosHeat(), 20);
    f.brain.chaos = ChaosHeat{};
    f.brain.addChaos(1);
    // A heat of 1 has decayed to about 0.0501 after 1555 seconds and to about 0.0499 after 1557,
    // where it counts as zero.
    f.advance(1555);
    EXPECT_GT(f.brain.chaosHeat(), 0);
    f.advance(2);
    EXPECT_EQ(f.brain.chaosHeat(), 0);
    EXPECT_EQ(Brain::chaosLabel(-1), "Total chaos");
}

TEST(ComfortPet, HandoverOrderAndFloor) {
    BrainFixture f;
    const auto a = f.add("Ash", {"chill"});
    const auto b = f.add("Bo", {"dramatic"});
    // A trust of 2 lies under the floor, so becoming the comfort pet lifts it to 5.
    f.pet(b).trust = 2;
    comfortpet::set(f.brain, a);
    const auto events = comfortpet::set(f.brain, b);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0], BrainEvent::petStatusChanged(b));
    EXPECT_EQ(events[1], BrainEvent::effect(b, StageEffect::hearts));
    EXPECT_EQ(events[2], BrainEvent::speak(b, "comfort.set.playful"));
    EXPECT_EQ(events[3], BrainEvent::petStatusChanged(a));
    EXPECT_EQ(events[4], BrainEvent::speak(a, "comfort.handover"));
    EXPECT_EQ(f.pet(b).trust, 5);
    EXPECT_TRUE(comfortpet::set(f.brain, b).empty());
    // A pet in the box cannot take over, and Bo keeps the place.
    f.pet(a).status = PetStatus{PetStatus::InBox{f.clock->now(), f.clock->now()}};
    EXPECT_TRUE(comfortpet::set(f.brain, a).empty());
    EXPECT_EQ(f.brain.household.comfortPetID, b);
    EXPECT_EQ(comfortpet::avoids(comfortpet::drama(f.brain.household)).size(), 16u);
    EXPECT_EQ(comfortStyleOf({"sleepy", "loud"}), ComfortStyle::easygoing);
}

TEST(ComfortPet, VisitHalvesTheRestOncePerHour) {
    BrainFixture f;
    const auto host = f.add("Ash");
    const auto sulker = f.add("Bo");
    comfortpet::set(f.brain, host);
    f.pet(sulker).simmer = Simmer{Simmer::Style::sulk, std::nullopt, f.clock->now(), f.clock->now().adding(300 * 60), 0};
    const auto events = comfortpet::visit(f.brain, sulker);
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events[0], BrainEvent::speak(host, "comfort.host.warm"));
    EXPECT_EQ(events[1], BrainEvent::speak(sulker, "comfort.visit"));
    EXPECT_DOUBLE_EQ(f.pet(sulker).simmer->until.since(f.clock->now()), 150 * 60);
    f.advance(59 * 60);
    EXPECT_TRUE(comfortpet::visit(f.brain, sulker).empty());
    // 61 minutes after the first visit, 150 - 61 = 89 minutes are left, and half of that is 44.5.
    // The refused visit at 59 minutes changed neither the end nor the count of comforts.
    f.advance(2 * 60);
    EXPECT_FALSE(comfortpet::visit(f.brain, sulker).empty());
    EXPECT_DOUBLE_EQ(f.pet(sulker).simmer->until.since(f.clock->now()), 44.5 * 60);
    EXPECT_EQ(f.pet(sulker).simmer->comforts, 2);
    EXPECT_TRUE(comfortpet::visit(f.brain, host).empty());
}

TEST(NeedsSpace, RollsOnlyInDaytimeAfterDayTwo) {
    BrainFixture f;
    const auto a = f.add("Ash", {"calm"});
    f.brain.household.day = 2;
    EXPECT_TRUE(space::roll(f.brain).empty());
    // The day is checked before the generator is touched, so a day without a roll leaves no stream
    // behind in the saved state.
    EXPECT_EQ(f.brain.household.rngStates.count("space#2"), 0u) << "no draw";
    f.brain.household.day = 3;
    const auto events = space::begin(f.brain, a, 60);
    EXPECT_TRUE(simmers::isApart(f.brain, a));
    EXPECT_EQ(f.brain.household.rngStates.count("space#3"), 0u) << "a given length draws nothing";
    EXPECT_EQ(events.back(), BrainEvent::speak(a, "space.start"));
    EXPECT_TRUE(space::roll(f.brain).empty());
    f.advance(61 * 60);
    const auto ended = simmers::cooledOff(f.brain);
    ASSERT_GE(ended.size(), 2u);
    EXPECT_EQ(ended[0], BrainEvent::speak(a, "space.end"));
    EXPECT_EQ(ended[1].as<event::MemoryAdded>()->memory.salience, 0.25);
}

} // namespace
} // namespace kobble::brain::testing
