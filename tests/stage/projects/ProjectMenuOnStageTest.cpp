/*
 * Opens the menu card of a project with a right click and follows how the card closes, through the
 * real pointer handling and menu code. ProjectMenus sets up two finished projects and turns
 * positions on the stage into pointer positions on the desktop, so a test points first and then
 * presses. What happened is read from the card, the remaining projects and the logged menu events.
 */
#include "stage/fixtures/MenuCardReads.hpp"
#include "stage/fixtures/PointerFixture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/menus/MenuCards.hpp"
#include "stage/projects/ProjectsFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// A tower and a fort on the floor, with the real pointer and menu cards.
struct ProjectMenus : test::ProjectsFixture {
    test::FakeClickThrough panels;
    // Takes `panels` by reference, so `panels` has to be declared before it.
    StagePointing pointing{stage, stageHooks, clock, panels};
    MenuCards menus{parts()};
    core::Uuid tower;

    ProjectMenus() {
        stageHooks.install(pointing);
        stageHooks.install(menus);
        PetActor& duck = place(1, "floor-1", 300);
        PetActor& penguin = place(2, "floor-1", 1200);
        EXPECT_TRUE(projects.startProject(duck, "tower", 1));
        EXPECT_TRUE(projects.startProject(penguin, "fort", 1));
        clock.advance(20); // both builders sit again
        // The runs are keyed by id, so their order says nothing about which was started first, and
        // the tower is found by its kind.
        for (const auto& [id, run] : projects.runs())
            if (run.kind == "tower") tower = id;
    }
    // Only valid while the tower stands, as the optional is dereferenced without a check.
    QRectF frame() const { return *projects.projectFrame(tower); }
    void pointAt(QPointF at) { desktop.pointer = stage.space().toDesktop(at); }
    void rightClick() {
        pointAt(frame().center());
        pointing.rightMouseDown(1);
    }
    void tick(double seconds = 1.0 / 30) { test::pointerTick(clock, pointing, seconds); }
    std::vector<std::string> menuEvents() const { return test::menuEvents(events); }
    QRectF card() const { return test::cardFrame(menus); }
};

TEST(ProjectMenuOnStage, ARightClickOpensTheCardClearOfTheProjectAndARowPacksItAway) {
    ProjectMenus f;
    f.rightClick();
    ASSERT_NE(f.menus.menuItem(), nullptr);
    EXPECT_EQ(f.menuEvents(), std::vector<std::string>{"pet menu opened"});
    EXPECT_FALSE(f.card().intersects(f.frame())) << "the card keeps clear of the project";
    const auto& rows = f.menus.model()->rowFrames();
    ASSERT_TRUE(rows.contains("project.pack"));
    EXPECT_TRUE(rows.contains("project.packAll")) << "two projects stand";

    const QRectF row = rows.at("project.pack");
    const QRectF card = f.card();
    // Row frames are measured down from the card's top, while the card lies on a stage whose y
    // points up, where `bottom()` is its upper edge. A row centred 30 points down is therefore at
    // `card.bottom() - 30`.
    f.pointAt({card.left() + row.center().x(), card.bottom() - row.center().y()});
    f.pointing.mouseDown(1, 1);
    EXPECT_EQ(f.menus.menuItem(), nullptr);
    // The card closes within the click itself, and the packing is checked after the clock has
    // moved on a little.
    f.clock.advance(0.01);
    EXPECT_FALSE(f.projects.runs().contains(f.tower)) << "the tower is packed away";
    EXPECT_EQ(f.projects.runs().size(), 1u) << "the fort stays";
    EXPECT_EQ(std::ranges::count(f.app.spoken, "project.packed"), 1) << "packed by the user";
}

TEST(ProjectMenuOnStage, ASecondRightClickOrTheProjectGoingClosesTheCard) {
    {
        ProjectMenus f;
        f.rightClick();
        // The pointer is still on the tower, so the second click counts as a toggle and opens no
        // new card.
        f.rightClick();
        EXPECT_EQ(f.menus.menuItem(), nullptr);
        EXPECT_EQ(f.menuEvents().back(), "pet menu closed: secondClick");
    }
    {
        ProjectMenus f;
        f.rightClick();
        ASSERT_NE(f.menus.menuItem(), nullptr);
        f.projects.packAwayProject(f.tower, false);
        // The card notices that its project has gone on the next pointer tick, and gives the same
        // reason as for a pet that left.
        f.tick();
        EXPECT_EQ(f.menus.menuItem(), nullptr);
        EXPECT_EQ(f.menuEvents().back(), "pet menu closed: petLeft");
    }
    {
        ProjectMenus f; // a right click on nothing closes the card and opens none
        f.rightClick();
        f.pointAt({900, 700});
        f.pointing.rightMouseDown(1);
        EXPECT_EQ(f.menus.menuItem(), nullptr);
        EXPECT_EQ(f.menuEvents().back(), "pet menu closed: clickedElsewhere");
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
