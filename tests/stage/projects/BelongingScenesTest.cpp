/*
 * Checks the scene steps in which one pet lends a thing to another, who rides, crashes, keeps or
 * returns it. The first group calls the step methods directly on a hand-built run, so its wait,
 * arrival gate, props and thing can be read after each call. The second lets the surprise runner
 * play such steps from a script, frame by frame, and checks what the stage shows. Both use one
 * small catalog, and in both role a borrows from role b.
 */
#include "stage/fixtures/SurpriseFixture.hpp"
#include "stage/moments/SurpriseRun.hpp"
#include "stage/projects/ProjectsFixture.hpp"

#include <gtest/gtest.h>

#include <set>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

using How = content::BelongingDefinition::How;
using Condition = content::BelongingCondition;
using Action = content::SurpriseStep::Action;

// Each id differs from its name, as kite1 from Kite, which lets the lookup test tell a match by id
// from one by name.
std::shared_ptr<const content::BelongingCatalog> sceneCatalog() {
    auto made = std::make_shared<content::BelongingCatalog>();
    made->items = {
        content::BelongingDefinition::make("kite1", "Kite", std::nullopt, How::carried, "kite", "#5B8DEF",
                                           "#F6C445", std::nullopt, 0.1, {30, 40, 50}),
        content::BelongingDefinition::make("guitar1", "Guitar", std::nullopt, How::carried, "guitar",
                                           "#B07A45", "#241F2B", std::nullopt, 0.1, {40, 52, 64}),
        content::BelongingDefinition::make("bike1", "Bike", std::nullopt, How::ridden, "bike", "#E5484D",
                                           "#241F2B", std::nullopt, 0.2, {46, 61, 76}, true),
    };
    return made;
}

// The owner stands at 600 and the borrower at 900, so walking away from the owner means moving
// right. Both pets are placed by member initialisers, before the constructor body sets the
// catalog.
struct SceneFixture : ProjectsFixture {
    PetActor& owner = place(1, "floor-1", 600);
    PetActor& borrower = place(2, "floor-1", 900);
    SceneFixture() { projects.setBelongingCatalog(sceneCatalog()); }
    StageBelongings& belongings() { return projects.belongings(); }
    // Builds a run with a default definition and hands it to no runner. Tests call the step
    // methods themselves, and fill in the run's belonging by hand when they skip the lend step.
    std::shared_ptr<SurpriseRun> run(std::string type, std::map<std::string, std::string> params) {
        brain::SurpriseInstance instance;
        instance.type = std::move(type);
        instance.roles = {{"a", borrower.pet.id}, {"b", owner.pet.id}};
        instance.params = std::move(params);
        return std::make_shared<SurpriseRun>(instance, content::SurpriseDefinition{},
                                             std::vector<std::pair<std::string, std::string>>{}, clock.now());
    }
    // Seconds left on the run's wait, or 0 when none is set. Tests read it with the clock unmoved
    // since the step, so it gives the step's full wait.
    double waited(const SurpriseRun& r) const { return r.waitUntil ? r.waitUntil->since(clock.now()) : 0; }
};

TEST(BelongingScenes, TheThingIsFoundByIdOrNameWithItsCondition) {
    SceneFixture f;
    struct Case {
        std::map<std::string, std::string> params;
        std::optional<std::string> item;
        Condition condition = Condition::fine;
    };
    // An unknown condition gives no thing at all: kite1 with broken is refused rather than taken
    // as fine. Without a condition param the struct's default, fine, is expected.
    const Case cases[] = {
        {{}, std::nullopt},
        {{{"prop", "kite1"}}, "kite1"},
        {{{"item", "Guitar"}}, "guitar1"},
        {{{"prop", "bike1"}, {"item", "Guitar"}}, "bike1"}, // the id wins
        {{{"item", "guitar1"}}, std::nullopt},              // names are matched as names
        {{{"prop", "kite1"}, {"condition", "dented"}}, "kite1", Condition::dented},
        {{{"prop", "kite1"}, {"condition", "broken"}}, std::nullopt},
        {{{"prop", "unicycle"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto thing = f.belongings().sceneThing(*f.run("borrow.fun", c.params));
        // Fatal, because the lines below read through both optionals.
        ASSERT_EQ(thing.has_value(), c.item.has_value()) << c.params.size();
        if (!thing) continue;
        EXPECT_EQ(thing->item, *c.item);
        EXPECT_EQ(thing->condition, c.condition);
    }
    EXPECT_TRUE(f.belongings().sceneThing(*f.run("borrow.fun", {{"prop", "bike1"}}))->nitro);
}

TEST(BelongingScenes, WithoutAKnownThingEachStepOnlyWaits) {
    SceneFixture f;
    const auto run = f.run("borrow.fun", {{"prop", "unicycle"}});
    f.belongings().lendBelonging(f.owner, f.borrower, run);
    EXPECT_NEAR(f.waited(*run), 0.8, 1e-5);
    f.belongings().rideBelonging(f.borrower, 8, run);
    EXPECT_NEAR(f.waited(*run), 1, 1e-5);
    f.belongings().crashBelonging(f.borrower, run);
    // A step replaces the wait before it instead of adding to it or keeping the longer one: the
    // clock has not moved, yet 1 s becomes 0.6 s.
    EXPECT_NEAR(f.waited(*run), 0.6, 1e-5);
    f.belongings().giveBelongingBack(f.borrower, f.owner, run);
    EXPECT_NEAR(f.waited(*run), 0.6, 1e-5);
    EXPECT_FALSE(run->waitingForArrival);
    EXPECT_FALSE(f.belongings().shown(f.borrower.pet.id));
    EXPECT_TRUE(f.belongings().parked().empty());
}

TEST(BelongingScenes, ALentThingIsHeldItsCastIsLeftAloneAndTheLoansWinAtTheEnd) {
    SceneFixture f;
    const auto run = f.run("borrow.fun", {{"prop", "guitar1"}});
    f.belongings().lendBelonging(f.owner, f.borrower, run);
    EXPECT_NEAR(f.waited(*run), 1.7, 1e-5);
    // Scene actions run apart from the clock. Two seconds of them outlast the 1.7 s wait, so the
    // hand-over is done.
    f.stage.scene(1)->advanceActions(1.0);
    f.stage.scene(1)->advanceActions(1.0);
    ASSERT_TRUE(f.belongings().shown(f.borrower.pet.id));
    EXPECT_EQ(f.belongings().shown(f.borrower.pet.id)->mode, BelongingMode::held);
    // Loans pushed meanwhile leave the scene's pets alone.
    f.belongings().setBorrowed({});
    EXPECT_TRUE(f.belongings().shown(f.borrower.pet.id));

    // Kept: the borrower walks three pets away from the owner, then the scene ends without a loan.
    f.belongings().keepBelonging(f.borrower, &f.owner, run);
    EXPECT_TRUE(run->waitingForArrival);
    f.clock.advance(10);
    EXPECT_FALSE(run->waitingForArrival);
    EXPECT_NEAR(f.borrower.position.x(), 900 + 3 * f.s(), 1);
    // Marked as over by hand, since no runner drives this run. The stage then goes back to the
    // loans pushed last, an empty map, so the guitar goes.
    run->ended = true;
    f.belongings().endBelongingScene(run);
    EXPECT_FALSE(f.belongings().shown(f.borrower.pet.id));
}

TEST(BelongingScenes, ACrashDamagesTheThingOnceAndThrowsIt) {
    struct Case {
        Condition was;
        std::optional<std::string> after;
        Condition now;
    };
    // Without an after param, fine and shiny become dented, and dented becomes wrecked. The last
    // case passes shiny as after, which wins over the dented that fine would turn into.
    for (const Case& c : {Case{Condition::fine, std::nullopt, Condition::dented},
                         Case{Condition::shiny, std::nullopt, Condition::dented},
                         Case{Condition::dented, std::nullopt, Condition::wrecked},
                         Case{Condition::fine, "shiny", Condition::shiny}}) {
        SceneFixture f;
        std::map<std::string, std::string> params{{"prop", "bike1"},
                                                  {"condition", std::string(core::enumId(c.was))}};
        if (c.after) params["after"] = *c.after;
        const auto run = f.run("borrow.damaged", params);
        run->belonging = f.belongings().sceneThing(*run);
        f.belongings().crashBelonging(f.borrower, run);
        EXPECT_EQ(run->belonging->condition, c.now);
        EXPECT_TRUE(run->crashed);
        EXPECT_NEAR(f.waited(*run), 1.6, 1e-5);
        ASSERT_EQ(run->props.size(), 1u);
        EXPECT_EQ(f.borrower.pose(), core::Pose::jump);
        // Crashing again on the same run cuts the wait from 1.6 s to 0.3 s and adds no second
        // prop.
        f.belongings().crashBelonging(f.borrower, run);
        EXPECT_NEAR(f.waited(*run), 0.3, 1e-5);
        EXPECT_EQ(run->props.size(), 1u);
    }
}

TEST(BelongingScenes, UnderReducedMotionACrashShowsTheThingWhereItLandsAndADizzyPet) {
    SceneFixture f;
    // Set before the crash, whose form depends on it: a 1.2 s wait instead of 1.6 s, and a dizzy
    // pet instead of a jumping one.
    f.stage.reduceMotion = true;
    const auto run = f.run("borrow.damaged", {{"prop", "kite1"}});
    run->belonging = f.belongings().sceneThing(*run);
    f.belongings().crashBelonging(f.borrower, run);
    EXPECT_NEAR(f.waited(*run), 1.2, 1e-5);
    EXPECT_EQ(f.borrower.pose(), core::Pose::dizzy);
    // A kite has no ride, so it lands 30 prop units of its 40 points and 0.6 pets ahead.
    const QPointF landing =
        f.stage.localPoint({900 + (30 * 40.0 / 100 + 0.6 * f.s()), f.borrower.position.y()}, 1);
    // The 40 is the middle of kite1's three sizes, so the first term is 30 * 40 / 100 = 12 points,
    // counted with the 0.6 pets from the borrower's 900.
    EXPECT_EQ(run->props.front()->position(), landing);
}

TEST(BelongingScenes, APlayedWithThingGoesOutAndBackThenIsHeldAgain) {
    SceneFixture f;
    const auto run = f.run("borrow.fun", {{"prop", "kite1"}});
    run->belonging = f.belongings().sceneThing(*run);
    f.belongings().rideBelonging(f.borrower, 8, run);
    EXPECT_TRUE(run->waitingForArrival);
    EXPECT_EQ(f.belongings().shown(f.borrower.pet.id)->mode, BelongingMode::riding);
    double farthest = 0;
    // At most 200 steps of 0.1 s, so a pet that never arrives fails the check below instead of
    // looping forever. The distance is sampled on each step because the pet ends where it began.
    for (int i = 0; i < 200 && run->waitingForArrival; ++i) {
        f.clock.advance(0.1);
        farthest = std::max(farthest, std::abs(f.borrower.position.x() - 900));
    }
    EXPECT_FALSE(run->waitingForArrival);
    EXPECT_GE(farthest, 3 * f.s() - 1);
    EXPECT_LE(farthest, 6 * f.s() + 1);
    EXPECT_NEAR(f.borrower.position.x(), 900, 1);
    EXPECT_EQ(f.belongings().shown(f.borrower.pet.id)->mode, BelongingMode::held);
}

TEST(BelongingScenes, ARideWithoutDrivingOnTheStageEndsAtItsBoardingPoint) {
    SceneFixture f;
    const auto run = f.run("borrow.fun", {{"prop", "bike1"}});
    f.belongings().lendBelonging(f.owner, f.borrower, run);
    // A lent ride stands parked beside the borrower instead of being held, and the ride step
    // starts from there.
    ASSERT_TRUE(f.belongings().parked().contains(f.borrower.pet.id));
    f.belongings().rideBelonging(f.borrower, 8, run);
    EXPECT_TRUE(run->waitingForArrival);
    for (int i = 0; i < 100 && run->waitingForArrival; ++i)
        f.clock.advance(0.1);
    EXPECT_FALSE(run->waitingForArrival);
}

TEST(BelongingScenes, EndingAnotherKindOfSurpriseChangesNothing) {
    SceneFixture f;
    const auto run = f.run("fight", {{"prop", "kite1"}});
    // The thing is looked up by the params whatever the surprise's type, so a fight still yields
    // the kite. Neither it nor the bare node added below may be cleared at the end.
    f.belongings().applyBelonging(f.borrower, f.belongings().sceneThing(*run), BelongingMode::riding);
    const auto prop = scene::Node::make();
    run->props.push_back(prop);
    f.belongings().endBelongingScene(run);
    EXPECT_EQ(run->props.size(), 1u);
    EXPECT_EQ(f.belongings().shown(f.borrower.pet.id)->mode, BelongingMode::riding);
}

// The surprise runner plays a belonging surprise's steps through the belongings, and the scene
// comes down with the surprise. Pet 1 lends, pet 0 borrows, unless the roles say otherwise.
struct PlayedScene : SurpriseWorld {
    StageProjectsLive projects{parts(speech)};
    PlayedScene() {
        stageHooks.install(projects);
        projects.setBelongingCatalog(sceneCatalog());
    }
    StageBelongings& belongings() { return projects.belongings(); }
    // Valid only while a surprise is playing. The scripts below end in a long wait step, which
    // keeps the run there for the tests to read.
    const SurpriseRun& running() const { return *surprises->run(); }
    void playWith(std::string id, std::vector<content::SurpriseStep> steps, std::string prop,
                  std::map<std::string, core::Uuid> roles = {{"a", pet(0)}, {"b", pet(1)}}) {
        const auto definition = script(std::move(id), std::move(steps), 30);
        auto played = instance(definition, std::move(roles));
        // The prop has to be in the params before the surprise is played, since the lend step
        // finds its thing through them.
        played.params = {{"prop", std::move(prop)}};
        surprises->playSurprise(played, definition, std::nullopt);
    }
    // The clock and the scene's actions move on together, one frame.
    void frame() {
        clock.advance(0.05);
        stage.scene(1)->advanceActions(0.05);
    }
    // Frames until the script has played that many steps and their gates are open.
    void playSteps(std::size_t steps) {
        // Up to 600 frames of 0.05 s, or 30 s. Waiting for the gate as well means that a walk
        // begun by the last step has ended when the loop stops early.
        for (int i = 0; i < 600 && !(running().stepIndex >= steps && !running().waitingForArrival); ++i)
            frame();
        ASSERT_GE(running().stepIndex, steps);
    }
};

TEST(BelongingSurprises, ALentThingIsHeldRiddenAndGivenBack) {
    PlayedScene f;
    f.playWith("borrow.fine",
               {{.actor = "b", .action = Action::lend, .target = "a"},
                {.actor = "a", .action = Action::ride, .seconds = 2},
                {.actor = "a", .action = Action::giveBack, .target = "b"},
                {.action = Action::wait, .seconds = 5}},
               "kite1");
    // Modes are gathered on every frame, as both are over by the end. Comparing whole sets also
    // shows that no third mode appeared on the way.
    std::set<BelongingMode> shown;
    for (int i = 0; i < 600 && f.running().stepIndex < 3; ++i) {
        f.frame();
        if (const auto* now = f.belongings().shown(pet(0))) shown.insert(now->mode);
    }
    ASSERT_EQ(f.running().stepIndex, 3u);
    EXPECT_EQ(shown, (std::set{BelongingMode::held, BelongingMode::riding}));
    EXPECT_FALSE(f.belongings().shown(pet(0))) << "given back";
    EXPECT_FALSE(f.running().belonging);
}

TEST(BelongingSurprises, AThingThrownInACrashGoesWithTheSurprise) {
    PlayedScene f;
    f.playWith("borrow.damaged.sad",
               {{.actor = "b", .action = Action::lend, .target = "a"},
                {.actor = "a", .action = Action::crash},
                {.action = Action::wait, .seconds = 10}},
               "kite1");
    f.playSteps(2);
    ASSERT_EQ(f.running().props.size(), 1u);
    EXPECT_EQ(f.running().belonging->condition, Condition::dented);
    // Keeps the node itself, so it can still be examined once the surprise and its list of props
    // are finished with.
    const auto thrown = f.running().props.front();
    ASSERT_NE(thrown->parent(), nullptr);
    f.surprises->finishSurprise();
    for (int i = 0; i < 10; ++i)
        f.frame();
    EXPECT_EQ(thrown->parent(), nullptr);
}

// The borrower keeping the thing walks away from its owner, the pet of role "b", not from the
// step's target.
TEST(BelongingSurprises, AKeptThingIsTakenAwayFromItsOwner) {
    PlayedScene f;
    // The owner stands to the left and the step's target to the right. Walking away from the owner
    // adds to x, while walking away from the target would lower it, so the direction tells the two
    // apart.
    const double borrowerAt = f.stage.actor(pet(1))->position.x();
    ASSERT_LT(f.stage.actor(pet(0))->position.x(), borrowerAt);
    ASSERT_GT(f.stage.actor(pet(2))->position.x(), borrowerAt);
    f.playWith("borrow.late",
               {{.actor = "b", .action = Action::lend, .target = "a"},
                {.actor = "a", .action = Action::keep, .target = "c"},
                {.action = Action::wait, .seconds = 10}},
               "kite1", {{"a", pet(1)}, {"b", pet(0)}, {"c", pet(2)}});
    f.playSteps(2);
    EXPECT_NEAR(f.stage.actor(pet(1))->position.x(), borrowerAt + 3 * f.stage.pointSize(), 1);
    const auto* kept = f.belongings().shown(pet(1));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->mode, BelongingMode::parked);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
