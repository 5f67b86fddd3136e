#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/reports/Trouble.hpp"
#include "brain/opps/Opps.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using Move = BystanderMove;

struct OnlookersActed : ::testing::Test {
    testing::JusticeWorld world;
    core::Uuid culprit = world.miso;
    core::Uuid victim = world.add("Vic"); // a cat like the rest: no halved bonds between kinds
    core::Uuid ada = world.add("Ada");
    core::Uuid bo = world.add("Bo");
    core::Uuid cy = world.add("Cy");

    Trouble trouble(TroubleKind kind = TroubleKind::wreck) { return {.kind = kind, .culprit = culprit, .victim = victim}; }
    BrainEvents acted(const std::vector<BystanderAct>& acts, TroubleKind kind = TroubleKind::wreck) {
        return opps::bystandersActed(world.brain, trouble(kind), acts);
    }
    std::vector<std::string> memories(const core::Uuid& pet) {
        std::vector<std::string> out;
        for (const Memory& m : world.brain.memories(pet))
            if (m.kind == MemoryKind::bystander) out.push_back(m.templateText);
        return out;
    }
    CitizenRecord record(const core::Uuid& pet) { return justice::record(world.brain, pet); }
};

TEST_F(OnlookersActed, ChaosGrowsWithTheTroubleAndUpToFourStirringOnlookers) {
    const core::Uuid gone[] = {core::Uuid::random(), core::Uuid::random(), core::Uuid::random(),
                               core::Uuid::random(), core::Uuid::random()};
    struct Case {
        TroubleKind kind;
        bool game;
        std::vector<BystanderAct> acts;
        double chaos;
    };
    // Onlookers who are no pets of the household still stir the scene, and leave nothing else.
    const Case cases[] = {
        {TroubleKind::fight, false, {{gone[0], Move::cheer}, {gone[1], Move::cheer}, {gone[2], Move::duck}}, 2.3},
        {TroubleKind::wreck, false, {{gone[0], Move::callOut}, {gone[1], Move::callOut}, {gone[2], Move::callOut},
                                     {gone[3], Move::callOut}, {gone[4], Move::callOut}}, 4.1},
        {TroubleKind::heist, false, {}, 1.5},
        {TroubleKind::chase, false, {{gone[0], Move::help}}, 1.6},
        {TroubleKind::chase, true, {{gone[0], Move::glance}}, 0.3},
        // The parties themselves never count.
        {TroubleKind::fight, false, {{culprit, Move::cheer}, {victim, Move::callOut}}, 1.5},
    };
    for (const Case& k : cases) {
        testing::JusticeWorld fresh = world;
        if (k.game) fresh.setAffinity(victim, culprit, 40);
        (void)opps::bystandersActed(fresh.brain, trouble(k.kind), k.acts);
        EXPECT_NEAR(fresh.brain.chaosHeat(), k.chaos, 1e-9) << core::enumId(k.kind);
    }
}

TEST_F(OnlookersActed, TheCulpritsBackersAreKeptForACallUnlessItWasAGame) {
    (void)acted({{ada, Move::cheer, culprit}, {bo, Move::help, culprit}, {cy, Move::cheer, victim},
                 {victim, Move::cheer, culprit}});
    EXPECT_EQ(world.brain.troubleBackers.at(culprit), (std::vector<core::Uuid>{ada, bo}));
    EXPECT_DOUBLE_EQ(record(culprit).menace, 0.5);

    world.setAffinity(victim, culprit, 30);
    (void)acted({{cy, Move::cheer, culprit}}, TroubleKind::chase);
    EXPECT_EQ(world.brain.troubleBackers.at(culprit), (std::vector<core::Uuid>{ada, bo}));
    EXPECT_DOUBLE_EQ(record(culprit).menace, 0.5); // a game is no menace
    (void)acted({{cy, Move::cheer, victim}}, TroubleKind::chase);
    EXPECT_FALSE(world.brain.troubleBackers.contains(culprit));
}

TEST_F(OnlookersActed, HelpersAndPeacemakersEarnTheirRecordsEvenPastTheFourthAct) {
    const core::Uuid dee = world.add("Dee"), eve = world.add("Eve"), fay = world.add("Fay");
    (void)acted({{ada, Move::help, victim}, {bo, Move::help, culprit}, {cy, Move::stepIn, {}, true},
                 {dee, Move::stepIn}, {eve, Move::help}, {fay, Move::help, victim}});
    EXPECT_DOUBLE_EQ(record(ada).good, 1);
    EXPECT_DOUBLE_EQ(record(bo).menace, 0.5);
    EXPECT_DOUBLE_EQ(record(cy).good, 2);
    EXPECT_DOUBLE_EQ(record(dee).good, 0.5);
    EXPECT_EQ(record(eve), CitizenRecord{});
    EXPECT_DOUBLE_EQ(record(fay).good, 1);
    EXPECT_TRUE(memories(fay).empty());
    EXPECT_TRUE(memories(eve).empty()); // a help with no side
    EXPECT_EQ(memories(ada), std::vector<std::string>{"I jumped in on {s}'s side when {o} and {s} were at it."});
    EXPECT_EQ(memories(cy), std::vector<std::string>{"I stepped in when {a} and {b} were at it. They listened."});
    EXPECT_EQ(memories(dee), std::vector<std::string>{"I tried to stop {a} and {b}. They did not listen."});
}

TEST_F(OnlookersActed, BackingASideBindsTheBackerToItAndSoursTheOther) {
    world.setAffinity(ada, victim, 0);
    world.setAffinity(victim, ada, 0);
    world.setAffinity(bo, culprit, 0);
    world.setAffinity(culprit, bo, 0);
    (void)acted({{ada, Move::help, victim}, {bo, Move::cheer, culprit}, {cy, Move::cheer}});
    const Household& h = world.brain.household;
    EXPECT_DOUBLE_EQ(h.affinity(ada, victim), 3);
    EXPECT_DOUBLE_EQ(h.affinity(victim, ada), 4);
    EXPECT_DOUBLE_EQ(h.affinity(bo, culprit), 2);
    EXPECT_DOUBLE_EQ(h.affinity(culprit, bo), 2);
    const Memory helped = world.brain.memories(ada).back();
    EXPECT_EQ(helped.actors, (std::vector<core::Uuid>{ada, victim, culprit}));
    EXPECT_EQ(helped.params.at("s"), Memory::petParam(victim));
    EXPECT_EQ(helped.params.at("o"), Memory::petParam(culprit));
    EXPECT_DOUBLE_EQ(helped.salience, 0.4);
    EXPECT_TRUE(memories(cy).empty()); // cheering on nobody in particular
}

TEST_F(OnlookersActed, FilmersRememberAndPostTheirFootage) {
    const auto events = acted({{ada, Move::film}, {bo, Move::film, {}, false, FilmStyle::live}});
    EXPECT_EQ(memories(ada), std::vector<std::string>{"I filmed {a} and {b} going at it."});
    EXPECT_EQ(memories(bo), std::vector<std::string>{"I went live while {a} and {b} were at it."});
    const auto& feed = world.brain.household.phones->feed;
    ASSERT_EQ(feed.size(), 2u);
    const auto by = [&](const core::Uuid& pet) { return *std::ranges::find(feed, pet, &Post::author); };
    EXPECT_EQ(by(ada).memory, world.brain.memories(ada).back().id);
    EXPECT_EQ(by(ada).about, culprit);
    EXPECT_TRUE(by(ada).templateText.starts_with("Got ")) << by(ada).templateText;
    EXPECT_TRUE(by(bo).templateText.starts_with("LIVE: ")) << by(bo).templateText;
    // 2.5 for the wreck and 0.3 for each filmer, with 0.4 more when the first filmer told someone.
    const double rumour = world.brain.household.rumors ? 0.4 : 0;
    EXPECT_NEAR(world.brain.chaosHeat(), 3.1 + rumour, 1e-9);
}

TEST_F(OnlookersActed, OnlyTheFirstFourActsLeaveMemories) {
    const core::Uuid dee = world.add("Dee"), eve = world.add("Eve");
    (void)acted({{ada, Move::duck}, {victim, Move::duck}, {bo, Move::callOut}, {cy, Move::glance}, {dee, Move::duck},
                 {eve, Move::duck}});
    EXPECT_EQ(memories(ada), std::vector<std::string>{"I hid when {a} and {b} were at it."});
    EXPECT_EQ(memories(bo), std::vector<std::string>{"I tried to get you to look when {a} and {b} were at it."});
    EXPECT_TRUE(memories(victim).empty());
    EXPECT_TRUE(memories(dee).empty());
}

TEST_F(OnlookersActed, TheTellersTraitsSetTheRumourChance) {
    struct Case {
        std::vector<std::string> traits;
        double chance;
    };
    const Case cases[] = {
        {{}, 0.4},
        {{"shy", "loyal"}, 0.05},
        {{"loud", "dramatic", "sneaky", "friendly"}, 0.9},
        {{"sneaky", "shy"}, 0.3},
        {{"loud", "loud"}, 0.6},
    };
    for (const Case& k : cases) {
        world.pet(ada).traits = k.traits;
        EXPECT_NEAR(opps::rumorChance(world.pet(ada)), k.chance, 1e-12);
    }
}

TEST_F(OnlookersActed, AGameSpreadsNoRumourAndDrawsNothing) {
    world.setAffinity(victim, culprit, 50);
    world.pet(ada).traits = {"loud", "dramatic"};
    for (int i = 0; i < 10; ++i) (void)acted({{ada, Move::callOut}}, TroubleKind::chase);
    EXPECT_FALSE(world.brain.household.rumors.has_value());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
