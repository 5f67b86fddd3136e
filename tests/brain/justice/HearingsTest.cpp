/*
 * Follows a case on its way to a hearing scene. A case is turned into string parameters, a plan
 * settles verdict, crew and either minutes or a court, and the scene is built from case and plan
 * together. The tests check the plan or write one by hand, then read the scene's type, roles and
 * parameters. Rolled verdicts depend on stored random streams, so the last test varies those
 * streams instead of fixing a result.
 */
#include "brain/fixtures/JusticeWorld.hpp"
#include "brain/justice/Justice.hpp"

#include <gtest/gtest.h>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using testing::JusticeWorld;

struct Hearings : ::testing::Test {
    JusticeWorld world;
    // Refers into world, so world has to stay declared above it: members are built in declaration
    // order.
    Brain& brain = world.brain;

    // The list also matters for what it leaves out: with no case.call.court, a court hearing in
    // the call phase has no scene to find.
    Hearings() { world.scenes({"case.call.fuss", "case.sent.timeout", "case.sent.court", "case.call.warning"}); }
};

TEST_F(Hearings, EveryCaseSceneCarriesTheCasesParameters) {
    const core::Uuid bea = world.add("Bea");
    PetCase& filed = world.file(world.miso, world.pip);
    filed.evidence = 0.8;
    auto params = justice::caseParams(brain, filed, std::nullopt);
    EXPECT_EQ(params["item"], "that prank") << "the topic stands in for a missing item";
    EXPECT_EQ(params["hours"], "0");
    EXPECT_EQ(params["evidence"], "0.8");
    EXPECT_EQ(params["other"], "pet:" + world.pip.text()) << "the accused, not the subject's other pet";
    EXPECT_EQ(params["reporterName"], "Miso");
    EXPECT_FALSE(params.contains("otherName"));
    EXPECT_FALSE(params.contains("policeCrew"));

    // Until now subject.other was empty and otherName was left out. Setting it adds the name, and
    // passing the crew brings in the crew's own parameters such as the vehicle.
    filed.subject.other = bea;
    const auto crew = justice::rollCrew(brain, CaseVerdict::warning, world.miso, world.pip, 0.8, {}, false, false, {});
    params = justice::caseParams(brain, filed, crew);
    EXPECT_EQ(params["otherName"], "Bea");
    EXPECT_EQ(params["vehicle"], "car");
}

TEST_F(Hearings, AFussIsDismissedUnrolledAndAlwaysCalledIn) {
    PetCase& fuss = world.file(world.miso, world.pip, CaseStatus::open, CaseKind::fuss);
    const HearingPlan plan = justice::planHearing(brain, fuss, std::nullopt);
    EXPECT_EQ(plan.verdict, CaseVerdict::dismissed);
    EXPECT_EQ(plan.minutes, std::nullopt);
    EXPECT_EQ(plan.court, std::nullopt);
    ASSERT_TRUE(plan.crew.sergeant);
    // The phase asked for is "sent", yet a fuss still gets its call scene.
    const auto scene = justice::hearing(brain, fuss, plan, "sent");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->type, "case.call.fuss");
    EXPECT_EQ(scene->roles.at("s"), plan.crew.sergeant->id);
}

TEST_F(Hearings, TheSceneIdUsesTheVerdictsWordAndItsParameterTheRawValue) {
    const PetCase filed = world.file(world.miso, world.pip);
    const auto crew = justice::rollCrew(brain, CaseVerdict::timeOut, world.miso, world.pip, 0.5, {}, false, true, {});
    HearingPlan plan{.verdict = CaseVerdict::timeOut, .crew = crew, .minutes = 6};
    auto scene = justice::hearing(brain, filed, plan, "sent");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->type, "case.sent.timeout");
    EXPECT_EQ(scene->params.at("verdict"), "timeOut");
    EXPECT_EQ(scene->params.at("minutes"), "6");
    EXPECT_EQ(scene->roles.at("a"), world.miso);
    EXPECT_EQ(scene->roles.at("c"), crew.officers[0].id);
    EXPECT_EQ(scene->duration, 60);

    // Minutes and court are alternatives. The verdict stays timeOut, but a court in the plan
    // changes the scene's word from timeout to court.
    plan.minutes.reset();
    plan.court = CourtPlan{CourtRuling::service, 25};
    plan.audience = {world.add("Bea")};
    scene = justice::hearing(brain, filed, plan, "sent");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->type, "case.sent.court");
    EXPECT_EQ(scene->params.at("ruling"), "service");
    EXPECT_EQ(scene->roles.at("w1"), plan.audience[0]);
    EXPECT_EQ(justice::hearing(brain, filed, plan, "call"), std::nullopt) << "the content has no such scene";
}

TEST_F(Hearings, ARepeatMenacesTimeOutGoesToCourtWithAJudge) {
    world.recordOf(world.pip).menace = 12;
    // Yesterday's time-out is what makes Pip a repeat case; the menace of 12 alone gives a score
    // of 12 / 6, held at 1.
    world.file(world.miso, world.pip, CaseStatus::timeOut).filedDay = brain.household.day - 1;
    world.add("Bea");
    PetCase& filed = world.file(world.miso, world.pip);
    filed.evidence = 1;
    // The verdict is rolled, so the loop looks for the first time-out and checks that one. Other
    // verdicts met on the way must carry no court.
    for (int day = 0; day < 40; ++day) {
        Brain attempt = brain;
        attempt.household.day = brain.household.day; // the same day, other streams by the id below
        attempt.household.rngStates.clear();
        // 10 + day runs from 10 to 49, two digits each time, which keeps the last group at the
        // twelve digits a UUID needs.
        attempt.household.id = core::Uuid::parse("00000000-0000-4000-8000-0000000000" + std::to_string(10 + day)).value();
        const HearingPlan plan = justice::planHearing(attempt, filed, std::nullopt);
        if (plan.verdict != CaseVerdict::timeOut) {
            EXPECT_EQ(plan.court, std::nullopt);
            continue;
        }
        ASSERT_TRUE(plan.court) << "a repeat menace that may serve";
        ASSERT_TRUE(plan.crew.judge);
        EXPECT_EQ(plan.crew.vehicle, content::PoliceVehicle::chopper);
        EXPECT_EQ(plan.minutes, std::nullopt);
        return;
    }
    FAIL() << "no time-out in forty tries";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::brain
