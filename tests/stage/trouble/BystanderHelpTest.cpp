/*
 * Plays out a bystander's planned help while one pet chases another: it follows the chaser, blocks
 * for the runner, or cheers when there is no chase to join or motion is reduced. Plans are set
 * before beginChase, which opens the trouble with no chase running. attach then starts a held
 * chase and ties it to the trouble, and run moves time on before the run's lists, poses and lines
 * are read.
 */
#include "TroubleFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using brain::BystanderMove;

// Pet 1 chases pet 2 rightward along the floor; pets 3 and 4 look on and help one side.
struct Helping : test::TroubleFixture {
    test::HeldChase chases;
    PetActor& ada = place(3, "floor-1", 300);
    PetActor& bo = place(4, "floor-1", 1600);

    Helping() { stageHooks.install(chases); }
    // The destructor body runs before members are destroyed, so the hooks let go of chases while
    // it still exists.
    ~Helping() { stageHooks.remove(chases); }
    bool beginChase() {
        return trouble.beginTrouble(troubleOf(brain::TroubleKind::chase), culprit.display,
                                    {culprit.pet.id, victim.pet.id}, culprit.pet.id, victim.pet.id, true,
                                    std::nullopt);
    }
    ChaseRun& attach() {
        ChaseRun& run = chases.start(culprit, victim, clock.now());
        trouble.attachChase(run, culprit.pet.id, victim.pet.id);
        return run;
    }
};

TEST(BystanderHelp, HelpersJoinTheChaserOrBlockTheRunnerAheadOfIt) {
    Helping f;
    f.plans = {{.pet = f.ada.pet.id, .move = BystanderMove::help, .side = f.culprit.pet.id},
               {.pet = f.bo.pet.id, .move = BystanderMove::help, .side = f.victim.pet.id}};
    ASSERT_TRUE(f.beginChase());
    ChaseRun& run = f.attach();
    f.run(1.2);
    EXPECT_EQ(run.followers, std::vector<core::Uuid>{f.ada.pet.id});
    EXPECT_TRUE(f.said("bystander.join"));
    // Bo walks to 3.5 pet sizes ahead of the runner and stands there.
    f.run(6);
    EXPECT_NEAR(f.bo.position.x(), f.victim.position.x() + 3.5 * f.stage.pointSize(), 1);
    EXPECT_EQ(run.blockers, std::vector<core::Uuid>{f.bo.pet.id});
    EXPECT_TRUE(f.said("bystander.block"));
    EXPECT_EQ(f.bo.pose(), core::Pose::standoff);
    // Bo took his post somewhere in the last 6 s, so 8 s more outlasts his 7 s even if he arrived
    // at the very end.
    f.run(8);
    EXPECT_TRUE(run.blockers.empty()) << "a blocker stands aside after 7 s";
    EXPECT_EQ(f.bo.pose(), core::Pose::clap);
    f.trouble.endTrouble();
    EXPECT_TRUE(run.followers.empty()) << "the scene's followers leave the chase with it";
    for (const PetActor* pet : {&f.ada, &f.bo}) EXPECT_EQ(f.actOf(pet->pet.id)->move, BystanderMove::help);
}

TEST(BystanderHelp, AHelperWaitsForAChaseAndCheersWhenNoneComes) {
    Helping late;
    late.plans = {{.pet = late.ada.pet.id, .move = BystanderMove::help, .side = late.culprit.pet.id}};
    ASSERT_TRUE(late.beginChase());
    late.run(2);
    EXPECT_EQ(late.ada.pose(), core::Pose::standoff);
    // At 2 s the helper is still waiting and joins; with no chase by 5.5 s, the second half finds
    // it cheering instead.
    ChaseRun& run = late.attach();
    late.run(0.5);
    EXPECT_EQ(run.followers, std::vector<core::Uuid>{late.ada.pet.id}) << "the chase came in time";

    Helping none;
    none.plans = {{.pet = none.ada.pet.id, .move = BystanderMove::help, .side = none.victim.pet.id}};
    ASSERT_TRUE(none.beginChase());
    none.run(5.5);
    // The cheer follows the side helped: a runner's helper says this one, a chaser's helper
    // "bystander.cheer.chase".
    EXPECT_TRUE(none.said("bystander.cheer.run"));
    none.trouble.endTrouble();
    EXPECT_EQ(none.actOf(none.ada.pet.id)->move, BystanderMove::cheer);
}

TEST(BystanderHelp, WithReducedMotionAHelperCheersInstead) {
    Helping f;
    f.stage.reduceMotion = true;
    f.plans = {{.pet = f.ada.pet.id, .move = BystanderMove::help, .side = f.culprit.pet.id}};
    ASSERT_TRUE(f.beginChase());
    // With a chase at hand, the cheer cannot come from waiting in vain.
    f.attach();
    f.run(1);
    EXPECT_TRUE(f.said("bystander.cheer.chase"));
    EXPECT_FALSE(f.ada.sprite->hasAction("cheer")) << "and does not hop";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
