#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/story/StoryEffects.hpp"

#include <gtest/gtest.h>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

using Strings = std::vector<std::string>;

content::StoryEffect affinity(Strings list) {
    content::StoryEffect effect;
    effect.affinity = std::move(list);
    return effect;
}

TEST(StoryEffects, CappedDropsCountAgainstTheDailyCapUncappedOnesDoNot) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bea");
    const Brain::Roles roles{{"a", a}, {"b", b}};
    f.setAffinity(a, b, 0);
    story::apply(f.brain, {affinity({"a", "b", "-12"})}, roles, {}, true);
    EXPECT_DOUBLE_EQ(f.brain.household.affinity(a, b), -8);
    story::apply(f.brain, {affinity({"a", "b", "-12"})}, roles, {}, true);
    EXPECT_DOUBLE_EQ(f.brain.household.affinity(a, b), -8) << "the day's cap is used up";
    story::apply(f.brain, {affinity({"a", "b", "-12"})}, roles, {}, false);
    EXPECT_DOUBLE_EQ(f.brain.household.affinity(a, b), -20);
}

TEST(StoryEffects, MalformedFieldsAreSkippedAlone) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bea");
    f.setAffinity(a, b, 0);
    const Brain::Roles roles{{"a", a}, {"b", b}};
    story::apply(f.brain, {affinity({"a", "b"}), affinity({"a", "b", "3", "x"}), affinity({"a", "b", "lots"}),
                   affinity({"a", "zed", "5"}), affinity({"a", "b", "4"})},
                  roles, {}, false);
    EXPECT_DOUBLE_EQ(f.brain.household.affinity(a, b), 4);
}

TEST(StoryEffects, AffinityAllTouchesEveryPresentPairOnly) {
    BrainFixture f;
    const auto p = f.add("P");
    const auto q = f.add("Q");
    const auto r = f.add("R");
    const auto boxed = f.add("Boxy");
    f.pet(boxed).status = PetStatus{PetStatus::InBox{f.clock->now(), f.clock->now().adding(60)}};
    for (const auto& x : {p, q, r, boxed})
        for (const auto& y : {p, q, r, boxed})
            if (x != y) f.setAffinity(x, y, 0);
    content::StoryEffect all;
    all.affinityAll = 2;
    story::apply(f.brain, {all}, {}, {}, false);
    for (const auto& x : {p, q, r})
        for (const auto& y : {p, q, r})
            if (x != y) { EXPECT_DOUBLE_EQ(f.brain.household.affinity(x, y), 2); }
    EXPECT_DOUBLE_EQ(f.brain.household.affinity(p, boxed), 0);
    EXPECT_DOUBLE_EQ(f.brain.household.affinity(boxed, p), 0);
}

TEST(StoryEffects, MemoriesBindRolesAndComeAfterEarlierFields) {
    BrainFixture f;
    const auto a = f.add("Ash");
    const auto b = f.add("Bea");
    content::StoryEffect effect;
    effect.memory = content::MemoryEffect{.kind = "gossip", .owners = {"a", "z"}, .actors = {"a", "z", "b"},
                                          .templateText = "Heard about {b}."};
    effect.crush = Strings{"a", "b"};
    const BrainEvents events = story::apply(f.brain, {effect}, {{"a", a}, {"b", b}}, {{"b", "someone"}, {"crew", "x"}}, true);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], BrainEvent(event::CrushStarted{a, b})) << "field order, not key order";
    const Memory& memory = events[1].as<event::MemoryAdded>()->memory;
    EXPECT_EQ(memory.owner, a);
    EXPECT_EQ(memory.actors, (std::vector<core::Uuid>{a, b}));
    EXPECT_EQ(memory.params.at("b"), Memory::petParam(b)) << "a role overrides a param";
    EXPECT_EQ(memory.params.at("crew"), "x");
    EXPECT_EQ(memory.salience, startSalience(MemoryKind::gossip));

    effect.memory->kind = "notAKind";
    effect.crush.reset();
    EXPECT_TRUE(story::apply(f.brain, {effect}, {{"a", a}}, {}, true).empty());
}

TEST(StoryEffects, TrustEnergyAndCliffhanger) {
    BrainFixture f;
    const auto a = f.add("Ash");
    f.pet(a).energy = 95;
    content::StoryEffect effect;
    effect.trust = Strings{"a", "1.5"};
    effect.energy = Strings{"a", "10"};
    effect.cliffhanger = content::CliffhangerEffect{"a", "letter"};
    effect.startStray = true;
    const BrainEvents events = story::apply(f.brain, {effect}, {{"a", a}}, {}, true);
    EXPECT_EQ(events, (BrainEvents{event::TrustChanged{a, 5, 6.5}}));
    EXPECT_EQ(f.pet(a).energy, 100);
    ASSERT_TRUE(f.brain.household.cliffhanger);
    EXPECT_EQ(f.brain.household.cliffhanger->issue, Cliffhanger::Issue::letter);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
