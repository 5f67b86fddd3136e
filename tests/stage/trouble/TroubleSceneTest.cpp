/*
 * Runs trouble scenes with scripted onlookers and checks when a scene may start, who takes part,
 * what each move shows and what is reported. A test fills `plans`, and `caller` where a call
 * matters, before `begin`, because the household is asked from there on. It then steps the time
 * and ends the scene, or lets it end. The acts are reported at that end, so `actOf` finds nothing
 * before it, and a call is reported later still.
 */
#include "TroubleFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using brain::BystanderMove;
using brain::TroubleKind;
using test::TroubleFixture;

// Three onlookers on the parties' floor: `ada` to the left of both, `bo` and `cy` to the right.
// Without a `side`, a plan backs nobody.
struct Scene : TroubleFixture {
    PetActor& ada = place(3, "floor-1", 400);
    PetActor& bo = place(4, "floor-1", 1300);
    PetActor& cy = place(5, "floor-1", 1500);
    brain::BystanderPlan planOf(const PetActor& pet, BystanderMove move, std::optional<core::Uuid> side = {}) {
        return {.pet = pet.pet.id, .move = move, .side = side};
    }
};

TEST(TroubleScene, ScenesStartNoSoonerThanTheGapAfterTheLastStartAndARefusalKeepsNoTime) {
    Scene f;
    f.plans = {f.planOf(f.ada, BystanderMove::glance)};
    ASSERT_TRUE(f.begin(TroubleKind::fight));
    EXPECT_EQ(f.events.back(), "trouble fight: glance");
    EXPECT_FALSE(f.begin(TroubleKind::fight)) << "one scene at a time";
    f.trouble.endTrouble();
    EXPECT_EQ(f.events.back(), "trouble over");
    // The gap counts from the last start, not from the end: 30 s is too soon, 30 + 15 = 45 s is
    // enough. It also shows that the refused attempt at 30 s did not start the gap again.
    f.clock.advance(30);
    EXPECT_FALSE(f.begin(TroubleKind::fight)) << "30 s after the last start";
    f.clock.advance(15);
    EXPECT_TRUE(f.begin(TroubleKind::heist)) << "45 s after it";
    // The reset ends the running heist as well as clearing the gap.
    f.trouble.debugResetTroubleGap();
    EXPECT_FALSE(f.trouble.troubleRunning());

    // Nobody planned: no scene, and the next trouble may start at once.
    f.plans.clear();
    EXPECT_FALSE(f.begin(TroubleKind::fight));
    f.plans = {f.planOf(f.bo, BystanderMove::glance)};
    // The clock has not moved since the refusal above, so a refusal that kept its time would make
    // this fail.
    EXPECT_TRUE(f.begin(TroubleKind::fight));
}

TEST(TroubleScene, ThePartiesAndBusyPetsAreNeverOnlookersAndTheRestAreAskedByName) {
    Scene f;
    f.bo.isHolding = true;
    PetActor& elsewhere = f.place(6, "floor-1", 200);
    // Same floor position but another display, which is enough to leave the pet out; `bo` is left
    // out because it is holding something.
    elsewhere.display = f.culprit.display + 1;
    f.plans = {f.planOf(f.ada, BystanderMove::glance)};
    // The cast handed in names only the culprit: the victim stays out anyway.
    ASSERT_TRUE(f.trouble.beginTrouble(f.troubleOf(TroubleKind::fight), f.culprit.display, {f.culprit.pet.id},
                                       std::nullopt, std::nullopt, false, std::nullopt));
    ASSERT_EQ(f.askedPlans.size(), 1u);
    EXPECT_EQ(f.askedPlans[0], (std::vector<core::Uuid>{f.ada.pet.id, f.cy.pet.id})); // "Pet 3", "Pet 5"
}

TEST(TroubleScene, MovesStartInPlanOrderAndAPetThatLeftPlaysNothing) {
    Scene f;
    f.plans = {f.planOf(f.ada, BystanderMove::duck), f.planOf(f.bo, BystanderMove::glance),
               f.planOf(f.cy, BystanderMove::duck)};
    ASSERT_TRUE(f.begin(TroubleKind::fight));
    f.run(0.2);
    // Moves do not start with the scene: after 0.2 s nobody has begun, which leaves time to pick
    // up `bo` before its turn.
    EXPECT_TRUE(f.trouble.debugTroubleMoves().empty());
    f.bo.mode = mode::Dragged{}; // picked up before its move
    f.run(1.05);
    // `cy` comes after `bo` in the plans and still plays, so a pet that drops out does not hold up
    // those behind it.
    EXPECT_EQ(f.trouble.scene()->reactors.size(), 2u);
    EXPECT_FALSE(f.trouble.scene()->reactors.contains(f.bo.pet.id));
    f.trouble.endTrouble();
    ASSERT_EQ(f.acted.size(), 1u);
    std::vector<core::Uuid> pets;
    for (const auto& act : f.acted[0].acts) pets.push_back(act.pet);
    EXPECT_EQ(pets, (std::vector<core::Uuid>{f.ada.pet.id, f.cy.pet.id}));
    // Released: the world has them again.
    EXPECT_FALSE(std::holds_alternative<mode::Scripted>(f.ada.mode));
}

TEST(TroubleScene, ACheerSaysWhomItBacks) {
    struct Case {
        std::optional<int> side; // 1 the culprit, 2 the victim
        bool victimRuns;
        const char* line;
        core::Mood mood;
    };
    // The line depends on whether the backed pet is the one running: backing the victim gives
    // "run" while it runs, but "chase" when no runner is named. In these cases the mood is angry
    // only for a pet that backs the culprit.
    const Case cases[] = {
        {std::nullopt, false, "bystander.cheer.any", core::Mood::happy},
        {2, true, "bystander.cheer.run", core::Mood::happy},
        {1, true, "bystander.cheer.chase", core::Mood::angry},
        {2, false, "bystander.cheer.chase", core::Mood::happy},
    };
    for (const Case& c : cases) {
        Scene f;
        std::optional<core::Uuid> side;
        if (c.side) side = *c.side == 1 ? f.culprit.pet.id : f.victim.pet.id;
        f.plans = {f.planOf(f.ada, BystanderMove::cheer, side)};
        // Called directly because `begin` names neither a chaser nor a runner, and the lines
        // depend on them.
        ASSERT_TRUE(f.trouble.beginTrouble(f.troubleOf(TroubleKind::chase), f.culprit.display,
                                           {f.culprit.pet.id, f.victim.pet.id}, f.culprit.pet.id,
                                           c.victimRuns ? std::optional{f.victim.pet.id} : std::nullopt, false,
                                           std::nullopt));
        f.run(0.6);
        EXPECT_TRUE(f.said(c.line)) << c.line;
        EXPECT_EQ(f.ada.displayMood(f.clock.now()), c.mood) << c.line;
        EXPECT_EQ(f.ada.pose(), core::Pose::clap);
        EXPECT_TRUE(f.ada.sprite->hasAction("cheer"));
        f.trouble.endTrouble();
        // Letting the pet go must also stop its action, or it would keep cheering after the scene.
        EXPECT_FALSE(f.ada.sprite->hasAction("cheer")) << "released";
        ASSERT_NE(f.actOf(f.ada.pet.id), nullptr);
        EXPECT_EQ(f.actOf(f.ada.pet.id)->side, side);
    }
}

TEST(TroubleScene, AFilmingPetFlashesAtMostSixTimesButAVideoNever) {
    Scene f;
    // `ada` takes photos; `bo` names no style and is reported as making a video.
    f.plans = {{.pet = f.ada.pet.id, .move = BystanderMove::film, .film = brain::FilmStyle::photo},
               {.pet = f.bo.pet.id, .move = BystanderMove::film}};
    ASSERT_TRUE(f.begin(TroubleKind::heist));
    // Long enough that exactly six flashes show a limit and not merely the time that has passed.
    f.run(30);
    EXPECT_EQ(f.props.count(f.ada.pet.id, brain::StageEffect::sparkle), 6);
    // Both effects are added up, so either of them showing on the video maker would fail the
    // check.
    EXPECT_EQ(f.props.count(f.bo.pet.id, brain::StageEffect::sparkle) +
                  f.props.count(f.bo.pet.id, brain::StageEffect::hearts),
              0);
    EXPECT_EQ(f.props.phones.at(f.ada.pet.id), PhoneMode::film);
    EXPECT_TRUE(f.said("bystander.film.photo"));
    EXPECT_TRUE(f.said("bystander.film.video"));
    f.trouble.endTrouble();
    EXPECT_TRUE(f.props.phones.empty()) << "phones away when they are let go";
    EXPECT_EQ(f.actOf(f.bo.pet.id)->film, brain::FilmStyle::video);
}

TEST(TroubleScene, AWreckEscalatesToACallReportedAfterTheEndWhileAFightNeverDoes) {
    Scene f;
    f.plans = {f.planOf(f.ada, BystanderMove::cheer, f.victim.pet.id)};
    f.caller = f.bo.pet.id;
    ASSERT_TRUE(f.begin(TroubleKind::wreck));
    f.run(3.1);
    // The household is asked for a caller between 3.1 and 3.3 s after the start, not at the start.
    EXPECT_TRUE(f.askedCaller.empty());
    f.run(0.2);
    ASSERT_EQ(f.askedCaller.size(), 1u);
    EXPECT_EQ(f.trouble.scene()->caller, f.bo.pet.id);
    EXPECT_EQ(f.props.phones.at(f.bo.pet.id), PhoneMode::call);
    EXPECT_EQ(f.reader.texts(), std::vector<std::string>{"Pet 4 is calling the police."});
    // `bo` had no plan; being named the caller brings it into the scene, with a glance as its
    // move.
    EXPECT_EQ(f.trouble.scene()->reactors.at(f.bo.pet.id).move, BystanderMove::glance);
    EXPECT_NE(std::ranges::find(f.events, "trouble:Pet 4 is calling the police"), f.events.end());
    f.trouble.endTrouble();
    EXPECT_EQ(f.props.phones.count(f.bo.pet.id), 1u) << "the caller keeps its phone";
    // The call is reported between 1.2 and 1.4 s after the end, and the phone is put away by then.
    // Phones used for filming go at the end itself.
    f.run(1.2);
    EXPECT_TRUE(f.calls.empty());
    f.run(0.2);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].reporter, f.bo.pet.id);
    EXPECT_EQ(f.props.phones.count(f.bo.pet.id), 0u);

    Scene fight;
    fight.plans = {fight.planOf(fight.ada, BystanderMove::glance)};
    fight.caller = fight.bo.pet.id;
    ASSERT_TRUE(fight.begin(TroubleKind::fight));
    // Far beyond the 3.3 s of the wreck, with a caller ready: in a fight the question is not even
    // asked.
    fight.run(20);
    EXPECT_TRUE(fight.askedCaller.empty());
}

TEST(TroubleScene, AHiddenStageEndsTheSceneAndKeepsTheCallUnreported) {
    Scene f;
    f.plans = {f.planOf(f.ada, BystanderMove::duck)};
    f.caller = f.bo.pet.id;
    ASSERT_TRUE(f.begin(TroubleKind::wreck));
    // Past the 3.3 s by which a wreck has its caller, so there is a call that could be reported.
    f.run(3.5);
    f.stage.setHidden(true, HideReason::hotkey);
    f.run(0.5);
    EXPECT_FALSE(f.trouble.troubleRunning());
    EXPECT_EQ(f.acted.size(), 1u) << "the acts go at once";
    // With the 0.5 s before it, this is well beyond the 1.4 s after which an ordinary end would
    // have reported the call.
    f.run(2);
    EXPECT_TRUE(f.calls.empty());
}

TEST(TroubleScene, TheSceneEndsOnceNobodyItIsAboutIsLeftOnItsDisplay) {
    Scene f;
    f.plans = {f.planOf(f.ada, BystanderMove::duck)};
    ASSERT_TRUE(f.begin(TroubleKind::heist));
    f.run(1);
    EXPECT_TRUE(f.trouble.troubleRunning());
    EXPECT_EQ(f.ada.pose(), core::Pose::sleep);
    // Both must be out of view, and the scene then ends by itself within 0.55 s, without
    // `endTrouble`.
    f.culprit.hidden = f.victim.hidden = true;
    f.run(0.55);
    EXPECT_FALSE(f.trouble.troubleRunning());
}

TEST(TroubleScene, OnlyTheFirstCallOutCallsAndTheSecondGlances) {
    Scene f;
    f.plans = {f.planOf(f.ada, BystanderMove::callOut), f.planOf(f.bo, BystanderMove::callOut)};
    ASSERT_TRUE(f.begin(TroubleKind::fight));
    f.run(3);
    EXPECT_EQ(f.actOf(f.ada.pet.id), nullptr) << "reported only at the end";
    f.trouble.endTrouble();
    EXPECT_EQ(f.actOf(f.ada.pet.id)->move, BystanderMove::callOut);
    // The report gives the move that was played, not the one planned.
    EXPECT_EQ(f.actOf(f.bo.pet.id)->move, BystanderMove::glance);
    EXPECT_EQ(f.props.count(f.ada.pet.id, brain::StageEffect::exclaim), 2) << "noticing, then calling";
}

TEST(TroubleScene, APeacemakerWithoutAChaseSpeaksUnheardAndIsNotCalmed) {
    Scene f;
    f.plans = {{.pet = f.ada.pet.id, .move = BystanderMove::stepIn, .calms = true}};
    ASSERT_TRUE(f.begin(TroubleKind::fight));
    // The peacemaker speaks between 6.2 and 7.2 s after the start, and the answer that nobody
    // listens follows within another 1.5 s.
    f.run(6.2);
    EXPECT_FALSE(f.said("bystander.stepin"));
    f.run(1);
    EXPECT_TRUE(f.said("bystander.stepin"));
    f.run(1.5);
    EXPECT_TRUE(f.said("bystander.nolisten"));
    f.trouble.endTrouble();
    EXPECT_EQ(f.actOf(f.ada.pet.id)->move, BystanderMove::stepIn);
    // `calms` in the plan is not enough: the report tells what came of it, and here nobody was
    // calmed.
    EXPECT_FALSE(f.actOf(f.ada.pet.id)->calmed);

    Scene still;
    still.stage.reduceMotion = true;
    still.plans = {{.pet = still.ada.pet.id, .move = BystanderMove::stepIn, .calms = true}};
    ASSERT_TRUE(still.begin(TroubleKind::fight));
    // 3 s are enough here, against more than 6 s above, since there is no way to walk first.
    still.run(3);
    EXPECT_TRUE(still.said("bystander.calmed")) << "with reduced motion it speaks where it stands, and is heard";
    still.trouble.endTrouble();
    EXPECT_TRUE(still.actOf(still.ada.pet.id)->calmed);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
