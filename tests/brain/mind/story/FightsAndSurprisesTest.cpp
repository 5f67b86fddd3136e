#include "brain/fixtures/BrainFixture.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/mind/story/Fights.hpp"
#include "brain/mind/story/Giggles.hpp"
#include "brain/mind/story/Surprises.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::brain::testing {
namespace KOBBLE_TEST_UNIT {

template <class E>
std::vector<E> only(const BrainEvents& events) {
    std::vector<E> out;
    for (const BrainEvent& e : events)
        if (const E* c = e.as<E>()) out.push_back(*c);
    return out;
}

content::SurpriseDefinition fightDefinition() {
    content::SurpriseDefinition fight{.id = "fight", .name = "Fight", .tag = "fight", .duration = 60};
    fight.choices = std::vector<content::SurpriseChoice>{
        {.id = "spray", .label = "Mist", .effects = {}, .line = "fight.spray"},
        {.id = "treat", .label = "Treat", .effects = {}},
        {.id = "pullApart", .label = "Pull apart", .effects = {}},
    };
    return fight;
}

struct FightFixture : BrainFixture {
    core::Uuid a = add("Ash");
    core::Uuid b = add("Bea");
    FightFixture() {
        editContent([](content::ContentBundle& c) { c.surprises.surprises.push_back(fightDefinition()); });
    }
    SurpriseInstance fight(int n = 100) {
        std::array<std::uint8_t, 16> bytes{};
        bytes[0] = static_cast<std::uint8_t>(n);
        return SurpriseInstance{.id = core::Uuid(bytes), .type = "fight", .roles = {{"a", a}, {"b", b}},
                                .startedAt = clock->now(), .duration = 60};
    }
};

TEST(Fights, SettleByChanceOnlyAfterTwentyFiveSeconds) {
    FightFixture f;
    const SurpriseInstance s = f.fight();
    ASSERT_FALSE(only<event::FightStarted>(surprises::begin(f.brain, s)).empty());
    f.advance(25);
    EXPECT_TRUE(only<event::FightEnded>(f.brain.tick()).empty()) << "25.0 s is not past the settle time";
    EXPECT_TRUE(f.brain.household.fight);
    f.advance(0.1);
    const BrainEvents settled = f.brain.tick();
    const auto ended = only<event::FightEnded>(settled);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].outcome, "none");
    ASSERT_TRUE(ended[0].winner);
    EXPECT_FALSE(f.brain.household.fight);
    EXPECT_FALSE(f.brain.activeSurprises.contains(s.id));
    ASSERT_TRUE(f.brain.household.lastFight);
    EXPECT_FALSE(f.brain.household.lastFight->sideTaken);
    EXPECT_EQ(f.brain.household.log.back().detail, "none");
}

TEST(Fights, AStoredFightWithoutItsSceneIsSettledAfterARestart) {
    FightFixture f;
    surprises::begin(f.brain, f.fight());
    f.brain.activeSurprises.clear(); // what a restart leaves: the fight is stored, the scene is not
    f.advance(30);
    const auto ended = only<event::FightEnded>(f.brain.tick());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].fight, f.fight().id);
    EXPECT_FALSE(only<event::FightStarted>(surprises::begin(f.brain, f.fight(101))).empty()) << "later fights are not blocked";
}

TEST(Fights, SprayEndsTheFightWithLogAffrontsAndLongSimmers) {
    FightFixture f;
    const SurpriseInstance s = f.fight();
    surprises::begin(f.brain, s);
    const BrainEvents events = surprises::choose(f.brain, s.id, "spray");
    const auto ended = only<event::FightEnded>(events);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].outcome, "spray");
    EXPECT_FALSE(ended[0].winner);
    const auto& log = f.brain.household.log;
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2].kind, InteractionRecord::Kind::fightEnd);
    EXPECT_EQ(log[log.size() - 2].detail, "spray");
    EXPECT_EQ(log.back().kind, InteractionRecord::Kind::spray);
    for (const core::Uuid& pet : {f.a, f.b}) {
        EXPECT_EQ(std::ranges::count_if(f.pet(pet).affronts, [](const Affront& x) { return x.kind == AffrontKind::sprayed; }), 1);
        ASSERT_TRUE(simmers::running(f.brain, pet));
        EXPECT_EQ(simmers::running(f.brain, pet)->style, Simmer::Style::cross);
    }
    EXPECT_EQ(only<event::Speak>(events).front().line.key, "fight.spray");
    const auto resolved = only<event::SurpriseResolved>(events);
    ASSERT_EQ(resolved.size(), 1u);
    EXPECT_EQ(resolved[0].choice, "spray");
    EXPECT_TRUE(surprises::choose(f.brain, s.id, "spray").empty()) << "the surprise is gone";
}

TEST(Fights, AnUnofferedChoiceSettlesByChanceAndIsStillReported) {
    FightFixture f;
    const SurpriseInstance s = f.fight();
    surprises::begin(f.brain, s);
    const BrainEvents events = surprises::choose(f.brain, s.id, "dance");
    EXPECT_EQ(only<event::FightEnded>(events).at(0).outcome, "none");
    EXPECT_EQ(only<event::SurpriseResolved>(events).at(0).choice, "dance");
    const auto lines = only<event::Speak>(events);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].line.key, "fight.gloat");
    EXPECT_EQ(lines[1].line.key, "fight.lose");
    EXPECT_EQ(simmers::running(f.brain, lines[1].pet)->style, Simmer::Style::sulk) << "the loser sulks";
}

TEST(Fights, APeacemakerEndsOnlyItsOwnFight) {
    FightFixture f;
    const core::Uuid p = f.add("Pip");
    const SurpriseInstance s = f.fight();
    surprises::begin(f.brain, s);
    EXPECT_TRUE(fights::peacemakerIntervened(f.brain, s.id).empty()) << "no intervener was picked";
    f.brain.household.fight->intervener = p;
    EXPECT_TRUE(fights::peacemakerIntervened(f.brain, f.fight(7).id).empty()) << "a stale fight id";
    ASSERT_TRUE(f.brain.household.fight);

    const BrainEvents events = fights::peacemakerIntervened(f.brain, s.id);
    EXPECT_FALSE(f.brain.household.fight);
    EXPECT_FALSE(f.brain.activeSurprises.contains(s.id));
    EXPECT_TRUE(f.brain.household.lastFight->sideTaken);
    ASSERT_GE(events.size(), 4u);
    EXPECT_TRUE(events[events.size() - 3].is<event::MemoryMoment>());
    EXPECT_EQ(events[events.size() - 2].as<event::FightEnded>()->outcome, "peacemaker");
    EXPECT_EQ(events.back().as<event::SurpriseResolved>()->choice, "peacemaker");
    const auto memories = only<event::MemoryAdded>(events);
    ASSERT_EQ(memories.size(), 1u);
    EXPECT_EQ(memories[0].memory.owner, p);
    EXPECT_EQ(memories[0].memory.actors, (std::vector<core::Uuid>{p, f.a, f.b}));
    EXPECT_EQ(f.brain.household.log.back().detail, "peacemaker");
}

TEST(Surprises, RunUntilTheirDurationPlusGraceHasPassed) {
    FightFixture f;
    SurpriseInstance s{.id = f.fight(5).id, .type = "nap", .roles = {{"a", f.a}}, .startedAt = f.clock->now(),
                       .duration = 30};
    f.advance(-1);
    surprises::begin(f.brain, s);
    EXPECT_EQ(f.brain.household.lastSurpriseAt, s.startedAt) << "the instance's start, not the clock's";
    f.advance(36); // exactly duration + grace after the start
    EXPECT_TRUE(surprises::expire(f.brain).empty());
    f.advance(0.001);
    const BrainEvents ended = surprises::expire(f.brain);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], BrainEvent(event::SurpriseResolved{s.id, std::nullopt}));
}

TEST(Surprises, ASecondFightIsRefusedWhileOneRuns) {
    FightFixture f;
    surprises::begin(f.brain, f.fight(1));
    EXPECT_TRUE(surprises::begin(f.brain, f.fight(2)).empty());
    EXPECT_EQ(f.brain.activeSurprises.size(), 1u);
}

TEST(Surprises, CatchingARareVisitorRecordsTheCoatAndJoinsOnlyWhenRoomAndNew) {
    FightFixture f;
    f.editContent([](content::ContentBundle& c) {
        c.species.rare = {{.id = "rare.star", .kind = "unicorn-ish", .name = "Stella", .fur = "#FFFFFF", .how = "x"}};
    });
    SurpriseInstance s{.id = f.fight(9).id, .type = "rareSpawn", .startedAt = f.clock->now(), .duration = 20,
                       .rareCoat = "rare.star"};
    surprises::begin(f.brain, s);
    const BrainEvents caught = surprises::choose(f.brain, s.id, "catch");
    EXPECT_EQ(caught.front(), BrainEvent(event::SurpriseResolved{s.id, std::string("catch")}));
    EXPECT_TRUE(f.brain.household.collection.contains("rare.star"));
    const auto joined = only<event::PetJoined>(caught);
    ASSERT_EQ(joined.size(), 1u);
    const Pet* visitor = f.brain.household.pet(joined[0].pet);
    EXPECT_EQ(visitor->kind, Kind::cat) << "an unknown kind";
    EXPECT_TRUE(visitor->isRare);
    EXPECT_EQ(visitor->templateID, "stella");

    s.id = f.fight(10).id;
    surprises::begin(f.brain, s);
    EXPECT_TRUE(only<event::PetJoined>(surprises::choose(f.brain, s.id, "catch")).empty()) << "its coat is worn already";
    s.id = f.fight(11).id;
    surprises::begin(f.brain, s);
    EXPECT_EQ(surprises::end(f.brain, s.id), (BrainEvents{event::SurpriseResolved{s.id, std::nullopt}}));
}

TEST(Giggles, SpottingARoleRemembersTheOthers) {
    FightFixture f;
    f.brain.household.lastGigglesAt = f.clock->now();
    EXPECT_FALSE(giggles::ready(f.brain, false));
    EXPECT_TRUE(giggles::ready(f.brain, true));
    f.advance(giggles::gap);
    EXPECT_TRUE(giggles::ready(f.brain, false));

    f.setAffinity(f.a, f.b, 10);
    f.setAffinity(f.b, f.a, 9.9);
    EXPECT_FALSE(giggles::company(f.brain.household, f.a, f.b));
    f.setAffinity(f.b, f.a, 10);
    EXPECT_TRUE(giggles::company(f.brain.household, f.a, f.b));

    const SurpriseInstance s{.id = f.fight(3).id, .type = "chat.giggles", .roles = {{"a", f.a}, {"b", f.b}},
                             .startedAt = f.clock->now(), .duration = 20};
    surprises::begin(f.brain, s);
    EXPECT_EQ(f.brain.household.lastGigglesAt, s.startedAt);
    const BrainEvents events = surprises::choose(f.brain, s.id, "caught.b");
    const auto memories = only<event::MemoryAdded>(events);
    ASSERT_EQ(memories.size(), 1u);
    EXPECT_EQ(memories[0].memory.owner, f.b);
    EXPECT_EQ(memories[0].memory.actors, (std::vector<core::Uuid>{f.b, f.a}));
    EXPECT_EQ(giggles::end(f.brain, s, "caught.c").size(), 1u) << "no such role";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain::testing
