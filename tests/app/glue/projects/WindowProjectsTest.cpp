/*
 * Checks what follows when a pet finishes a project on the stage: a household pet dropping in to
 * see it, or a debug crowd if one was requested, and how a pet's window receives a visitor. The
 * Projects fixture puts real DropIns and WindowProjects on top of GlueFixture, sharing its doors,
 * cast, hooks and stage clock, so results are read from the cast's dropIns. Time passes only
 * through stageClock.advance, and the uniform draws are fixed at 0, which keeps every run the
 * same.
 */
#include "app/fixtures/FakeStageFeatureSurroundings.hpp"
#include "app/fixtures/GlueFixture.hpp"
#include "app/glue/projects/WindowProjects.hpp"
#include "stage/hooks/StageProjects.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// The builder (pet 0) alone out, pet 1 at home.
struct Projects : GlueFixture {
    core::PCG32 rng = core::PCG32::seeded(1, 0);
    FakeStageFeatureSurroundings around;
    // Members are built in the order they are declared, after the GlueFixture base. The
    // surroundings have to come before dropIns, and rng and dropIns before projects, because each
    // is handed to the one that follows.
    DropIns dropIns{model->doors(), around, *controller, stageHooks,
                    stageClock, *cast, UniformDraw([] { return 0.0; })};
    WindowProjects projects{model->doors(),
                            model->services().groupLife,
                            controller->reports,
                            stageHooks, stageClock, *cast, dropIns, rng, UniformDraw([] { return 0.0; })};
    Projects() : GlueFixture(2) {
        // A pet that is already out has no need to be fetched, so pet 1 is put at home to be the
        // one who can come.
        change([](episodes::HouseholdEngine& engine) { engine.brain.household.zida[1].status = brain::petstatus::Home{}; });
    }
};

TEST(WindowProjects, ALoneBuilderFetchesAPetFromHomeUnlessBusyOrOff) {
    Projects f;
    f.projects.stageProjectFinished(core::Uuid::random(), f.id(0), "snowman");
    EXPECT_TRUE(f.cast->dropIns.contains(f.id(1)));
    EXPECT_FALSE(f.cast->dropIns.at(f.id(1)).trouble);

    Projects busy;
    // A call in progress is what makes the desktop busy; the drop-in rate stays as it was, so this
    // case and the next each test one reason alone.
    busy.hub->now.call = true;
    busy.projects.stageProjectFinished(core::Uuid::random(), busy.id(0), "snowman");
    EXPECT_TRUE(busy.cast->dropIns.empty());

    Projects off;
    off.setSettings([](AppSettings& s) { s.dropIns = AppSettings::DropInRate::off; });
    off.projects.stageProjectFinished(core::Uuid::random(), off.id(0), "snowman");
    EXPECT_TRUE(off.cast->dropIns.empty());
}

// The stage's projects, noting the debug crowds asked of them.
struct DebugCrowds final : stage::StageProjects {
    std::vector<std::pair<int, bool>> asked;
    // Only notes the request, so the tests can tell when it came and with what numbers.
    void debugCrowd(int admirers, bool hater) override { asked.emplace_back(admirers, hater); }
};

TEST(WindowProjects, ARequestedDebugCrowdComesToTheNextFinishedProjectOnly) {
    DebugCrowds crowds;
    Projects f;
    f.stageHooks.install(crowds);
    f.projects.requestDebugCrowd(3, true);
    f.projects.stageProjectFinished(core::Uuid::random(), f.id(0), "snowman");
    // The request is used up as soon as the project ends, although the crowd itself is asked for
    // later.
    EXPECT_FALSE(f.projects.debugCrowdRequested());
    EXPECT_TRUE(f.cast->dropIns.empty()); // in place of the household's crowd
    // The crowd is due 1.5 seconds after the project: at 1.4 nothing has been asked, and 0.1 more
    // brings it.
    f.stageClock.advance(1.4);
    EXPECT_TRUE(crowds.asked.empty());
    f.stageClock.advance(0.1);
    EXPECT_EQ(crowds.asked, (std::vector{std::pair{3, true}}));

    f.projects.stageProjectFinished(core::Uuid::random(), f.id(0), "snowman");
    // Ten seconds is well past the 1.5 second wait, so a second debug crowd would have been noted
    // by now. The household's own visitor comes instead.
    f.stageClock.advance(10);
    EXPECT_EQ(crowds.asked.size(), 1u);
    EXPECT_TRUE(f.cast->dropIns.contains(f.id(1)));
}

// Known kinds have a phrase of their own, which need not resemble the id ("dominoes" gives "domino
// run"); any other id is passed on unchanged.
TEST(WindowProjects, KindsReachTheBrainByNameAndUnknownOnesByTheirId) {
    Projects f;
    EXPECT_EQ(f.projects.projectName("ferrisWheel"), "Ferris wheel");
    EXPECT_EQ(f.projects.projectName("dominoes"), "domino run");
    EXPECT_EQ(f.projects.projectName("spaceship"), "spaceship");
}

TEST(WindowProjects, WindowWelcomeByGrudgeAndAffinity) {
    struct Case {
        double affinity;
        bool grudge;
        brain::WindowWelcome welcome;
    };
    // Both limits belong to watching: -10 and 25 still watch, -10.5 chases off and 25.5 welcomes.
    // A grudge comes before affinity, so even 50 ends in a chase.
    for (const auto& c : {Case{-10.5, false, brain::WindowWelcome::chaseOff}, Case{-10, false, brain::WindowWelcome::watch},
                          Case{25, false, brain::WindowWelcome::watch}, Case{25.5, false, brain::WindowWelcome::welcome},
                          Case{50, true, brain::WindowWelcome::chaseOff}}) {
        Projects f;
        const auto owner = f.id(0), visitor = f.id(1);
        f.change([&](episodes::HouseholdEngine& engine) {
            auto& h = engine.brain.household;
            // The feeling runs from the owner to the visitor, since it is the owner of the window
            // who decides.
            h.relationships = {brain::Relationship{.from = owner, .to = visitor, .affinity = c.affinity}};
            if (c.grudge) {
                brain::Memory grudge;
                grudge.owner = owner;
                grudge.actors = {visitor};
                grudge.isGrudge = true;
                h.memories = {grudge};
            }
        });
        EXPECT_EQ(f.projects.stageWindowWelcome(owner, visitor), c.welcome) << c.affinity;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
