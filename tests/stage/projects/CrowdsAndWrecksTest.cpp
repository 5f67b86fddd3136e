/*
 * Brings pets to a finished project as admirers or as the hater who wrecks it, then checks the
 * visits, spoken lines, sounds and reports that follow on a simulated clock. FinishedProject
 * builds the project before a test body starts, projectCrowdArrives sends the pets, and advancing
 * the clock plays out the walking, the wreck and the chase. HeldChases and NotedTrouble are hooks
 * installed on the stage: the first accepts a chase without ending it, so either the test calls
 * the builder's chaseEnd or the watchdog does. Both are declared before the project fixture in
 * each test, so that they are destroyed after the stage that calls them.
 */
#include "stage/projects/ProjectRules.hpp"
#include "stage/projects/ProjectsFixture.hpp"

#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageTrouble.hpp"

#include <gtest/gtest.h>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

// The pets are placed by member initialisers, which run after the base has installed the projects
// and before the constructor body starts the build. The builder stands at 600, with pets on both
// sides of it.
struct FinishedProject : ProjectsFixture {
    PetActor& builder = place(1, "floor-1", 600);
    PetActor& fan = place(2, "floor-1", 1300);
    PetActor& other = place(3, "floor-1", 200);
    PetActor& hater = place(4, "floor-1", 1700);
    core::Uuid id;

    // Throws instead of asserting, because a fatal gtest assertion cannot be used in a
    // constructor. A setup that fails thus stops the test before its body reads a project that is
    // not there.
    explicit FinishedProject(const std::string& kind = "rocket") {
        if (!projects.startProject(builder, kind, 1)) throw std::runtime_error("no project");
        // Waits up to 120 steps of 0.5 s, a minute in all, but stops at the first step that finds
        // the project finished, so a test begins at most half a second after completion.
        for (int i = 0; i < 120 && !only().finished; ++i) clock.advance(0.5);
        if (!only().finished) throw std::runtime_error("the project was not finished");
        id = only().id;
    }
};

TEST(ProjectCrowds, AdmirersStandOnAlternateSidesAtTheirKindsSpread) {
    const struct {
        const char* kind;
        // At a pet size of 64 these are 0.95 sizes (60.8) for the narrow kinds and 1.6 sizes
        // (102.4) for the wide ones.
        double spot; // from the project's middle, for medium pets
    } cases[] = {{"tower", 60.8}, {"rocket", 60.8}, {"dominoes", 102.4}, {"ferrisWheel", 102.4}};
    for (const auto& c : cases) {
        FinishedProject f(c.kind);
        ASSERT_EQ(f.s(), 64) << "medium pets";
        // Where each admirer stands when it admires; `other` comes from the left, so it goes left.
        std::vector<std::pair<core::Uuid, double>> admired;
        // The position is read inside the handler, at the moment of the visit, since the pets may
        // have walked on by the end of the 30 s. The hearing is declared after `admired` and `f`,
        // which its handler captures by reference, so it is destroyed before them.
        const Hearing hearing = f.stage.reports.on<report::ProjectVisited>(
            [&](const auto& r) { admired.emplace_back(r.visitor, f.stage.actor(r.visitor)->position.x()); });
        // The hater is listed among the admirers here and the last argument is empty, so nobody
        // wrecks anything. It is third in line and gets the left side again, the same spot as the
        // first.
        f.projects.projectCrowdArrives(f.id, {f.other.pet.id, f.fan.pet.id, f.hater.pet.id}, std::nullopt);
        f.clock.advance(30);
        const double x = f.only().x;
        const std::vector<std::pair<core::Uuid, double>> expected{
            {f.other.pet.id, x - c.spot}, {f.fan.pet.id, x + c.spot}, {f.hater.pet.id, x - c.spot}};
        ASSERT_EQ(admired.size(), expected.size()) << c.kind;
        // Looked up by visitor, because the order in which they arrive depends on how far each has
        // to walk and is not what this test is about.
        for (const auto& [visitor, spot] : expected) {
            const auto found = std::ranges::find(admired, visitor, &std::pair<core::Uuid, double>::first);
            ASSERT_NE(found, admired.end()) << c.kind;
            EXPECT_NEAR(found->second, spot, 0.5) << c.kind;
        }
    }
}

TEST(ProjectCrowds, AdmirersWalkOverAndEachVisitIsReported) {
    FinishedProject f;
    f.projects.projectCrowdArrives(f.id, {f.fan.pet.id, f.other.pet.id}, std::nullopt);
    // The flag is set as soon as the crowd is accepted, before the clock moves or anyone has
    // arrived. The second crowd below finds it set.
    EXPECT_TRUE(f.only().visited);
    f.clock.advance(20);
    ASSERT_EQ(f.visited.size(), 2u);
    for (const auto& visit : f.visited) {
        EXPECT_EQ(visit.builder, f.builder.pet.id);
        EXPECT_FALSE(visit.wrecked);
        // The reach rule adds 0.6 sizes to the reach given, so 0.95 accepts up to 1.55 * 64 = 99.2
        // points from the middle, and an admirer at 60.8 is well within it.
        EXPECT_TRUE(isAtProject(*f.stage.actor(visit.visitor), f.only(), 0.95, f.s()));
    }
    EXPECT_EQ(std::ranges::count(f.app.spoken, "project.admire"), 2);
    EXPECT_EQ(std::ranges::count(f.app.sounds, audio::SoundEffect::ding), 1); // for the first only
    // A second crowd to the same project is turned away.
    f.projects.projectCrowdArrives(f.id, {f.hater.pet.id}, std::nullopt);
    f.clock.advance(20);
    EXPECT_EQ(f.visited.size(), 2u);
}

TEST(ProjectCrowds, AHaterAmongThemWrecksItAndItGoes) {
    FinishedProject f;
    // The hater goes in as the separate last argument, which is what makes it a vandal. Its visit
    // is reported like the fan's, but after it and with `wrecked` set.
    f.projects.projectCrowdArrives(f.id, {f.fan.pet.id}, f.hater.pet.id);
    f.clock.advance(40); // the hater comes from the far end of the floor
    ASSERT_EQ(f.visited.size(), 2u);
    EXPECT_FALSE(f.visited[0].wrecked);
    EXPECT_TRUE(f.visited[1].wrecked);
    EXPECT_EQ(f.visited[1].visitor, f.hater.pet.id);
    EXPECT_NE(std::ranges::find(f.app.spoken, "project.wrecked"), f.app.spoken.end());
    EXPECT_TRUE(f.projects.runs().empty()); // gone a few seconds after the wreck
}

TEST(ProjectCrowds, OnlyAFinishedProjectDrawsACrowdAndAWreckedOneGrowsNoFurther) {
    ProjectsFixture f;
    PetActor& builder = f.place(1, "floor-1", 600);
    PetActor& fan = f.place(2, "floor-1", 900);
    // With 10 here, where FinishedProject passes 1, the tower has only reached step 2 after 20.1
    // s, so the crowd below comes to an unfinished project and leaves `visited` unset.
    ASSERT_TRUE(f.projects.startProject(builder, "tower", 10));
    f.clock.advance(20.1);
    ASSERT_EQ(f.only().step, 2);
    f.projects.projectCrowdArrives(f.only().id, {fan.pet.id}, std::nullopt);
    EXPECT_FALSE(f.only().visited);

    // The flag is written directly, since a crowd cannot be used to wreck a project that is still
    // growing. `only()` hands out a const reference, hence the cast.
    const_cast<ProjectRun&>(f.only()).wrecked = true;
    const std::size_t pops = f.app.sounds.size();
    // The first 20 s brought two steps, so as much time again would show further growth if the
    // flag did not stop it. The unchanged sound count shows that no step was played either.
    f.clock.advance(20);
    EXPECT_EQ(f.only().step, 2);
    EXPECT_EQ(f.app.sounds.size(), pops);
    EXPECT_TRUE(f.finished.empty());
}

TEST(ProjectCrowds, AFinishedRocketPuffsSmokeUntilItIsWrecked) {
    FinishedProject f;
    scene::Node& effects = f.stage.scene(1)->effects();
    // Whether something new shows in the effects layer within a rumble's time.
    const auto puffs = [&] {
        bool more = false;
        for (int i = 0; i < 15; ++i) {
            const std::size_t before = effects.children().size();
            f.stage.scene(1)->advanceActions(0.1);
            more = more || effects.children().size() > before;
        }
        return more;
    };
    EXPECT_TRUE(puffs());
    f.projects.projectCrowdArrives(f.id, {}, f.hater.pet.id);
    f.clock.advance(40);
    ASSERT_FALSE(f.visited.empty());
    EXPECT_TRUE(f.visited.back().wrecked);
    for (int i = 0; i < 50; ++i) f.stage.scene(1)->advanceActions(0.1); // the old effects run out
    EXPECT_FALSE(puffs());
}

// A chase on the stage that runs until the test says how it ended.
struct HeldChases final : StageChases {
    std::vector<std::pair<core::Uuid, core::Uuid>> started;
    std::vector<ChaseRun> runs;
    bool runChase(PetActor& chaser, PetActor& runner, const ChaseRun& run) override {
        started.emplace_back(chaser.pet.id, runner.pet.id);
        runs.push_back(run);
        return true;
    }
};

// Onlookers of a trouble, noted as the stage tells of them.
struct NotedTrouble final : StageTrouble {
    std::vector<std::pair<brain::Trouble, std::vector<core::Uuid>>> begun; // with the cast
    std::vector<ChaseRun> attached;
    std::vector<core::Date> ended;
    // endTrouble reads the time through this pointer without checking it, so a test has to set it
    // before any trouble can end.
    const ManualStageClock* clock = nullptr;
    bool beginTrouble(const brain::Trouble& trouble, DisplayID, const std::vector<core::Uuid>& cast,
                      const std::optional<core::Uuid>&, const std::optional<core::Uuid>&, bool,
                      const std::optional<std::string>&) override {
        begun.emplace_back(trouble, cast);
        return true;
    }
    void attachChase(const ChaseRun& run, const core::Uuid&, const core::Uuid&) override { attached.push_back(run); }
    void endTrouble() override { ended.push_back(clock->now()); }
};

TEST(WreckChases, TheChaseIsSetUpWithItsLengthFollowersAndAWatchdog) {
    HeldChases chases;
    NotedTrouble trouble;
    FinishedProject f;
    trouble.clock = &f.clock;
    f.stageHooks.install(chases);
    f.stageHooks.install(trouble);
    f.random.fallback = 0.6; // a chase of 15 s
    f.projects.projectCrowdArrives(f.id, {f.fan.pet.id, f.other.pet.id}, f.hater.pet.id);
    // Polls in steps of 0.1 s for up to 40 s, so the test goes on within 0.1 s of the chase being
    // set up. That is why the start may lie slightly in the past but not in the future.
    for (int i = 0; i < 400 && chases.runs.empty(); ++i) f.clock.advance(0.1);
    ASSERT_EQ(chases.runs.size(), 1u);
    const ChaseRun& run = chases.runs[0];
    EXPECT_NEAR(run.length, 15, 1e-9);
    EXPECT_LE(run.start.since(f.clock.now()), 0);
    EXPECT_TRUE(run.determined);
    // The followers are the admirers in the order they were given to projectCrowdArrives. The cast
    // of the trouble below puts the hater and the builder in front of the same list.
    EXPECT_EQ(run.followers, (std::vector{f.fan.pet.id, f.other.pet.id}));
    EXPECT_EQ(f.builder.chaseToken, run.token);
    EXPECT_EQ(trouble.attached, std::vector{run});
    ASSERT_EQ(trouble.begun.size(), 1u);
    EXPECT_EQ(trouble.begun[0].first, (brain::Trouble{brain::TroubleKind::wreck, f.hater.pet.id, f.builder.pet.id, "rocket"}));
    EXPECT_EQ(trouble.begun[0].second, (std::vector{f.hater.pet.id, f.builder.pet.id, f.fan.pet.id, f.other.pet.id}));
    EXPECT_EQ(std::ranges::count(f.app.spoken, "project.flee"), 1);

    // Nobody ends the chase: 14 s past its deadline the watchdog lets the vandal go.
    const core::Date watchdog = run.deadline().adding(14);
    // Stops 0.05 s short of the watchdog, when the callback must still be held, and the next 0.1 s
    // ends 0.05 s past it. The two checks pin the moment from both sides.
    f.clock.advance(watchdog.since(f.clock.now()) - 0.05);
    EXPECT_TRUE(f.builder.chaseEnd);
    EXPECT_EQ(std::ranges::count(f.app.spoken, "project.lost"), 0);
    f.clock.advance(0.1);
    EXPECT_FALSE(f.builder.chaseEnd);
    EXPECT_FALSE(f.builder.chaseToken);
    // Measured from the watchdog's own time and not from the clock, which already stands 0.05 s
    // later. The trouble's end, 3 s after the watchdog, is compared exactly in the same way.
    EXPECT_EQ(f.hater.mode, ActorMode(mode::Sitting{watchdog.adding(2.5)}));
    f.clock.advance(4);
    EXPECT_EQ(std::ranges::count(f.app.spoken, "project.lost"), 1);
    ASSERT_FALSE(trouble.ended.empty());
    EXPECT_EQ(trouble.ended.back(), watchdog.adding(3));
    EXPECT_TRUE(f.projectDefences.empty());
}

TEST(WreckChases, AChaseEndedByTheMachineryIsNotEndedAgainByTheWatchdog) {
    HeldChases chases;
    FinishedProject f;
    f.stageHooks.install(chases);
    f.random.fallback = 0;
    f.projects.projectCrowdArrives(f.id, {f.fan.pet.id}, f.hater.pet.id);
    for (int i = 0; i < 400 && chases.runs.empty(); ++i) f.clock.advance(0.1);
    ASSERT_EQ(chases.runs.size(), 1u);
    // The project stays busy till 16 s past the chase's deadline.
    ASSERT_EQ(f.projects.runs().size(), 1u);
    // This is 2 s beyond the watchdog's 14 s, so the project is still there when the watchdog ends
    // a chase.
    EXPECT_EQ(f.only().busyUntil, chases.runs[0].deadline().adding(16));
    // As the chase machinery ends it: the token and the callback are taken first.
    f.builder.chaseToken.reset();
    auto end = std::move(f.builder.chaseEnd);
    // A callback that has been moved from need not be empty, so it is cleared explicitly. It must
    // be gone before `end` runs, as the watchdog goes by what the builder still holds.
    f.builder.chaseEnd = nullptr;
    // False means that the vandal got away. The counts below are exact, because a second ending by
    // the watchdog would speak the closing lines twice.
    end(false);
    f.clock.advance(40);
    EXPECT_EQ(std::ranges::count(f.app.spoken, "project.lost"), 1);
    EXPECT_EQ(std::ranges::count(f.app.spoken, "project.after"), 1);
}

TEST(WreckChases, WithNobodyToChaseTheTroubleEndsFourSecondsAfterTheWreck) {
    NotedTrouble trouble;
    FinishedProject f;
    trouble.clock = &f.clock;
    f.stageHooks.install(trouble);
    // A hidden builder cannot give chase and there are no admirers to follow, so the trouble
    // begins with the hater as its whole cast.
    f.builder.hidden = true;
    f.projects.projectCrowdArrives(f.id, {}, f.hater.pet.id);
    for (int i = 0; i < 400 && trouble.begun.empty(); ++i) f.clock.advance(0.1);
    ASSERT_EQ(trouble.begun.size(), 1u);
    EXPECT_EQ(trouble.begun[0].second, std::vector{f.hater.pet.id});
    // The poll notices the wreck up to 0.1 s late, which the 0.11 allows for. If the wreck came
    // 0.07 s before this reading, the trouble ends 3.93 s after it.
    const core::Date wrecked = f.clock.now();
    f.clock.advance(3.9);
    EXPECT_TRUE(trouble.ended.empty());
    f.clock.advance(0.2);
    ASSERT_EQ(trouble.ended.size(), 1u);
    EXPECT_NEAR(trouble.ended[0].since(wrecked), 4, 0.11);
}

TEST(WreckChases, TheVandalGetsAwayAndTheFanComfortsTheBuilder) {
    FinishedProject f;
    // No chase hook is installed here, and the wreck still has to go through all its lines, from
    // the builder's first cry to the fan's comfort.
    f.projects.projectCrowdArrives(f.id, {f.fan.pet.id}, f.hater.pet.id);
    f.clock.advance(40);
    for (const char* line : {"project.flee", "project.lost", "project.after", "project.comfort"})
        EXPECT_NE(std::ranges::find(f.app.spoken, line), f.app.spoken.end()) << line;
    EXPECT_TRUE(f.defended.empty());
}

TEST(WreckChases, ACaughtVandalScufflesAndTheDefenceIsReported) {
    HeldChases chases; // outlives the stage
    FinishedProject f;
    f.stageHooks.install(chases);
    f.projects.projectCrowdArrives(f.id, {f.fan.pet.id}, f.hater.pet.id);
    f.clock.advance(40);
    ASSERT_EQ(chases.started.size(), 1u);
    EXPECT_EQ(chases.started[0], std::pair(f.builder.pet.id, f.hater.pet.id)); // the builder leads
    // Guards the call below, since the test ends the chase itself and calling an empty callback
    // would throw.
    ASSERT_TRUE(f.builder.chaseEnd);
    f.builder.chaseToken.reset();
    // True means that the vandal was caught. It is put into the scripted scuffle within this very
    // call, while the defence is reported only as the clock moves on.
    f.builder.chaseEnd(true);
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(f.hater.mode)); // in the scuffle
    f.clock.advance(3);
    ASSERT_EQ(f.projectDefences.size(), 1u);
    EXPECT_EQ(f.projectDefences[0].vandal, f.hater.pet.id);
    // The defenders are the followers of the chase. The builder led it and is not listed among
    // them.
    EXPECT_EQ(f.projectDefences[0].defenders, std::vector{f.fan.pet.id});
    EXPECT_EQ(f.projectDefences[0].kind, "rocket");
    EXPECT_NE(std::ranges::find(f.app.sounds, audio::SoundEffect::boop), f.app.sounds.end());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
