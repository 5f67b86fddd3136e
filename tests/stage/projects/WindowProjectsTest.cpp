/*
 * Checks the life of the projects that pets build on a surface: start or refusal, four timed
 * steps, the finish, hovering, fading and packing away. The tests place pets by surface id and x,
 * then start a project with the length of one step in seconds. Time is moved by hand through the
 * fixture's clock, so state is read just before and just after a deadline. Results come from the
 * runs themselves and from the fixture's records of finished projects, run counts, spoken lines
 * and sounds. Distances are often in pet sizes of 64 points.
 */
#include "stage/projects/ProjectsFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

TEST(WindowProjects, AThirdProjectIsRefusedWhileTwoStand) {
    ProjectsFixture f;
    PetActor& duck = f.place(1, "floor-1", 300);
    PetActor& penguin = f.place(2, "floor-1", 900);
    PetActor& turtle = f.place(3, "floor-1", 1500);
    ASSERT_TRUE(f.projects.startProject(duck, "tower", 5.5));
    ASSERT_TRUE(f.projects.startProject(penguin, "robot", 5.5));
    EXPECT_TRUE(f.projects.projectRefusal().empty());

    // The third pet would be free to build; the two standing projects alone block it. The refusal
    // text that was empty after two good starts now says why, opening with the count of builds.
    EXPECT_FALSE(f.projects.startProject(turtle, "snowman", 5.5));
    EXPECT_EQ(f.projects.runs().size(), 2u);
    EXPECT_TRUE(f.projects.projectRefusal().starts_with("builds 2, hidden [], surprise false, surface floor-1 1904 pt of [floor-1], zone"))
        << f.projects.projectRefusal();
    // The refused pet is left sitting until 3 seconds from now, and the counts gain no entry for
    // it: 1 and 2 come from the two successful starts.
    EXPECT_EQ(turtle.mode, ActorMode(mode::Sitting{f.clock.now().adding(3)}));
    EXPECT_EQ(f.counts, (std::vector<int>{1, 2}));

    // Once one goes, the turtle may build.
    f.projects.packAwayProject(f.projects.runs().begin()->first, false);
    // It does not matter which of the two runs was packed away, since one free place is enough.
    EXPECT_TRUE(f.projects.startProject(turtle, "snowman", 5.5));
}

TEST(WindowProjects, NeedsASurfaceWiderThanThreePointTwoPets) {
    // With pets of 64 points, 3.2 gives a window 204.8 points wide, which is refused and reported
    // as 204 pt; 3.25 gives 208 and starts. The limit itself is therefore still too narrow.
    for (const auto& [width, starts] : {std::pair{3.2, false}, std::pair{3.25, true}}) {
        ProjectsFixture f;
        f.addWindow(5, QRectF(400, 480, width * f.s(), 300));
        PetActor& duck = f.place(1, "win-5-0", 400 + f.s());
        EXPECT_EQ(f.projects.startProject(duck, "tower", 5.5), starts) << width;
        if (!starts) {
            EXPECT_NE(f.projects.projectRefusal().find("surface win-5-0 204 pt"), std::string::npos)
                << f.projects.projectRefusal();
        }
    }
}

TEST(WindowProjects, BuildsBesideThePetInsideTheSurface) {
    struct Case {
        double petX;
        const char* kind;
        double expectedX; // in pet sizes from the floor's left end
    };
    // Near the left end it builds to the right; near the right end to the left, kept inside.
    for (const Case& c : {Case{2.0, "tower", 2.95}, Case{29.0, "tower", 28.05}, Case{29.7, "dominoes", 28.3},
                          Case{0.1, "dominoes", 1.5}}) {
        // A tower stands 0.95 pet sizes from its builder and dominoes 1.4. So 2.0 gives 2.95 on
        // the right, 29.0 gives 28.05 on the left, and 29.7 gives 28.3. A fresh fixture for each
        // case keeps earlier projects out of the way.
        ProjectsFixture f;
        const double left = f.surface("floor-1").minX;
        ASSERT_EQ(f.surface("floor-1").width(), 1904); // 29.75 pet sizes
        PetActor& duck = f.place(1, "floor-1", left + c.petX * f.s());
        ASSERT_TRUE(f.projects.startProject(duck, c.kind, 5.5));
        EXPECT_NEAR(f.only().x - left, c.expectedX * f.s(), 1e-6) << c.petX << " " << c.kind;
    }
}

TEST(WindowProjects, GrowsInFourTimedStepsAndReportsItFinished) {
    ProjectsFixture f;
    PetActor& duck = f.place(1, "floor-1", 600);
    ASSERT_TRUE(f.projects.startProject(duck, "blockHouse", 5.5));
    EXPECT_EQ(f.app.spoken.back(), "project.start");
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(duck.mode));
    const core::Uuid id = f.only().id;

    // The first step is due at 5.5 s, so 5.4 s is just short of it and 5.6 s just past. Until that
    // step the project can't be found under the pointer, even at its own x.
    f.clock.advance(5.4);
    EXPECT_EQ(f.only().step, 0);
    EXPECT_FALSE(f.projects.project(QPointF(f.only().x, 10)));
    f.clock.advance(0.2);
    EXPECT_EQ(f.only().step, 1);
    EXPECT_EQ(f.only().node->children().size(), 2u);
    EXPECT_EQ(f.projects.project(QPointF(f.only().x, 10)), id);

    // This brings the clock to 22.1 s, just past the fourth step at 4 * 5.5 = 22 s. Finishing also
    // frees the builder from its scripted mode and has it sit.
    f.clock.advance(3 * 5.5);
    EXPECT_EQ(f.only().step, 4);
    EXPECT_TRUE(f.only().finished);
    ASSERT_EQ(f.finished.size(), 1u);
    EXPECT_EQ(f.finished[0].builder, duck.pet.id);
    EXPECT_EQ(f.finished[0].kind, "blockHouse");
    EXPECT_EQ(f.app.spoken.back(), "project.done");
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(duck.mode));

    // It fades 170 seconds after its last step.
    f.clock.advance(169.8);
    // The clock stands at 22.1 + 169.8 = 191.9 s, short of 22 + 170 = 192 s; the next 0.3 s
    // crosses it.
    EXPECT_EQ(f.projects.runs().size(), 1u);
    f.clock.advance(0.3);
    EXPECT_TRUE(f.projects.runs().empty());
}

TEST(WindowProjects, APickedUpBuilderIsLeftAloneButTheProjectFinishes) {
    ProjectsFixture f;
    PetActor& duck = f.place(1, "floor-1", 600);
    ASSERT_TRUE(f.projects.startProject(duck, "tower", 2.2));
    // The steps run on their own timers and don't need the builder. At the end its mode must not
    // be overwritten, or a pet in the user's hand would be sat down, and it doesn't speak the
    // closing line.
    duck.mode = mode::Dragged{};
    f.clock.advance(4 * 2.2 + 0.1);
    EXPECT_EQ(f.finished.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<mode::Dragged>(duck.mode));
    EXPECT_EQ(std::ranges::count(f.app.spoken, "project.done"), 0);
}

TEST(WindowProjects, ABusyProjectOutstaysItsTime) {
    ProjectsFixture f;
    PetActor& duck = f.place(1, "floor-1", 600);
    ASSERT_TRUE(f.projects.startProject(duck, "tower", 1));
    f.clock.advance(4);
    // The four steps end at 4 s, so the normal end is 174 s, while busyUntil is 4 + 190 = 194 s.
    // The project still stands at 194.9 s and is gone at 195.1 s, so it goes about a second after
    // busyUntil.
    const_cast<ProjectRun&>(f.only()).busyUntil = f.clock.now().adding(170 + 20);
    f.clock.advance(170.1);
    EXPECT_EQ(f.projects.runs().size(), 1u);
    f.clock.advance(20.8);
    EXPECT_EQ(f.projects.runs().size(), 1u);
    f.clock.advance(0.2);
    EXPECT_TRUE(f.projects.runs().empty());
}

TEST(WindowProjects, AProjectOnAWindowGoesWhenTheWindowCloses) {
    ProjectsFixture f;
    f.addWindow(5, QRectF(400, 480, 600, 300));
    PetActor& duck = f.place(1, "win-5-0", 500);
    ASSERT_TRUE(f.projects.startProject(duck, "snowman", 2));
    EXPECT_EQ(f.only().surfaceID, "win-5-0");
    f.clock.advance(8.1);
    // The node is kept here because the run that holds it is about to go. The check that it has a
    // parent gives the last line its meaning: the node was in the scene and then left it.
    const auto node = f.only().node;
    ASSERT_NE(node->parent(), nullptr);

    f.desktop.windowList.clear();
    f.stage.pollSurfaces();
    // The run ends as soon as the poll finds the window gone, but its drawing fades by scene
    // actions, which need their own advance.
    EXPECT_TRUE(f.projects.runs().empty());
    EXPECT_EQ(f.counts.back(), 0);
    f.stage.scene(1)->advanceActions(1);
    EXPECT_EQ(node->parent(), nullptr); // faded out and gone
}

TEST(WindowProjects, PackingAwayByTheUserSaddensOnlyTheFirstBuilder) {
    ProjectsFixture f;
    PetActor& duck = f.place(1, "floor-1", 300);
    PetActor& penguin = f.place(2, "floor-1", 1200);
    ASSERT_TRUE(f.projects.startProject(duck, "tower", 1));
    ASSERT_TRUE(f.projects.startProject(penguin, "fort", 1));
    f.clock.advance(20); // both builders sit again
    const auto menu = f.projects.projectMenu(f.projects.runs().begin()->first);
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[1].title, "Pack away everything they built");

    // Two projects give a result of 2 and two poof sounds but a single spoken line. A second call
    // finds nothing to clear and returns 0.
    EXPECT_EQ(f.projects.clearAll(), 2);
    EXPECT_TRUE(f.projects.runs().empty());
    EXPECT_EQ(std::ranges::count(f.app.spoken, "project.packed"), 1);
    EXPECT_EQ(std::ranges::count(f.app.sounds, audio::SoundEffect::poof), 2);
    EXPECT_EQ(f.projects.clearAll(), 0);
}

TEST(WindowProjects, HoverSwellsAndIsOffWhileTheStageHides) {
    ProjectsFixture f;
    PetActor& duck = f.place(1, "floor-1", 600);
    ASSERT_TRUE(f.projects.startProject(duck, "tower", 1));
    f.clock.advance(4.5);
    const QPointF over(f.only().x, 20);
    EXPECT_EQ(f.projects.hoverProjects(over), duck.display);
    EXPECT_TRUE(f.only().hovered);
    EXPECT_DOUBLE_EQ(f.only().node->alpha(), 0.85);
    f.stage.setHidden(true, HideReason::call);
    // While the stage hides, hovering finds nothing and the old hover mark must be down too, or
    // the project would stay highlighted. Plain lookup by point still works.
    EXPECT_EQ(f.projects.hoverProjects(over), std::nullopt);
    EXPECT_FALSE(f.only().hovered);
    EXPECT_TRUE(f.projects.project(over).has_value());
}

TEST(WindowProjects, BuildingNowNeedsAFreeRestingPet) {
    ProjectsFixture f;
    PetActor& duck = f.place(1, "floor-1", 600);
    // The obstacles are tried one at a time: first walking, then holding something while idle.
    // Each is enough to refuse, and with both gone the same pet builds.
    duck.mode = mode::Walking{900, 80};
    EXPECT_FALSE(f.projects.startBuildNow());
    duck.mode = mode::Idle{};
    duck.isHolding = true;
    EXPECT_FALSE(f.projects.startBuildNow());
    duck.isHolding = false;
    EXPECT_TRUE(f.projects.startBuildNow());
    EXPECT_EQ(f.projects.runs().size(), 1u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
