/*
 * Checks what changes when a household passes from one day to the next: neglect, random streams,
 * affinity drift, fading memories, and feuds that cool off, plus the block on social ticks. Some
 * tests advance the clock and call tick(), which catches up on missed days. Others set
 * household.day and call runDayTick or feuds::coolOff directly, which isolates a single step.
 * Results are read from the returned events and from the household itself.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/days/Feuds.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

// In seconds, the unit that the fixture's advance() takes.
constexpr double day = 86400;

// Leaves the other fields at their defaults, so a test sets just the drift it is about.
content::TraitDefinition trait(std::string id) {
    return content::TraitDefinition{.id = id, .label = id};
}

TEST(DayTick, ThreeMissedDaysAreTickedOneByOneEachAfterItsOwnEvents) {
    BrainFixture f;
    const auto a = f.add("Ash");
    // Starting at 3 puts the first tick on the fourth ignored day, where trust is already lost.
    // Three ticks then take the count through 4 and 5 to 6.
    f.pet(a).ignoredDays = 3;
    for (int d = 1; d <= 3; ++d) f.brain.household.activity.push_back(DayActivity{.day = d, .activeMinutes = 45});
    f.advance(3 * day);
    std::vector<std::string> seen;
    // Other kinds of event are passed over, so the expected list pins just the order of trust
    // losses and day ticks. The tick that closes day 1 reports day 2.
    for (const BrainEvent& e : f.brain.tick()) {
        if (const auto* trust = e.as<event::TrustChanged>()) {
            EXPECT_EQ(trust->pet, a);
            EXPECT_NEAR(trust->from - trust->to, 0.3, 1e-9);
            seen.emplace_back("trust");
        }
        if (const auto* tick = e.as<event::DayTick>()) seen.push_back("day " + std::to_string(tick->day));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"trust", "day 2", "trust", "day 3", "trust", "day 4"}));
    EXPECT_EQ(f.brain.household.day, 4);
    EXPECT_EQ(f.brain.household.lastDayTick, 4);
    EXPECT_EQ(f.pet(a).ignoredDays, 6);
}

TEST(DayTick, IgnoredPetsAreAffrontedFromTheThirdDayAndLoseTrustFromTheFourth) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto comfort = f.add("Cosy");
    f.brain.household.comfortPetID = comfort;
    f.pet(a).ignoredDays = 2;
    f.pet(comfort).ignoredDays = 5;
    f.pet(a).energy = 75;
    // The record of the closed day is handed straight to the tick. The user came by for 30 minutes
    // but did not tend to Ash, so the count still goes from 2 to 3: enough for an affront, one day
    // short of losing trust.
    const DayActivity cameBy{.day = 1, .activeMinutes = 30};
    f.brain.household.day = 2;
    const BrainEvents events = f.brain.runDayTick(cameBy);
    EXPECT_TRUE(std::ranges::none_of(events, [](const BrainEvent& e) { return e.is<event::TrustChanged>(); }));
    EXPECT_EQ(f.pet(a).ignoredDays, 3);
    EXPECT_EQ(f.pet(a).trust, 5) << "no loss on the third day";
    EXPECT_EQ(f.pet(a).affronts.size(), 1u);
    EXPECT_EQ(f.pet(a).energy, 100);
    EXPECT_TRUE(f.pet(comfort).affronts.empty()) << "the comfort pet is never ignored";
}

TEST(DayTick, StreamsOfTodayAndYesterdayStay) {
    BrainFixture f;
    // The number after # is the day a stream belongs to. Stream 1 survives the move to day 2, when
    // it is yesterday's, and goes on day 3. A key without a number goes at the first tick.
    f.brain.household.rngStates["crush#1"] = core::PCG32{};
    f.brain.household.rngStates["odd#"] = core::PCG32{};
    f.advance(day);
    f.brain.tick();
    EXPECT_TRUE(f.brain.household.rngStates.contains("crush#1"));
    EXPECT_FALSE(f.brain.household.rngStates.contains("odd#"));
    f.advance(day);
    f.brain.tick();
    EXPECT_FALSE(f.brain.household.rngStates.contains("crush#1"));
}

TEST(DayTick, ALargeDriftSettingStopsAtItsTarget) {
    BrainFixture f;
    f.editContent([](content::ContentBundle& c) {
        auto restless = trait("restless");
        // Bea, without the trait, moves 2 towards the base, from 50 to 48. Ash has 40 to cover,
        // and a plain step of 30 would stop at 20, so landing on 10 shows that the setting works
        // as a factor and that the step is cut off at the base.
        restless.affinityDrift = 30;
        c.traits.traits.push_back(restless);
    });
    const auto a = f.add("Ash", {"restless"});
    const auto b = f.add("Bea");
    for (Relationship& r : f.brain.household.relationships) {
        r.affinity = 50;
        r.base = 10;
    }
    f.brain.household.day = 2;
    f.brain.runDayTick(std::nullopt);
    EXPECT_DOUBLE_EQ(f.brain.household.affinity(a, b), 10) << "reaches the base, not past it";
    EXPECT_DOUBLE_EQ(f.brain.household.affinity(b, a), 48);
}

TEST(DayTick, MemoriesFadeAndOldFadedOnesGo) {
    BrainFixture f;
    const auto a = f.add("Ash");
    f.brain.household.day = 70;
    // Copied, so its text can be looked up later whatever happens to the household's list.
    Memory kept = *f.brain.remember(a, MemoryKind::talk, {a}, "Moved back in. Forgave you. Did not forget.", {}, 0.5);
    // A new memory is the last in the list, so back() is the one to backdate. This one is 70 days
    // old at the tick but stays, because its salience of 0.5 is far from faded.
    f.brain.household.memories.back().day = 1;
    f.brain.remember(a, MemoryKind::talk, {a}, "old", {}, 0.02);
    f.brain.household.memories.back().day = 10; // 61 days old after the tick
    f.brain.remember(a, MemoryKind::talk, {a}, "old but young enough", {}, 0.02);
    // 60 days old after the tick and just as faint as the one before, so the limit lies between 60
    // and 61 days.
    f.brain.household.memories.back().day = 11;
    f.brain.household.day = 71;
    f.brain.runDayTick(std::nullopt);
    const auto has = [&](std::string_view text) {
        return std::ranges::any_of(f.brain.household.memories, [&](const Memory& m) { return m.templateText == text; });
    };
    EXPECT_TRUE(has(kept.templateText));
    EXPECT_FALSE(has("old"));
    EXPECT_TRUE(has("old but young enough"));
}

TEST(FeudsCoolOff, ACooledFeudLandsOnExactlyZero) {
    BrainFixture f;
    f.editContent([](content::ContentBundle& c) {
        auto easy = trait("easygoing");
        easy.affinityDrift = 100; // sure to cool off
        c.traits.traits.push_back(easy);
    });
    const auto cat = f.add("Ash", {"easygoing"});
    const auto dog = f.add("Rex", {"easygoing"}, Kind::dog); // changes between them count half
    f.setAffinity(cat, dog, -45);
    f.setAffinity(dog, cat, 15);
    for (Relationship& r : f.brain.household.relationships) r.topic = "the sofa";
    f.brain.household.day = 5;
    const BrainEvents events = feuds::coolOff(f.brain);
    // Compared without a tolerance: although changes between cat and dog are halved, the step from
    // -45 must not stop short of zero or leave a remainder.
    EXPECT_EQ(f.brain.household.affinity(cat, dog), 0.0);
    EXPECT_EQ(f.brain.household.affinity(dog, cat), 15) << "a friendly side is left as it is";
    // The topic goes from both directions, including the friendly one whose affinity did not
    // change.
    EXPECT_TRUE(std::ranges::none_of(f.brain.household.relationships, [](const Relationship& r) { return r.topic.has_value(); }));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].as<event::MemoryAdded>()->memory.templateText, "Called it even with {other}.");
    EXPECT_EQ(f.brain.household.log.back().detail, "coolOff");
}

TEST(FeudsCoolOff, PairsThatFoughtYesterdayAreSkippedWithoutADraw) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bea");
    const auto p = f.add("Pip");
    f.setAffinity(a, b, -80);
    f.setAffinity(b, a, -80);
    f.brain.household.day = 5;
    // The peacemaker owns the memory and is named first; the two after it are the pair that
    // fought.
    f.brain.remember(p, MemoryKind::peacemaker, {p, a, b}, "Broke it up.");
    EXPECT_EQ(feuds::recentFightPairs(f.brain.household), (feuds::FightPairs{{a, b}})) << "the peacemaker did not fight";
    f.brain.household.day = 6;
    feuds::coolOff(f.brain);
    // A draw would leave a stream under this key, so its absence proves that the pair was skipped
    // before any chance was taken.
    EXPECT_FALSE(f.brain.household.rngStates.contains("coolOff#6"));
    f.brain.household.day = 7;
    feuds::coolOff(f.brain);
    EXPECT_TRUE(f.brain.household.rngStates.contains("coolOff#7"));
    f.brain.household.day = 8;
    EXPECT_TRUE(feuds::recentFightPairs(f.brain.household).empty());
}

TEST(SocialTick, NothingHappensWhileBlocked) {
    BrainFixture f;
    f.brain.context.blocked = true;
    const auto a = f.add("Ash", {"dramatic"});
    // Late day, low trust and a fresh affront give the dramatic pet cause to move out. Without
    // them the first empty result would prove nothing about the block.
    f.brain.household.day = 30;
    f.pet(a).trust = 1;
    f.pet(a).affronts.push_back(Affront{AffrontKind::ignored, f.clock->now()});
    EXPECT_TRUE(f.brain.socialTick().empty());
    f.brain.context.blocked = false;
    EXPECT_FALSE(f.brain.socialTick().empty()) << "the same pet moves out once allowed";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
