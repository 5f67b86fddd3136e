/*
 * Plays scripted surprises on a stage of four pets and checks what they do to the pets, the choice
 * card, the screen reader and the reports sent back. play() or playSurprise casts pets in roles
 * and starts a run; run() and clock.advance() let its steps follow, while runSurprise plays a
 * single step at a given moment. A run ends through a choice, its script's end, its deadline,
 * finishSurprise or a new surprise, and the tests watch that zones, actions and scenes go with it.
 * By default role a is pet 0 and b is pet 1, and c is in nobody's hands.
 */
#include "stage/surprises/SurpriseStage.hpp"

#include "scene/stage/StageScene.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/SurpriseFixture.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/hooks/StageGiggles.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Action = content::SurpriseStep::Action;
using Step = content::SurpriseStep;
using test::pet;
using test::SurpriseWorld;

struct Surprises : ::testing::Test, SurpriseWorld {};

TEST_F(Surprises, AFightOffersItsChoicesOnACardTitledWithTheFightersAndReportsThePickOnce) {
    const auto fight = script("fight", {{.actor = "a", .action = Action::approach, .target = "b"}}, 20,
                              {"pullApart", "cheer"});
    play(fight);
    // The cast is taken as soon as the surprise is played, before its first step: the zone stands
    // and the fighters are scripted. The card follows with the first step, after the short run
    // below.
    EXPECT_TRUE(surprises->surpriseRunning());
    EXPECT_TRUE(zoneFor({pet(0), pet(1)}));
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(stage.actor(pet(1))->mode));
    run(0.1);
    // The diagnostics trail names the surprise and each step played, its actor and its line.
    EXPECT_NE(std::ranges::find(events, "surprise fight"), events.end());
    // Steps count from 1 in the trail. The trailing blank is where the spoken line would follow,
    // and this step has none.
    EXPECT_NE(std::ranges::find(events, "surprise step 1 approach a "), events.end());
    ASSERT_NE(surprises->choiceCardItem(), nullptr);
    EXPECT_EQ(fakeCards.choices.size(), 2u);
    EXPECT_EQ(surprises->card().title(*surprises->run()), "Pet 0 vs Pet 1");
    EXPECT_TRUE(reader.announced.empty()) << "a fight's title is not announced";
    // The first pick ends the run, so the second finds nothing to answer and only cheer is
    // reported.
    fakeCards.chosen("cheer");
    fakeCards.chosen("pullApart");
    EXPECT_EQ(reports, std::vector<std::string>{"choice cheer"});
    EXPECT_EQ(surprises->choiceCardItem(), nullptr);
    EXPECT_FALSE(surprises->surpriseRunning());
    EXPECT_FALSE(zoneFor({pet(0), pet(1)}));
    EXPECT_FALSE(std::holds_alternative<mode::Scripted>(stage.actor(pet(1))->mode));
    EXPECT_EQ(events.back(), "surprise ended");
}

TEST_F(Surprises, AFighterWhoLeftTheStageLeavesAnEmptyNameInTheTitle) {
    const auto fight = script("fight", {}, 20, {"pullApart"});
    // Only pets 0 to 3 are on the stage, so role b has an id but no pet to take a name from.
    play(fight, {{"a", pet(0)}, {"b", pet(9)}});
    EXPECT_EQ(surprises->card().title(*surprises->run()), "Pet 0 vs ");
}

TEST_F(Surprises, LoanReportTitlesCountDaysPastADayAndHoursBelow) {
    struct Case {
        std::optional<std::string> hours;
        std::string ending;
    };
    const Case cases[] = {{"30", "It's been 1 day."},   {"48", "It's been 2 days."}, {"23", "It's been 23 hours."},
                          {"0", "It's been 1 hour."},   {std::nullopt, "It's been 1 hour."},
                          {"soon", "It's been 1 hour."}, {"+30", "It's been 1 day."}, {"-5", "It's been 1 hour."}};
    const auto loan = script("loan.report", {}, 20, {"fine"});
    // Whole days count from 24 hours and the rest is dropped: 30 hours make 1 day and 48 make 2.
    // Below that hours are named, at least one, so 0, -5, a missing value and a word that is no
    // number all give 1 hour. A leading plus is accepted.
    for (const Case& c : cases) {
        auto report = instance(loan);
        report.params = {{"item", "scarf"}};
        if (c.hours) report.params["hours"] = *c.hours;
        surprises->playSurprise(report, loan, std::nullopt);
        EXPECT_EQ(surprises->card().loanReportTitle(*surprises->run()), "Pet 0 says Pet 1 still has the scarf. " + c.ending)
            << c.hours.value_or("absent");
    }
}

TEST_F(Surprises, ALoanReportNamesAnOwnerWhoLeftFromItsParamsAndAnnouncesTheTitle) {
    const auto loan = script("loan.report", {{.actor = "b", .action = Action::wait, .seconds = 1}}, 20, {"fine"});
    auto report = instance(loan, {{"a", pet(8)}, {"b", pet(1)}});
    report.params = {{"item", "kite"}, {"hours", "5"}, {"ownerName", "Miso"}};
    surprises->playSurprise(report, loan, std::nullopt);
    EXPECT_EQ(surprises->card().loanReportTitle(*surprises->run()), "Miso says Pet 1 still has the kite. It's been 5 hours.");
    // The item has no replacement the way the owner has ownerName, so without it there is no title
    // at all.
    report.params.erase("item");
    surprises->playSurprise(report, loan, std::nullopt);
    EXPECT_EQ(surprises->card().loanReportTitle(*surprises->run()), std::nullopt);

    // The card hangs over the pet of role "a", and its title reaches screen readers.
    report.params["item"] = "kite";
    surprises->playSurprise(report, loan, std::nullopt);
    run(0.1);
    EXPECT_EQ(surprises->choiceCardItem(), nullptr) << "nobody of role a to hang the card on";
    // The same report with both pets present. Just one announcement is found afterwards, so the
    // plays before it, which had no pet for the card or no item for the title, told the screen
    // reader nothing.
    auto there = instance(loan);
    there.params = report.params;
    surprises->playSurprise(there, loan, std::nullopt);
    run(0.1);
    ASSERT_NE(surprises->choiceCardItem(), nullptr);
    ASSERT_EQ(reader.announced.size(), 1u);
    EXPECT_EQ(reader.announced[0], std::pair(std::string("Pet 0 says Pet 1 still has the kite. It's been 5 hours."), 50));
}

TEST_F(Surprises, ACaseCardStatesTheCaseAndAnnouncesIt) {
    for (const std::string type : {"case.report", "case.ruling"}) {
        reader.announced.clear();
        const auto report = script(type, {{.action = Action::wait, .seconds = 5}}, 20, {"officer"});
        // The accused has left the stage, so the name comes from accusedName, and 50 hours come
        // out as 2 days. Both script types must give the same sentence.
        auto filed = instance(report, {{"a", pet(0)}, {"b", pet(8)}});
        filed.params = {{"kind", "lateLoan"}, {"item", "scarf"}, {"hours", "50"}, {"accusedName", "Pip"}};
        surprises->playSurprise(filed, report, std::nullopt);
        run(0.1);
        ASSERT_NE(surprises->choiceCardItem(), nullptr) << type;
        ASSERT_EQ(reader.announced.size(), 1u) << type;
        EXPECT_EQ(reader.announced[0].first, "Pet 0 says Pip still has the scarf. It's been 2 days.") << type;
    }
    // A case of no known kind has no statement to make.
    auto unknown = instance(script("case.report", {}));
    unknown.params = {{"kind", "mystery"}};
    surprises->playSurprise(unknown, script("case.report", {}), std::nullopt);
    EXPECT_EQ(surprises->card().caseTitle(*surprises->run()), std::nullopt);
}

TEST_F(Surprises, WithSteppingInOffADecisionShowsNoCardAndEndsWithItsScript) {
    test::change(stage, &StageSettings::offersChoices, false);
    const std::vector<Step> steps{{.action = Action::wait, .seconds = 1}};
    // The setting takes the card away but not the surprise: the heist plays on and reports its end
    // after its 2 seconds. A giggle under the same setting still gets its card.
    play(script("heist", steps, 2, {"report"}));
    run(0.2);
    EXPECT_EQ(surprises->choiceCardItem(), nullptr);
    run(2);
    EXPECT_EQ(reports, std::vector<std::string>{"ended"});
    // Types the user does not decide still offer theirs.
    play(script("giggle", steps, 2, {"laugh"}));
    run(0.2);
    EXPECT_NE(surprises->choiceCardItem(), nullptr);
}

TEST_F(Surprises, ChoicesComeOnlyWithAPlayedFirstStepAndNeverForARareSpawn) {
    // The first step has a condition that does not hold and is passed over, so the card is not
    // shown, although the second step has been played by then. The card hangs on the first step
    // itself, not on the script having begun.
    play(script("gossip", {{.action = Action::wait, .seconds = 1, .when = std::vector<std::string>{"never"}},
                           {.action = Action::wait, .seconds = 1}},
                20, {"shush"}));
    run(0.5);
    EXPECT_EQ(surprises->choiceCardItem(), nullptr);
    play(script("rareSpawn", {{.action = Action::wait, .seconds = 1}}, 20, {"catch"}));
    run(0.5);
    EXPECT_EQ(surprises->choiceCardItem(), nullptr);
}

TEST_F(Surprises, ASurprisePlayedOverAnotherEndsTheOldOneFirst) {
    const auto first = play(script("gossip", {{.action = Action::wait, .seconds = 30}}));
    std::vector<core::Uuid> order;
    hearings.push_back(stage.reports.on<report::SurpriseEnded>([&](const report::SurpriseEnded& r) { order.push_back(r.instance); }));
    const auto second = play(script("giggle", {{.action = Action::wait, .seconds = 30}}));
    EXPECT_EQ(order, std::vector{first.id});
    EXPECT_EQ(surprises->run()->instance.id, second.id);
    // Both surprises have the same cast. Had the old one been ended after the new one began, it
    // would have taken away the zone that the new one had just set up.
    EXPECT_TRUE(zoneFor({pet(0), pet(1)})) << "the new cast keeps its zone";
}

TEST_F(Surprises, ARunEndsAtItsDeadlineOrAtTheEndOfItsScript) {
    // The deadline is the duration and ten seconds from the stage's start, even mid-wait.
    play(script("gossip", {{.action = Action::wait, .seconds = 100}}, 5));
    // 5 seconds of duration and ten more make 15: nothing is reported at 14.9, and the end has
    // come by 15.2. The step alone would have waited for 100.
    run(14.9);
    EXPECT_TRUE(reports.empty());
    run(0.3);
    EXPECT_EQ(reports, std::vector<std::string>{"ended"});

    // No step at all: the first tick at or after the brain's start and the duration.
    reports.clear();
    play(script("gossip", {}, 3));
    run(2.9);
    EXPECT_TRUE(reports.empty());
    run(0.2);
    EXPECT_EQ(reports, std::vector<std::string>{"ended"});

    // A walk whose target leaves never arrives: the deadline still ends the run.
    reports.clear();
    play(script("gossip", {{.actor = "a", .action = Action::approach, .target = "b"}}, 2));
    run(0.1);
    ASSERT_TRUE(surprises->run()->waitingForArrival);
    // Pet 0 is the one walking, in role a, so nothing is left that could arrive. The deadline is 2
    // + 10 = 12 seconds: the run still stands at 11.6 and is over by 12.2.
    stage.remove(*stage.actor(pet(0)));
    run(11.5);
    EXPECT_TRUE(reports.empty());
    run(0.6);
    EXPECT_EQ(reports, std::vector<std::string>{"ended"});
}

TEST_F(Surprises, TheRareCreatureIsCaughtByAClickWithinFiveSecondsElseItLeaves) {
    struct Case {
        std::optional<double> clickAfter;
        std::vector<std::string> reported;
    };
    const Case cases[] = {{std::nullopt, {"ended"}}, {4.5, {"choice catch"}}};
    // Without a click the creature is still there at 4.9 seconds and gone by 5.2, long before the
    // script's own 30 seconds. With one, it is caught at 4.6. The sprite is held here so that its
    // position can still be asked for once the creature has left.
    for (const Case& c : cases) {
        reports.clear();
        auto rare = instance(script("rareSpawn", {{.action = Action::spawnRare}}, 30, {"catch"}));
        rare.rareCoat = "frog-gold";
        surprises->playSurprise(rare, script("rareSpawn", {{.action = Action::spawnRare}}, 30, {"catch"}), std::nullopt);
        run(0.1);
        const auto sprite = surprises->rare().sprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->look().kind, core::Kind::frog);
        EXPECT_EQ(sprite->look().fur, "#F6C445");
        EXPECT_EQ(surprises->choiceCardItem(), nullptr);
        EXPECT_NE(std::ranges::find(app.spoken, "rare.spawn"), app.spoken.end());
        if (c.clickAfter) {
            run(*c.clickAfter);
            click(sprite->position() + QPointF(0, 0.4 * stage.pointSize()));
            EXPECT_EQ(reports, c.reported);
        } else {
            run(4.8);
            EXPECT_TRUE(reports.empty());
            run(0.3);
            EXPECT_EQ(reports, c.reported);
        }
        EXPECT_EQ(surprises->rareUnder(sprite->position()), std::nullopt);
    }
}

TEST_F(Surprises, DraggingOneOfTheFightersPullsThemApartAndAnyoneElseDoesNot) {
    const auto fight = script("fight", {{.actor = "a", .action = Action::effect, .effect = "dust"}}, 30, {"pullApart"});
    // The dust effect is what starts the fight: trouble is noted, the cloud appears and the
    // fighters shake. Dragging pet 2, who has no role, changes none of it. Dragging pet 1 counts
    // as choosing pullApart and has to undo the lot.
    play(fight);
    run(0.1);
    EXPECT_EQ(trouble.begun.size(), 1u);
    ASSERT_NE(surprises->run()->dust, nullptr);
    EXPECT_TRUE(stage.actor(pet(0))->sprite->hasAction("fight"));
    drag(2);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(surprises->surpriseRunning());
    drag(1);
    EXPECT_EQ(reports, std::vector<std::string>{"choice pullApart"});
    EXPECT_EQ(trouble.ended, 1);
    EXPECT_FALSE(stage.actor(pet(0))->sprite->hasAction("fight"));
}

TEST_F(Surprises, TheSitterOnYourWindowIsPettedByAClickAndShooedByADrag) {
    const auto sits = script("sitsOnWork", {{.action = Action::wait, .seconds = 20}}, 30, {"pet", "shoo"});
    play(sits, {{"a", pet(2)}});
    run(0.1);
    EXPECT_EQ(surprises->card().title(*surprises->run()), "Pet 2 took your window");
    click(onPet(3));
    EXPECT_TRUE(reports.empty());
    click(onPet(2));
    EXPECT_EQ(reports, std::vector<std::string>{"choice pet"});

    reports.clear();
    play(sits, {{"a", pet(2)}});
    run(0.1);
    // A drag does not report the choice shoo. The stage reports the drag itself first, and then
    // the surprise ends without a pick.
    drag(2);
    EXPECT_EQ(reports, (std::vector<std::string>{"dragged 2", "ended"}));
}

TEST_F(Surprises, APeacemakerBreaksUpAFightAfterTenSecondsAndOnlyThatIsReported) {
    stage.actor(pet(3))->pet.templateID = "yuzu";
    const auto fight = script("fight", {{.action = Action::wait, .seconds = 60}}, 60, {"pullApart"});
    // The intervener comes with the ActiveFight, not with the roles. Ten seconds in, the fight is
    // dropped and reported as intervened; a report of ended as well would count the same fight
    // twice, so the long run below checks that none follows.
    play(fight, {{"a", pet(0)}, {"b", pet(1)}},
         brain::ActiveFight{.id = core::Uuid::random(), .a = pet(0), .b = pet(1), .intervener = pet(3)});
    run(9.9);
    EXPECT_TRUE(reports.empty());
    run(0.2);
    EXPECT_EQ(reports, std::vector<std::string>{"intervened"});
    EXPECT_FALSE(surprises->surpriseRunning());
    EXPECT_FALSE(zoneFor({pet(0), pet(1)})) << "the dropped fight keeps nobody away";
    // Pet 3 walks over though pet 2 stands nearer.
    EXPECT_TRUE(std::holds_alternative<mode::Walking>(stage.actor(pet(3))->mode));
    EXPECT_FALSE(std::holds_alternative<mode::Walking>(stage.actor(pet(2))->mode));
    run(60);
    EXPECT_EQ(reports, std::vector<std::string>{"intervened"});

    // Without an intervener the fight runs to its end.
    reports.clear();
    // The same script without an ActiveFight is still going at 15 seconds, well past the moment
    // the peacemaker would have come.
    play(fight);
    run(15);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Surprises, AStandoffWarnsInTurnsUntilTheSurpriseEnds) {
    struct Case {
        double seconds;
        std::vector<int> warned; // sample pets, in order
    };
    // The two take turns, a first: 4 seconds hold one warning from either, 6 seconds hold two from
    // either.
    const Case cases[] = {{4, {0, 1}}, {6, {0, 1, 0, 1}}};
    for (const Case& c : cases) {
        app.warned.clear();
        play(script("standoff", {{.actor = "a", .action = Action::standoff, .target = "b", .seconds = c.seconds}}, 30));
        run(c.seconds + 0.1);
        std::vector<core::Uuid> expected;
        for (const int n : c.warned) expected.push_back(pet(n));
        EXPECT_EQ(app.warned, expected) << c.seconds;
    }
    app.warned.clear();
    play(script("standoff", {{.actor = "a", .action = Action::standoff, .target = "b", .seconds = 6}}, 30));
    run(1);
    // One second in, only pet 0 has warned. The turns still to come must go with the surprise;
    // otherwise they would be heard over whatever plays next.
    surprises->finishSurprise();
    run(6);
    EXPECT_EQ(app.warned, std::vector{pet(0)});
    EXPECT_FALSE(stage.actor(pet(0))->sprite->hasAction("standoff"));
}

// How long each step holds the script back: the runner's gate right after playing it.
TEST_F(Surprises, EachStepSetsItsOwnGate) {
    struct Case {
        std::string name;
        Step step;
        std::optional<double> waits; // none: the next step comes at the next tick
        bool arrival = false;
    };
    // A gate is a time to wait, an arrival to wait for, or neither. A step that cannot be played
    // gives neither, so the script does not stall on it: a line that is missing, a pet without a
    // role, a scene nobody has installed. The phone's gate follows its seconds up to 1.5, so 10
    // gives 1.5 and 0.5 gives 0.5, and without seconds it is 1.
    const Case cases[] = {
        {"speak without a line", {.actor = "a", .action = Action::speak}, std::nullopt},
        {"speak", {.actor = "a", .action = Action::speak, .line = "fight.start"}, 1.2},
        {"effect without a word", {.actor = "a", .action = Action::effect}, 0.6},
        {"effect without its pet", {.actor = "c", .action = Action::effect, .effect = "hearts"}, std::nullopt},
        {"wait", {.action = Action::wait}, 2},
        {"pose", {.action = Action::pose, .pose = "dance"}, 1},
        {"gather", {.action = Action::gather}, 3},
        {"gift", {.actor = "a", .action = Action::gift, .target = "b"}, 1.2},
        {"huddle", {.actor = "a", .action = Action::huddle, .group = std::vector<std::string>{"b"}}, 2.4},
        {"sulk", {.actor = "a", .action = Action::sulk, .target = "b"}, 1},
        {"long phone", {.actor = "a", .action = Action::phone, .seconds = 10}, 1.5},
        {"short phone", {.actor = "a", .action = Action::phone, .seconds = 0.5}, 0.5},
        {"phone", {.actor = "a", .action = Action::phone}, 1},
        {"approach", {.actor = "a", .action = Action::approach, .target = "b"}, std::nullopt, true},
        {"retreat", {.actor = "a", .action = Action::retreat}, std::nullopt, true},
        {"zoom", {.actor = "a", .action = Action::zoom}, std::nullopt, true},
        {"play", {.actor = "a", .action = Action::play, .target = "b"}, std::nullopt, true},
        {"lend, a scene not on the stage", {.actor = "a", .action = Action::lend, .target = "b"}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The long wait behind the step keeps the script from ending, so the gate can still be
        // read off the run.
        play(script("gossip", {c.step, {.action = Action::wait, .seconds = 30}}, 60));
        const core::Date start = clock.now();
        // Called directly and once, with the clock standing still: exactly one step is played, and
        // the gate can be measured from start.
        surprises->runSurprise(start);
        const SurpriseRun& run = *surprises->run();
        EXPECT_EQ(run.stepIndex, 1u) << c.name;
        EXPECT_EQ(run.waitingForArrival, c.arrival) << c.name;
        // An unset gate is read as -1, which matches no case, so the check fails with the case's
        // name instead of reading an empty optional.
        if (c.waits)
            EXPECT_NEAR(run.waitUntil ? run.waitUntil->since(start) : -1, *c.waits, 1e-6) << c.name;
        else
            EXPECT_FALSE(run.waitUntil) << c.name;
    }
}

// The scenes a surprise's steps are played through, noting each call with the pets' roles.
struct NotedScenes final : StageCases, StageGiggles {
    std::map<core::Uuid, std::string> roles{{pet(0), "a"}, {pet(1), "b"}};
    std::vector<std::string> calls;

    // Roles are written in the order the pets were handed over, so a swapped pair shows in the
    // text. A pet outside the cast makes at() throw, which fails the test.
    void note(std::string call, std::initializer_list<const PetActor*> pets) {
        for (const PetActor* actor : pets) call += " " + roles.at(actor->pet.id);
        calls.push_back(std::move(call));
    }
    void showPhone(PetActor& a, PhoneMode mode, double seconds) override {
        note("showPhone " + std::string(core::enumId(mode)) + " " + std::to_string(int(seconds)), {&a});
    }
    void stashPhone(const core::Uuid& pet, bool animated) override {
        calls.push_back("stashPhone " + roles.at(pet) + (animated ? " animated" : ""));
    }
    void wagPaw(PetActor& a, PetActor& b, SurpriseRun&) override { note("wagPaw", {&a, &b}); }
    void shakePaws(PetActor& a, PetActor& b, SurpriseRun&) override { note("shakePaws", {&a, &b}); }
    void crewArrives(PetActor& at, SurpriseRun&) override { note("crewArrives", {&at}); }
    void sergeantArrives(PetActor& at, SurpriseRun&) override { note("sergeantArrives", {&at}); }
    void openCourt(PetActor& judge, PetActor& accused, SurpriseRun&) override { note("openCourt", {&judge, &accused}); }
    void bangGavel(PetActor& judge, SurpriseRun&) override { note("bangGavel", {&judge}); }
    void auditorArrives(PetActor& a, PetActor& at, SurpriseRun&) override { note("auditorArrives", {&a, &at}); }
    void stampClipboard(PetActor& a, const std::optional<std::string>& word, SurpriseRun&) override {
        note("stampClipboard " + word.value_or("-"), {&a});
    }
    void handCrumbs(PetActor& from, PetActor& to, SurpriseRun&) override { note("handCrumbs", {&from, &to}); }
    void startWhisper(const Step& step, SurpriseRun&) override { calls.push_back("startWhisper " + *step.actor); }
    void startLaughFit(const Step& step, SurpriseRun&) override { calls.push_back("startLaughFit " + *step.actor); }
    // Returning true says that the scene has taken the click, and surpriseClicked passes that on.
    bool giggleClicked(const core::Uuid& pet, SurpriseRun&) override {
        calls.push_back("giggleClicked " + roles.at(pet));
        return true;
    }
    void endGigglesScene(SurpriseRun&) override { calls.emplace_back("endGigglesScene"); }
};

struct SceneSteps : Surprises {
    NotedScenes scenes;
    SceneSteps() { stageHooks.install(scenes); }
};

TEST_F(SceneSteps, EachSceneStepIsPlayedThroughItsSceneWithTheStepsPets) {
    // Which pets a step needs depends on its action. The sergeant's step names c, who is not
    // there, and still plays, because only the target matters to it. For the phone, selfie is no
    // known mode and falls back to scroll, and without seconds it is shown for 4.
    const std::pair<Step, const char*> cases[] = {
        {{.actor = "a", .action = Action::phone, .effect = "film", .seconds = 6}, "showPhone film 6 a"},
        {{.actor = "a", .action = Action::phone, .effect = "selfie"}, "showPhone scroll 4 a"},
        {{.actor = "b", .action = Action::stash}, "stashPhone b animated"},
        {{.actor = "a", .action = Action::wagPaw, .target = "b"}, "wagPaw a b"},
        {{.actor = "b", .action = Action::shakePaws, .target = "a"}, "shakePaws b a"},
        {{.action = Action::officerArrive, .target = "b"}, "crewArrives b"},
        {{.actor = "c", .action = Action::sergeantArrive, .target = "a"}, "sergeantArrives a"},
        {{.actor = "a", .action = Action::courtOpen, .target = "b"}, "openCourt a b"},
        {{.actor = "a", .action = Action::gavel}, "bangGavel a"},
        {{.actor = "a", .action = Action::auditorArrive, .target = "b"}, "auditorArrives a b"},
        {{.actor = "a", .action = Action::stamp, .effect = "PAID"}, "stampClipboard PAID a"},
        {{.actor = "b", .action = Action::crumbs, .target = "a"}, "handCrumbs b a"},
        {{.actor = "a", .action = Action::whisper}, "startWhisper a"},
        {{.actor = "b", .action = Action::laughFit}, "startLaughFit b"},
    };
    for (const auto& [step, call] : cases) {
        play(script("gossip", {step, {.action = Action::wait, .seconds = 30}}, 60));
        scenes.calls.clear(); // the one before has ended
        surprises->runSurprise(clock.now());
        EXPECT_EQ(scenes.calls, std::vector<std::string>{call}) << call;
    }
}

TEST_F(SceneSteps, AStepWhosePetsAreNotAllOnTheStageIsPassedOver) {
    for (const Step& step : {Step{.actor = "a", .action = Action::wagPaw, .target = "c"},
                             Step{.actor = "c", .action = Action::gavel},
                             Step{.actor = "a", .action = Action::officerArrive, .target = "c"},
                             Step{.actor = "c", .action = Action::crumbs, .target = "a"}}) {
        // The stash behind the step tells a passed-over step from a stalled one. The two calls are
        // made at the same moment: the first passes the unplayable step without setting a gate,
        // the second plays the stash.
        play(script("gossip", {step, {.actor = "a", .action = Action::stash}}, 60));
        scenes.calls.clear();
        surprises->runSurprise(clock.now());
        surprises->runSurprise(clock.now());
        EXPECT_EQ(scenes.calls, std::vector<std::string>{"stashPhone a animated"}) << core::enumId(step.action);
    }
}

TEST_F(SceneSteps, TheGigglesSceneTakesClicksOnTheCastAndGoesWithTheSurprisesVisuals) {
    play(script("chat.giggles", {{.actor = "a", .action = Action::laughFit}}, 60));
    surprises->runSurprise(clock.now());
    // Pet 1 has only a role here and no step of its own, yet its click goes to the scene.
    // Finishing then closes the scene, so it does not outlast the run.
    EXPECT_TRUE(surprises->surpriseClicked(pet(1)));
    surprises->finishSurprise();
    EXPECT_EQ(scenes.calls, (std::vector<std::string>{"startLaughFit a", "giggleClicked b", "endGigglesScene"}));
}

TEST_F(Surprises, APoseWithoutItsPetPosesEveryoneOnStage) {
    // Only role a is cast, yet the pose reaches the onlookers as well and puts them in the
    // scripted mode.
    play(script("gossip", {{.action = Action::pose, .pose = "dance"}}), {{"a", pet(0)}});
    clock.advance(0.05);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(stage.actor(pet(n))->pose(), core::Pose::dance) << n;
        EXPECT_TRUE(std::holds_alternative<mode::Scripted>(stage.actor(pet(n))->mode)) << n;
    }
}

TEST_F(Surprises, AGigglesStepWithoutItsPetEndsTheSurprise) {
    for (const Action action : {Action::whisper, Action::laughFit}) {
        reports.clear();
        // Other steps without their pet are skipped. These two end the run at once instead, so the
        // 30-second wait behind them is not reached.
        play(script("chat.giggles", {{.actor = "c", .action = action}, {.action = Action::wait, .seconds = 30}}));
        clock.advance(0.05);
        EXPECT_EQ(reports, std::vector<std::string>{"ended"});
    }
}

TEST_F(Surprises, APairPlaysAwayFromTheOnlookersAndBothArriveHopping) {
    // Pets 2 and 3 watch from the left of the floor's middle: the pair plays at the right end.
    const auto pair = script("play", {{.actor = "a", .action = Action::play, .target = "b"}, {.action = Action::wait, .seconds = 30}});
    play(pair);
    run(0.1);
    EXPECT_EQ(stage.actor(pet(0))->displayMood(clock.now()), core::Mood::happy);
    EXPECT_EQ(stage.actor(pet(1))->displayMood(clock.now()), core::Mood::happy);
    run(10);
    const double s = stage.pointSize();
    // A copy: the stage lays out its surfaces anew as it runs.
    const Surface floor = surface("floor-1");
    // The meeting point is two pets in from the end, and the two stand 0.6 of a pet to either side
    // of it, 1.2 apart, with a on the left. Both must have arrived before the gate opens, hence
    // the long run first.
    const double middle = floor.maxX - 2 * s;
    EXPECT_FALSE(surprises->run()->waitingForArrival);
    EXPECT_NEAR(stage.actor(pet(0))->position.x(), middle - 0.6 * s, 1);
    EXPECT_NEAR(stage.actor(pet(1))->position.x(), middle + 0.6 * s, 1);
    EXPECT_EQ(stage.actor(pet(0))->pose(), core::Pose::jump);
    // Nobody watching: the left end.
    surprises->finishSurprise();
    for (int n = 2; n < 4; ++n) stage.remove(*stage.actor(pet(n)));
    play(pair);
    run(12);
    // At the left end the middle is two pets in from minX, so pet 0 stands 2 - 0.6 = 1.4 pets from
    // the edge.
    EXPECT_NEAR(stage.actor(pet(0))->position.x(), floor.minX + 2 * s - 0.6 * s, 1);
}

TEST_F(Surprises, ReduceMotionKeepsTheFightersPosedWithoutShakingOrCloud) {
    // Reduced motion takes away only what shakes or swirls. The poses, the note of trouble and the
    // flight of a pet that hides in fights stay, since they are part of what happens and not
    // decoration.
    stage.reduceMotion = true;
    stage.actor(pet(2))->pet.hidesInFights = true;
    play(script("fight", {{.actor = "a", .action = Action::effect, .effect = "dust"}}, 30));
    clock.advance(0.05);
    EXPECT_EQ(stage.actor(pet(0))->pose(), core::Pose::fight);
    EXPECT_EQ(stage.actor(pet(1))->pose(), core::Pose::fight);
    EXPECT_FALSE(stage.actor(pet(0))->sprite->hasAction("fight"));
    EXPECT_EQ(surprises->run()->dust, nullptr);
    EXPECT_TRUE(std::holds_alternative<mode::Walking>(stage.actor(pet(2))->mode)) << "the shy one walks off";
    EXPECT_FALSE(std::holds_alternative<mode::Walking>(stage.actor(pet(3))->mode));
    EXPECT_EQ(trouble.begun.size(), 1u);

    // Without its second fighter there is no fight at all.
    trouble.begun.clear();
    // Role b belongs to a pet that is not on the stage, so the effect has nobody to fight with and
    // no trouble is noted.
    play(script("fight", {{.actor = "a", .action = Action::effect, .effect = "dust"}}, 30), {{"a", pet(0)}, {"b", pet(9)}});
    clock.advance(0.05);
    EXPECT_TRUE(trouble.begun.empty());
}

TEST_F(Surprises, AGiftWithReduceMotionJumpsToTheReceiverAndPops) {
    stage.reduceMotion = true;
    play(script("gift", {{.actor = "a", .action = Action::gift, .target = "b"}, {.action = Action::wait, .seconds = 30}}));
    surprises->runSurprise(clock.now());
    scene::Node& effects = stage.scene(1)->effects();
    // The box has no name to look it up by, so it is found by its height in the drawing order, 60.
    // It is held from here on because its parent is asked for after the scene has dropped it.
    const auto box = std::ranges::find_if(effects.children(), [](const auto& node) { return node->zPosition() == 60; });
    ASSERT_NE(box, effects.children().end());
    const std::shared_ptr<scene::Node> gift = *box;
    // The display's frames run the box's actions.
    const auto frames = [this](double seconds) {
        // The clock moves before the scene is drawn, so the update sees the new time, as it would
        // from a real display.
        for (double t = 0; t < seconds; t += 0.05) {
            clock.advance(0.05);
            stage.scene(1)->update(clock.now().secondsSince1970);
        }
    };
    frames(0.1);
    const PetActor& receiver = *stage.actor(pet(1));
    EXPECT_EQ(gift->position(), stage.localPoint(receiver.position + QPointF(0, 0.4 * stage.pointSize()), 1));
    // This brings the time to 0.4 seconds, inside the half second of waiting. The next stretch
    // ends at 0.9, by when the box has popped.
    frames(0.3);
    EXPECT_NE(gift->parent(), nullptr) << "it waits half a second at the receiver";
    frames(0.5);
    EXPECT_EQ(gift->parent(), nullptr) << "then it pops and goes";
}

// The card over a fight with the real views, in the light theme; the picture is kept to look at.
TEST(SurpriseCard, AFightCardFloatsOverItsPet) {
    SurpriseWorld world(QSizeF(480, 240), true);
    world.play(SurpriseWorld::script("fight", {{.actor = "a", .action = Action::effect, .effect = "dust"}}, 30,
                                     {"pullApart", "cheer"}));
    world.clock.advance(0.05);
    const OverlayItem* card = world.surprises->choiceCardItem();
    ASSERT_NE(card, nullptr);
    const PetActor& anchor = *world.stage.actor(pet(0));
    // y grows upward here, while QRectF's bottom is y plus height. The value is therefore the
    // card's upper edge, which has to lie above the top of the pet.
    EXPECT_GT(card->frame.bottom(), anchor.position.y() + world.stage.pointSize());
    EXPECT_FALSE(test::keepSheet(*world.stage.scene(1), QColor("#C9D6E3"), "surprise-fight-card.png").isNull());
    // A press on the card's first button is the user's pick.
    const auto& host = dynamic_cast<const scene::ViewHost&>(*card->hosting);
    const QSizeF size = host.size();
    bool picked = false;
    // Presses run from left to right along a row 16 points from the view's edge until one is
    // answered, so the leftmost button is found without knowing the layout. A pick takes the card
    // down, so the loop must stop right there and not press the host again; the size was copied
    // beforehand for the same reason.
    for (double x = 8; x < size.width() && !picked; x += 8) {
        host.pressAt({x, size.height() - 16});
        picked = !world.reports.empty();
    }
    EXPECT_EQ(world.reports, std::vector<std::string>{"choice pullApart"});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
