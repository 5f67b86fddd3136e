/*
 * Plays scripted case scenes and checks their gestures, the card's dismissal and title, and the
 * parameter reader. The scene tests build a fresh CasesWorld for each case, start a script in it
 * and move time on with run, then compare the recorded effects, sprite actions and reports with
 * what the script should have caused.
 */
#include "stage/cases/CaseSteps.hpp"

#include "CasesFixture.hpp"
#include "stage/cases/SceneParams.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Action = content::SurpriseStep::Action;
using brain::StageEffect;
using test::CasesWorld;
using test::pet;

// The tear from b is a marker: once it shows, the scene has moved past the gesture step.
content::SurpriseDefinition hearing(std::string id, Action gesture) {
    return CasesWorld::script(std::move(id), {{.actor = "a", .action = gesture, .target = "b"},
                                              {.actor = "b", .action = Action::effect, .effect = "tear"}});
}

TEST(SceneParams, ReadsWholeNumbersOrZero) {
    // The whole text must be a number with at most one sign, so "3h" gives 0 and not 3. The top of
    // the int range is kept, while one more gives 0 instead of wrapping round.
    const std::vector<std::pair<std::string, int>> cases{
        {"3", 3}, {"+3", 3}, {"-1", -1}, {"0042", 42}, {"3h", 0}, {"", 0}, {" 3", 0}, {"+-3", 0}, {"++3", 0},
        {"--3", 0}, {"3.5", 0}, {"99999999999999999999", 0}, {"2147483647", 2147483647}, {"2147483648", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(SceneParams::wholeNumber({{"hours", text}}, "hours"), value) << '"' << text << '"';
    EXPECT_EQ(SceneParams::wholeNumber({}, "hours"), 0) << "missing";
}

TEST(CaseSteps, AWagTellsOffTheOtherPetAndHoldsTheScene) {
    // Reduced motion takes away only the sprite's wag. Facing, the exclaim and the length of the
    // step have to be the same in both rounds.
    for (const bool reduced : {false, true}) {
        CasesWorld w;
        w.stage.reduceMotion = reduced;
        w.play(hearing("case.sent.warning", Action::wagPaw));
        w.run(0.05);
        const PetActor& wagger = *w.stage.actor(pet(0));
        EXPECT_FALSE(wagger.facingLeft) << "toward the pet to its right";
        EXPECT_TRUE(std::holds_alternative<mode::Scripted>(wagger.mode));
        EXPECT_EQ(wagger.sprite->hasAction("wag"), !reduced);
        w.run(1.6);
        EXPECT_EQ(w.effects.shown, (std::vector<std::pair<core::Uuid, StageEffect>>{{pet(0), StageEffect::exclaim}}))
            << "the next step waits 1.7 s";
        // The scene was at 1.65 s, just short of the 1.7 s hold. This brings it to 1.85 s, so b's
        // tear joins the exclaim and makes two.
        w.run(0.2);
        EXPECT_EQ(w.effects.shown.size(), 2u);
    }
}

TEST(CaseSteps, PawsShakeTillTheCaseSceneEnds) {
    CasesWorld w;
    const auto played = w.play(hearing("case.sent.settled", Action::shakePaws));
    w.run(0.05);
    const PetActor& a = *w.stage.actor(pet(0));
    const PetActor& b = *w.stage.actor(pet(1));
    EXPECT_FALSE(a.facingLeft);
    EXPECT_TRUE(b.facingLeft) << "they face each other";
    EXPECT_TRUE(a.sprite->hasAction("shake"));
    EXPECT_TRUE(b.sprite->hasAction("shake"));
    EXPECT_EQ(w.effects.shown, (std::vector<std::pair<core::Uuid, StageEffect>>{{pet(0), StageEffect::sparkle}}));
    // Both sprites carry the shake, so ending the scene has to take it off a and b alike.
    w.surprises->finishSurprise();
    EXPECT_FALSE(a.sprite->hasAction("shake"));
    EXPECT_FALSE(b.sprite->hasAction("shake"));
}

TEST(CaseSteps, AGestureWithoutBothPetsIsPassedOver) {
    CasesWorld w;
    // No pet plays "c", so the wag is dropped whole, with neither its exclaim nor its 1.7 s hold.
    // That is why the tear is already there after 0.1 s.
    w.play(CasesWorld::script("case.sent.warning", {{.actor = "a", .action = Action::wagPaw, .target = "c"},
                                                    {.actor = "b", .action = Action::effect, .effect = "tear"}}));
    w.run(0.1);
    EXPECT_EQ(w.effects.shown, (std::vector<std::pair<core::Uuid, StageEffect>>{{pet(1), StageEffect::tear}}))
        << "straight on to the next step";
}

TEST(CaseSteps, OnlyAnOpenReportOrRulingCardIsDismissed) {
    struct Case {
        const char* type;
        bool sameID;
        bool finished;
    };
    // Dismissal needs both the playing surprise's id and a report or ruling type. The loan row
    // shows that reports outside the case family count too, and the last row that a matching id
    // alone is not enough.
    for (const Case& c : {Case{"case.report", true, true}, Case{"case.ruling", true, true},
                          Case{"loan.report", true, true}, Case{"case.report", false, false},
                          Case{"case.sent.timeout", true, false}}) {
        CasesWorld w;
        // The 5 s wait keeps the scene going, so an "ended" after 0.1 s can only come from the
        // dismissal.
        const auto played = w.play(CasesWorld::script(c.type, {{.action = Action::wait, .seconds = 5}}, 20, {"officer"}));
        w.run(0.1);
        w.cases->dismissCard(c.sameID ? played.id : core::Uuid::random());
        EXPECT_EQ(w.reports, c.finished ? std::vector<std::string>{"ended"} : std::vector<std::string>{})
            << c.type << (c.sameID ? "" : " of another surprise");
        EXPECT_EQ(w.surprises->choiceCardItem() == nullptr, c.finished) << c.type;
    }
}

TEST(CaseSteps, TheCaseCardNamesPetsOffTheStageByTheirParametersOrNotAtAll) {
    CasesWorld w;
    const auto report = CasesWorld::script("case.report", {{.action = Action::wait, .seconds = 5}}, 20, {"officer"});
    // The random id belongs to no actor, so a's name has to come from reporterName, while b is
    // found on the stage as "Pet 1".
    auto filed = w.instance(report, {{"a", core::Uuid::random()}, {"b", pet(1)}});
    filed.params = {{"kind", "lateLoan"}, {"item", "scarf"}, {"hours", "+3"}, {"reporterName", "Miso"}};
    w.surprises->playSurprise(filed, report, std::nullopt);
    EXPECT_EQ(w.surprises->card().caseTitle(*w.surprises->run()), "Miso says Pet 1 still has the scarf. It's been 3 hours.");
    w.surprises->finishSurprise();
    // With neither an actor nor a parameter to name a, the whole title is withheld.
    filed.params.erase("reporterName");
    w.surprises->playSurprise(filed, report, std::nullopt);
    EXPECT_EQ(w.surprises->card().caseTitle(*w.surprises->run()), std::nullopt) << "a reporter nobody can name";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
