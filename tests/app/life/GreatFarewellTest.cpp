/*
 * Follows a pet's final goodbye from the menu row through two questions, the brain and the stage
 * to the departure and a later postcard. household.farewell says who is leaving, while a separate
 * wanted flag says that the scene should still be played; the tick offers the script to the stage
 * for as long as it is set. The stage reports back whether the pet left or stayed. Most tests only
 * record what is sent to the brain; those that set runChanges let it change the household.
 */
#include "app/fixtures/LifeRig.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/travel/TravelInputs.hpp"
#include "stage/reports/SceneReports.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

using brain::GreatFarewellBlock;

// button is an index into the question's buttons, 0 being the first. An answer without a button
// stands for a closed window.
QuestionAnswer pressed(int button) { return QuestionAnswer{.button = button}; }

// Momo is leaving: the household holds its farewell as the brain would have begun it.
brain::GreatFarewell leaving(const core::Uuid& pet, const core::Uuid& foe) {
    // One foe that turns away and a fixed line seed, values the script handed to the stage can be
    // compared with later.
    return brain::GreatFarewell{
        .pet = pet,
        .name = "Momo",
        .plan = {.foes = {foe},
                 .attempts = {{.other = foe, .outcome = brain::FarewellTruceOutcome::turnAway}},
                 .lineSeed = 42}};
}

std::vector<std::string> ids(const std::vector<scene::PetMenuItem>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.id());
    return out;
}

TEST(GreatFarewell, ABlockedRequestSaysWhyAndAsksNothingElse) {
    LifeRig rig;
    const core::Uuid comfort = rig.addPet("Pip");
    const core::Uuid momo = rig.addPet("Momo", false);
    rig.answerWith({pressed(0)});
    rig.life().sendAwayForGood(comfort);
    ASSERT_EQ(rig.questions().size(), 1u);
    EXPECT_EQ(rig.questions()[0].message, "Not just yet");
    EXPECT_EQ(rig.questions()[0].detail, "Pip is your comfort pet, so they stay. To send them away, give the scarf to "
                                       "another pet first.");
    EXPECT_EQ(rig.questions()[0].buttons, std::vector<std::string>{"OK"});
    // performed counts the changes handed to the brain; a blocked request must not reach that
    // point.
    EXPECT_EQ(rig.performed, 0);

    // While Momo leaves, any other pet but the comfort pet hears another goodbye is going, and
    // Momo itself is asked nothing at all.
    const core::Uuid bo = rig.addPet("Bo", false);
    rig.f.brain.household.farewell = leaving(momo, bo);
    // Clears the recorded questions, so the count below starts from zero.
    rig.forgetSeen();
    rig.answerWith({pressed(0)});
    rig.life().sendAwayForGood(bo);
    ASSERT_EQ(rig.questions().size(), 1u);
    EXPECT_EQ(rig.questions()[0].detail, "Another goodbye is already going.");
    // No block is reported for the leaver itself, and asking again still opens no window. The same
    // silence meets an id that no pet has.
    EXPECT_EQ(rig.life().farewellBlock(momo), std::nullopt);
    rig.life().sendAwayForGood(momo);
    EXPECT_EQ(rig.questions().size(), 1u);
    rig.life().sendAwayForGood(core::Uuid::random());
    EXPECT_EQ(rig.questions().size(), 1u);
}

TEST(GreatFarewell, TwoQuestionsGuardTheGoodbyeAndReturnPressesNeither) {
    struct Case {
        std::vector<QuestionAnswer> answers;
        std::size_t asked;
        bool begun;
    };
    // asked is the number of windows opened. Any answer but the first button ends the exchange, so
    // a refusal at the first question means that the second is not put.
    const std::vector<Case> cases{
        {{pressed(0), pressed(0)}, 2, true},
        {{pressed(1)}, 1, false},            // "Not now" at the first
        {{QuestionAnswer{}}, 1, false},      // the first window closed
        {{pressed(0), pressed(1)}, 2, false} // "Not now" at the second
    };
    for (const auto& c : cases) {
        LifeRig rig;
        rig.addPet("Pip");
        const core::Uuid momo = rig.addPet("Momo", false);
        rig.answerWith(c.answers);
        rig.life().sendAwayForGood(momo);
        ASSERT_EQ(rig.questions().size(), c.asked);
        EXPECT_EQ(rig.performed, c.begun ? 1 : 0);
        // Return is kept from pressing a button in either question, so a stray key cannot send a
        // pet away.
        for (const auto& question : rig.questions()) EXPECT_FALSE(question.returnPresses);
    }

    LifeRig rig;
    const core::Uuid only = rig.addPet("Momo", false);
    const brain::Pet& pet = *rig.f.brain.household.pet(only);
    // The flag tells the question that this is the only pet, which adds the closing paragraph
    // about adoption.
    const Question first = GreatFarewells::firstQuestion(pet, true);
    EXPECT_EQ(first.message, "Send Momo away for good?");
    EXPECT_EQ(first.buttons, (std::vector<std::string>{"Continue…", "Not now"}));
    EXPECT_TRUE(first.detail.ends_with("\n\nMomo is your only pet. After takeoff you will have none, and the adopt "
                                       "screen opens."));
    EXPECT_FALSE(GreatFarewells::firstQuestion(pet, false).detail.contains("only pet"));
    const Question second = GreatFarewells::secondQuestion(pet);
    EXPECT_EQ(second.buttons, (std::vector<std::string>{"Send Momo away for good", "Not now"}));
    EXPECT_TRUE(second.destructive);

    // The hook answers instead of the windows.
    rig.life().farewells().confirmHook = [](const brain::Pet&) { return true; };
    // With a hook set no window opens, and its yes counts for both questions.
    rig.life().sendAwayForGood(only);
    EXPECT_TRUE(rig.questions().empty());
    EXPECT_EQ(rig.performed, 1);
}

TEST(GreatFarewell, ABlockThatArisesWhileTheQuestionsAreOpenLeavesNothingWanted) {
    LifeRig rig;
    // Lets the brain really carry out the change, since its refusal is what this test looks for.
    rig.runChanges = true;
    rig.addPet("Pip");
    const core::Uuid momo = rig.addPet("Momo", false);
    // The user hands Momo the comfort scarf while the second question is still open.
    rig.life().farewells().confirmHook = [&rig, momo](const brain::Pet&) {
        // The hook runs after the first check for a block and before the change, which makes it
        // the moment when the household can shift under an open question.
        rig.f.brain.household.comfortPetID = momo;
        return true;
    };
    rig.life().sendAwayForGood(momo);
    EXPECT_FALSE(rig.f.brain.household.farewell);
    // A refused goodbye must not stay wanted, or later ticks would go on offering the stage a
    // farewell that the household does not hold.
    EXPECT_FALSE(rig.life().farewellWanted());
    EXPECT_TRUE(rig.farewells().empty());
}

TEST(GreatFarewell, AConfirmedGoodbyeBeginsInTheBrainAndIsWanted) {
    LifeRig rig;
    rig.runChanges = true;
    rig.addPet("Pip");
    const core::Uuid momo = rig.addPet("Momo", false);
    rig.life().farewells().confirmHook = [](const brain::Pet&) { return true; };
    rig.life().sendAwayForGood(momo);
    EXPECT_EQ(rig.performed, 1);
    // Confirming is not enough by itself: the household has to hold the farewell, and for this
    // pet.
    ASSERT_TRUE(rig.f.brain.household.farewell);
    EXPECT_EQ(rig.f.brain.household.farewell->pet, momo);
    EXPECT_TRUE(rig.life().isLeaving(momo));
}

TEST(GreatFarewell, AWantedGoodbyeWaitsForTheStageAndThePetsToMaySpeak) {
    LifeRig rig;
    rig.addPet("Pip");
    const core::Uuid momo = rig.addPet("Momo", false);
    const core::Uuid bo = rig.addPet("Bo", false);
    rig.f.brain.household.farewell = leaving(momo, bo);

    rig.tick(1);
    EXPECT_TRUE(rig.farewells().empty()) << "a farewell left from the last run is not played by itself";

    // Quiet has to begin before the request, because sayGoodbyeAgain makes its first try at once.
    rig.busy = true;
    rig.life().sayGoodbyeAgain(momo);
    rig.tick(2);
    EXPECT_TRUE(rig.farewells().empty()) << "the pets keep quiet";
    rig.busy = false;
    // Speech is allowed again, so the scene already playing is now the one thing in the way.
    rig.setFarewellPlaying(true);
    rig.tick(1);
    EXPECT_TRUE(rig.farewells().empty()) << "a scene plays";
    rig.setFarewellPlaying(false);

    // The stage turns the script down but the rig still records the offer, so farewells counts
    // tries and not scenes played.
    rig.setStagePlaysFarewell(false);
    rig.f.brain.household.zida[*rig.f.brain.household.index(momo)].status = brain::PetStatus{brain::PetStatus::Home{}};
    rig.tick(1);
    ASSERT_EQ(rig.farewells().size(), 1u);
    ASSERT_EQ(rig.acted.size(), 1u) << "a leaver at home comes out for the next try";
    EXPECT_EQ(rig.acted[0], (brain::BrainInput{brain::input::BringOut{momo}}));
    // A refusal keeps the goodbye wanted, which is what makes the next tick try again.
    EXPECT_TRUE(rig.life().farewellWanted());

    rig.setStagePlaysFarewell(true);
    rig.tick(1);
    ASSERT_EQ(rig.farewells().size(), 2u);
    // The script is built from the household's plan, with names looked up for the pets taking
    // part, so the stage need not ask the brain.
    const stage::FarewellScript& script = rig.farewells().back();
    EXPECT_EQ(script.leaver, momo);
    EXPECT_EQ(script.foes, std::vector{bo});
    EXPECT_EQ(script.attempts, rig.f.brain.household.farewell->plan.attempts);
    EXPECT_EQ(script.lineSeed, 42);
    EXPECT_EQ(script.names.at(bo), "Bo");
    // Once the stage accepts, the goodbye is no longer wanted, and the ticks below offer nothing
    // more.
    EXPECT_FALSE(rig.life().farewellWanted());
    // One sound after two offers: it goes with the scene that was accepted.
    EXPECT_EQ(rig.sounds, std::vector{audio::SoundEffect::whoosh});
    rig.tick(3);
    EXPECT_EQ(rig.farewells().size(), 2u) << "played once";
}

TEST(GreatFarewell, ALeaverAtHomeStaysInWhenTenPetsAreOut) {
    LifeRig rig({.stagePlaysFarewell = false});
    // Ten pets fill the desktop. Momo is the eleventh and starts at home, so bringing it out would
    // go past that number.
    for (int i = 0; i < 10; ++i) rig.addPet("Pet" + std::to_string(i), false);
    const core::Uuid momo = rig.addPet("Momo", false);
    rig.f.brain.household.zida[*rig.f.brain.household.index(momo)].status = brain::PetStatus{brain::PetStatus::Home{}};
    // Momo serves as its own foe here because the plan plays no part in what is checked.
    rig.f.brain.household.farewell = leaving(momo, momo);
    rig.life().sayGoodbyeAgain(momo);
    // The stage is still offered the scene; just the request to bring the pet out is left unsent.
    EXPECT_EQ(rig.farewells().size(), 1u);
    EXPECT_TRUE(rig.acted.empty());
}

// A leaver the stage cannot take (in its box, away, busy, kept off the stage) does not keep the
// goodbye waiting for ever: after the stage's patience runs out the pet goes without its scene.
TEST(GreatFarewell, AGoodbyeTheStageKeepsRefusingGoesWithoutItsScene) {
    LifeRig rig({.stagePlaysFarewell = false});
    rig.runChanges = true;
    rig.addPet("Pip");
    const core::Uuid momo = rig.addPet("Momo", false);
    rig.life().farewells().confirmHook = [](const brain::Pet&) { return true; };
    rig.life().sendAwayForGood(momo);
    // This first try already counts towards the patience.
    ASSERT_EQ(rig.farewells().size(), 1u) << "tried at once";
    rig.busy = true;
    rig.tick(GreatFarewells::patience);
    EXPECT_EQ(rig.farewells().size(), 1u) << "seconds the pets keep quiet are not counted";
    rig.busy = false;
    // Together with the first try this makes patience - 1 refusals, the last moment at which the
    // pet is still waiting.
    rig.tick(GreatFarewells::patience - 2);
    EXPECT_TRUE(rig.life().isLeaving(momo));
    EXPECT_TRUE(rig.life().farewellWanted());
    EXPECT_TRUE(rig.notices.empty());

    rig.tick(1);
    // One offer for each counted second. The refusal that reaches the limit also ends the wait,
    // within the same tick.
    EXPECT_EQ(rig.farewells().size(), static_cast<std::size_t>(GreatFarewells::patience));
    EXPECT_EQ(rig.f.brain.household.pet(momo), nullptr);
    EXPECT_FALSE(rig.f.brain.household.farewell);
    EXPECT_FALSE(rig.life().farewellWanted());
    // The pet goes through the ordinary departure although no scene played, so what was kept for
    // it is let go as well.
    EXPECT_EQ(rig.departures().front(), "forget " + momo.text());
    EXPECT_EQ(rig.notices, (std::vector<std::pair<std::string, std::string>>{
                               {"Momo left for good",
                                "The goodbye could not play on the desktop, so Momo went without it."}}));
    // With the goodbye over, further ticks must not offer the script again.
    rig.tick(2);
    EXPECT_EQ(rig.farewells().size(), static_cast<std::size_t>(GreatFarewells::patience));
}

TEST(GreatFarewell, AFarewellOfAPetTheHouseholdNoLongerHasEndsAtTheFirstTry) {
    LifeRig rig;
    rig.runChanges = true;
    const core::Uuid pip = rig.addPet("Pip");
    // An id the household has never held, so the farewell names a pet that cannot be found.
    const core::Uuid gone = core::Uuid::random();
    rig.f.brain.household.farewell = leaving(gone, pip);
    rig.life().sayGoodbyeAgain(gone);
    EXPECT_TRUE(rig.farewells().empty()) << "never handed to the stage";
    // The farewell is removed, or it would block every later goodbye. As no pet leaves, there is
    // neither a notice nor a departure.
    EXPECT_FALSE(rig.f.brain.household.farewell);
    EXPECT_FALSE(rig.life().farewellWanted());
    EXPECT_TRUE(rig.notices.empty());
    EXPECT_TRUE(rig.departures().empty());
}

// A scene that stops without saying how the goodbye ended, as when its leaver leaves the stage,
// is played again; one that said so is not.
TEST(GreatFarewell, AGoodbyeWhoseSceneStoppedWithoutAnOutcomeIsPlayedAgain) {
    LifeRig rig;
    rig.addPet("Pip");
    const core::Uuid momo = rig.addPet("Momo", false);
    rig.f.brain.household.farewell = leaving(momo, momo);
    rig.life().sayGoodbyeAgain(momo);
    ASSERT_EQ(rig.farewells().size(), 1u);
    rig.setFarewellPlaying(true);
    // The tick has to see the scene playing first; that is how it can tell later that the scene
    // has stopped.
    rig.tick(2);
    rig.setFarewellPlaying(false);
    // The scene stopped and no outcome came, so this tick offers the script once more.
    rig.tick(1);
    ASSERT_EQ(rig.farewells().size(), 2u);
    EXPECT_FALSE(rig.life().farewellWanted());

    rig.setFarewellPlaying(true);
    // The outcome arrives before the scene stops. runChanges is not set, so the report itself has
    // to prevent another showing.
    rig.report(stage::report::FarewellEnded{
        brain::GreatFarewellReport{.pet = momo, .outcome = brain::GreatFarewellOutcome::stayed}});
    rig.setFarewellPlaying(false);
    rig.tick(2);
    EXPECT_EQ(rig.farewells().size(), 2u);
}

TEST(GreatFarewell, LetThemStayCallsTheSceneOffOrTellsTheBrain) {
    struct Case {
        std::string what;
        bool playing;
        bool taken;
        bool toldBrain;
    };
    for (const auto& c : std::vector<Case>{{"the scene calls itself off", true, true, false},
                                           {"the plane is already up", true, false, true},
                                           {"nothing plays", false, false, true}}) {
        // The stage refuses to play, so the goodbye is still wanted when letThemStay is called.
        // callOffTaken is the stage's answer to being asked to stop.
        LifeRig rig({.stagePlaysFarewell = false, .callOffTaken = c.taken});
        rig.addPet("Pip");
        const core::Uuid momo = rig.addPet("Momo", false);
        rig.f.brain.household.farewell = leaving(momo, momo);
        rig.setFarewellPlaying(c.playing);
        rig.life().sayGoodbyeAgain(momo);
        rig.life().letThemStay(momo);
        EXPECT_FALSE(rig.life().farewellWanted()) << c.what;
        const brain::BrainInput stay{brain::input::EndFarewell{
            brain::GreatFarewellReport{.pet = momo, .outcome = brain::GreatFarewellOutcome::stayed}}};
        // The brain is told directly only when no scene took the request; a scene that calls
        // itself off leaves nothing to send here.
        EXPECT_EQ(rig.acted, c.toldBrain ? std::vector{stay} : std::vector<brain::BrainInput>{}) << c.what;
    }
}

TEST(GreatFarewell, TheMenuOffersWhatFitsTheGoodbye) {
    LifeRig rig;
    rig.addPet("Pip");
    const core::Uuid momo = rig.addPet("Momo", false);
    // The rows follow the state: send while no farewell is held, again and stay once one is, and
    // stay alone while its scene plays.
    EXPECT_EQ(ids(rig.life().farewellMenuItems(momo)), std::vector<std::string>{"farewell.send"});
    rig.f.brain.household.farewell = leaving(momo, momo);
    EXPECT_EQ(ids(rig.life().farewellMenuItems(momo)), (std::vector<std::string>{"farewell.again", "farewell.stay"}));
    rig.setFarewellPlaying(true);
    const auto rows = rig.life().farewellMenuItems(momo);
    EXPECT_EQ(ids(rows), std::vector<std::string>{"farewell.stay"});
    EXPECT_EQ(rows[0].tone, scene::PetMenuItem::Tone::quiet);
    // With a scene playing, the stay row asks the stage to call it off.
    rows[0].run();
    EXPECT_EQ(rig.callOffs(), 1);
}

TEST(GreatFarewell, AStayedOutcomeFromTheStageRunsNoDeparture) {
    LifeRig rig;
    rig.addPet("Pip");
    const core::Uuid momo = rig.addPet("Momo", false);
    rig.report(stage::report::FarewellEnded{
        brain::GreatFarewellReport{.pet = momo, .outcome = brain::GreatFarewellOutcome::stayed}});
    // The outcome is still handed to the brain once, but nothing belonging to the pet may be let
    // go.
    EXPECT_EQ(rig.performed, 1);
    EXPECT_TRUE(rig.departures().empty());
}

TEST(GreatFarewell, ADepartureLetsGoOfThePetAndOpensAdoptionWhenNoneIsLeft) {
    LifeRig rig;
    const core::Uuid momo = rig.addPet("Momo", false);
    rig.settings.petHomeDisplays = {{momo.text(), "screen-2"}, {"other", "screen-1"}};
    // petDeparted expects the brain to have removed the pet already; finding nobody left is what
    // adds the adopt step.
    rig.f.brain.household.zida.clear(); // the brain has let it go
    rig.life().farewells().petDeparted(momo);
    // Only the leaver's entry goes; the display remembered for another pet stays.
    EXPECT_EQ(rig.settings.petHomeDisplays, (std::map<std::string, std::string>{{"other", "screen-1"}}));
    // The order matters here: the pet is forgotten before the stage is refreshed, and the icon
    // comes last.
    EXPECT_EQ(rig.departures(), (std::vector<std::string>{"forget " + momo.text(), "stage", "adopt", "icon"}));
    EXPECT_EQ(rig.saves, 1);

    LifeRig two;
    two.addPet("Pip");
    const core::Uuid bo = two.addPet("Bo", false);
    two.life().farewells().petDeparted(bo);
    // Pip remains, so the same steps run without opening adoption.
    EXPECT_EQ(two.departures(), (std::vector<std::string>{"forget " + bo.text(), "stage", "icon"}));
    EXPECT_EQ(two.saves, 1);
}

TEST(GreatFarewell, APlaneThatLeftTakesThePetOutOfTheHouseholdAndAPostcardIsOnItsWay) {
    LifeRig rig;
    rig.runChanges = true;
    const core::Uuid pip = rig.addPet("Pip");
    const core::Uuid momo = rig.addPet("Momo", false);
    rig.life().farewells().confirmHook = [](const brain::Pet&) { return true; };
    rig.life().sendAwayForGood(momo);
    ASSERT_TRUE(rig.life().isLeaving(momo));
    // The stage's report is what completes the departure; until it comes the pet is still in the
    // household and marked as leaving.
    rig.report(stage::report::FarewellEnded{brain::GreatFarewellReport{
        .pet = momo, .outcome = brain::GreatFarewellOutcome::left, .watchers = {pip}}});
    const brain::Household& household = rig.f.brain.household;
    EXPECT_EQ(household.pet(momo), nullptr);
    EXPECT_FALSE(household.farewell);
    ASSERT_TRUE(household.farewellLog);
    // The postcard keeps the name itself, because the pet can no longer be looked up.
    ASSERT_EQ(household.farewellLog->postcards.size(), 1u);
    EXPECT_EQ(household.farewellLog->postcards[0].name, "Momo");
    EXPECT_EQ(rig.departures().front(), "forget " + momo.text());
}

TEST(GreatFarewell, OpeningTheDuePostcardShowsItAndMarksItShown) {
    LifeRig rig;
    // With no farewell log there is no postcard, and the call does nothing.
    rig.life().openPostcard();
    EXPECT_TRUE(rig.postcardsShown().empty());
    const core::Uuid card = core::Uuid::random();
    // Due on day 0, so the card can be opened on the rig's first day.
    rig.f.brain.household.farewellLog = brain::FarewellLog{.postcards = {{.id = card, .name = "Momo", .dueDay = 0}}};
    rig.life().openPostcard();
    EXPECT_EQ(rig.postcardsShown(), std::vector{card});
    // Opening only sends the input; marking the card as shown is left to the brain.
    EXPECT_EQ(rig.acted, std::vector{brain::BrainInput{brain::input::PostcardShown{card}}});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
