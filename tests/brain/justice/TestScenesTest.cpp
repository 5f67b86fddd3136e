#ifdef KOBBLE_DEBUG_SCENES

#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"
#include "brain/mind/social/MoveOut.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::JusticeWorld;

TEST(TestScenes, SceneNamesAreLettersDigitsAndThreeMarks) {
    for (const std::string_view name : {"case.sent.timeout", "tax.tip.owes", "phone_dm-2"})
        EXPECT_TRUE(justice::isTestSceneName(name)) << name;
    for (const std::string_view name : {"", "phone dm", "../case", "case/sent", "cäse", "kobble:case"})
        EXPECT_FALSE(justice::isTestSceneName(name)) << name;
}

TEST(TestScenes, AFakedPastNeedsADayWithRoomForACase) {
    JusticeWorld world;
    world.setDay(2);
    for (const int day : {0, 1})
        for (int n = 0; n < 2; ++n) world.file(world.miso, world.pip, CaseStatus::settled).filedDay = day;
    const auto before = world.brain.household;
    EXPECT_FALSE(justice::debugRepeatMenace(world.brain, world.miso, world.pip));
    EXPECT_EQ(world.brain.household, before) << "nothing changes";
    EXPECT_FALSE(justice::debugRepeatMenace(world.brain, world.miso, world.miso));

    world.brain.household.cases->pop_back();
    const double fond = world.brain.household.affinity(world.miso, world.pip);
    ASSERT_TRUE(justice::debugRepeatMenace(world.brain, world.miso, world.pip));
    EXPECT_EQ(world.brain.household.cases->back().filedDay, 1);
    EXPECT_TRUE(justice::isRepeatMenace(world.brain, world.pip));
    EXPECT_LT(world.brain.household.affinity(world.miso, world.pip), fond) << "the two fell out";
}

TEST(TestScenes, AStagedHearingRunsAsInPlay) {
    JusticeWorld world;
    world.scenes({"case.sent.timeout", "case.call.fuss"});
    const auto pair = justice::debugCaseZida(world.brain);
    ASSERT_TRUE(pair);
    const BrainEvents events =
        justice::debugHearing(world.brain, pair->first, pair->second, CaseVerdict::timeOut, std::nullopt, false, {});
    ASSERT_FALSE(events.empty()) << "the falling out left a heist to file";
    const PetCase& heard = world.brain.household.cases->front();
    EXPECT_EQ(heard.kind, CaseKind::heist);
    EXPECT_EQ(heard.status, CaseStatus::hearing) << "the scene's start opened the hearing";
    ASSERT_EQ(world.brain.activeSurprises.size(), 1u);
    EXPECT_TRUE(world.brain.activeSurprises.begin()->second.params.contains("minutes"));

    JusticeWorld fussy;
    fussy.scenes({"case.call.fuss"});
    ASSERT_FALSE(justice::debugHearing(fussy.brain, fussy.miso, fussy.pip, CaseVerdict::dismissed,
                                       content::PoliceVehicle::truck, true, {})
                     .empty());
    EXPECT_EQ(fussy.brain.household.cases->front().evidence, 0.25) << "no fuss type in the content";
    EXPECT_EQ(fussy.brain.household.cases->front().crew->vehicle, content::PoliceVehicle::truck);
}

TEST(TestScenes, PhoneScenesReadyThreePets) {
    JusticeWorld two;
    const auto untouched = two.brain.household;
    EXPECT_EQ(justice::debugPhoneZida(two.brain, "phone.dm.cold"), std::nullopt);
    EXPECT_EQ(two.brain.household, untouched);

    JusticeWorld world;
    const core::Uuid bea = world.add("Bea");
    world.brain.household.petPhones = false;
    EXPECT_EQ(justice::debugPhoneZida(world.brain, "phone.unknown"), std::nullopt);
    EXPECT_EQ(world.brain.household.petPhones, true) << "the preparation stays";
    EXPECT_EQ(justice::debugPhoneZida(world.brain, "phone dm"), std::nullopt);

    const auto roles = justice::debugPhoneZida(world.brain, "phone.dm.cold");
    ASSERT_TRUE(roles);
    EXPECT_EQ(*roles, (std::map<std::string, core::Uuid>{{"a", world.miso}, {"b", world.pip}}));
    const Relationship* crush = world.brain.household.relationship(world.miso, world.pip);
    ASSERT_NE(crush, nullptr);
    EXPECT_TRUE(crush->crush);
    EXPECT_LT(world.brain.household.affinity(world.pip, world.miso), 0);
    EXPECT_EQ(justice::debugPhoneZida(world.brain, "tax.audit.owes")->size(), 2u);
    (void)bea;
}

TEST(TestScenes, APetMovesOutOnlyWhileTheBoxIsFree) {
    JusticeWorld world;
    EXPECT_FALSE(justice::debugMoveOut(world.brain, world.miso).empty());
    EXPECT_TRUE(justice::debugMoveOut(world.brain, world.pip).empty()) << "Miso is in the box";
    EXPECT_FALSE(justice::debugComeHome(world.brain).empty());
}

TEST(TestScenes, ATrustingPetMovedOutStaysInTheBoxUntilItIsWonBack) {
    JusticeWorld world;
    auto& household = world.brain.household;
    household.zida[*household.index(world.miso)].trust = 9;
    ASSERT_FALSE(justice::debugMoveOut(world.brain, world.miso).empty());
    EXPECT_TRUE(moveout::checkBoxReturn(world.brain).empty()) << "the household's next tick leaves it in the box";
    const Pet* boxed = household.petInBox();
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->trust, 2);
    EXPECT_FALSE(justice::debugComeHome(world.brain).empty()) << "won back, it comes home";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain

#endif
