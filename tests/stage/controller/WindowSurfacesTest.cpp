#include "stage/fixtures/StageFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;
using test::StageFixture;

// A pet sitting on window 812, whose top lies 700 points up the stage.
struct OnAWindow : StageFixture {
    OnAWindow() {
        desktop.windowList = {WindowInfo{.id = 812, .frame = QRectF(400, 380, 800, 500)}};
        start();
        stage.setZida({samplePet(1)});
        stand(1, "win-812-0", 600);
    }
    void moveWindow(double dx) {
        desktop.windowList[0].frame.translate(dx, 0);
        stage.pollSurfaces();
    }
    PetActor& pet() { return actor(1); }
};

TEST(WindowSurfaces, APetRidesAWindowThatMoves) {
    OnAWindow f;
    ASSERT_EQ(f.pet().position, QPointF(600, 700));
    f.moveWindow(30);
    EXPECT_EQ(f.pet().position, QPointF(630, 700));
    EXPECT_EQ(f.pet().surfaceID, "win-812-0");
    f.moveWindow(-100);
    EXPECT_EQ(f.pet().position, QPointF(530, 700));
    EXPECT_TRUE(f.app.spoken.empty());
}

TEST(WindowSurfaces, ALargeJumpDropsThePetSilently) {
    OnAWindow f;
    f.moveWindow(250);
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.pet().mode));
    EXPECT_EQ(f.pet().velocity, QPointF(0, 0));
    EXPECT_FALSE(f.pet().surfaceID);
    EXPECT_EQ(f.pet().pose(), core::Pose::grabbed);
    EXPECT_TRUE(f.app.spoken.empty());
}

TEST(WindowSurfaces, AClosedWindowDropsItsPetWithOneLine) {
    OnAWindow f;
    f.desktop.windowList.clear();
    f.stage.pollSurfaces();
    f.stage.pollSurfaces();
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.pet().mode));
    EXPECT_EQ(f.pet().velocity, QPointF(0, 120));
    ASSERT_EQ(f.app.spoken.size(), 1u);
    EXPECT_EQ(f.app.spoken[0], std::make_pair(samplePet(1).id, std::string("window.gone")));
}

TEST(WindowSurfaces, ACutUnderThePetDropsItButNotItsNeighbour) {
    OnAWindow f;
    f.stage.setZida({samplePet(1), samplePet(2)});
    f.stand(2, "win-812-0", 1100);
    // A front window now covers the middle of 812's top, over pet 1.
    f.desktop.windowList.insert(f.desktop.windowList.begin(),
                                WindowInfo{.id = 900, .frame = QRectF(500, 300, 400, 500)});
    f.stage.pollSurfaces();
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.pet().mode));
    EXPECT_EQ(f.actor(2).surfaceID, "win-812-1");
    EXPECT_EQ(f.actor(2).position, QPointF(1100, 700));
}

// A pet sitting on the floor of a monitor that has no panel yet.
struct OnTheFloor : StageFixture {
    OnTheFloor() {
        start();
        stage.setZida({samplePet(1)});
        stand(1, "floor-1", 900);
    }
    // A 40-point panel along the bottom edge, reserving it.
    void addBottomPanel() {
        desktop.panelList = {Panel{QRectF(0, 1040, 1920, 40)}};
        desktop.screenList[0].visibleFrame = QRectF(0, 0, 1920, 1040);
    }
};

TEST(WindowSurfaces, PanelsLiftAndDropPetsOnTheFloor) {
    OnTheFloor f;
    // A bottom panel appears under the pet: it is lifted onto the bar.
    f.addBottomPanel();
    f.stage.panelsChanged();
    EXPECT_EQ(f.actor(1).position, QPointF(900, 40));
    EXPECT_TRUE(f.actor(1).sprite->hasAction("squash"));
    // It starts hiding itself: the floor drops back and the pet falls.
    f.desktop.panelList[0].autoHide = true;
    f.stage.panelsChanged();
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.actor(1).mode));
}

TEST(WindowSurfaces, APollNoticesAPanelThatCameUnannounced) {
    OnTheFloor f;
    f.addBottomPanel();
    f.clock.advance(3);
    f.stage.pollSurfaces(); // sees new frames: a rebuild follows
    f.clock.advance(1);
    EXPECT_EQ(f.stage.floor(1)->y, 40);
    EXPECT_EQ(f.actor(1).position, QPointF(900, 40));

    // Only the panel changes: the same poll refreshes the bar and keeps the newer surfaces.
    f.desktop.panelList[0].frame = QRectF(0, 1020, 1920, 60);
    f.clock.advance(3);
    f.stage.pollSurfaces();
    EXPECT_EQ(f.stage.floor(1)->y, 60);
    EXPECT_EQ(f.actor(1).position, QPointF(900, 60));
}

// Beyond the floor's end, a pet that stands there steps onto it, and one already walking onto it
// keeps its own walk and what waits for its arrival.
TEST(WindowSurfaces, APetBeyondTheFloorsEndStepsOnUnlessItIsWalkingOnAlready) {
    for (const bool walking : {false, true}) {
        SCOPED_TRACE(walking);
        OnTheFloor f;
        f.stand(1, "floor-1", -200);
        bool arrived = false;
        if (walking) f.stage.walk(f.actor(1), 300, 80, [&] { arrived = true; });
        f.desktop.windowList = {WindowInfo{.id = 812, .frame = QRectF(1400, 380, 300, 300)}};
        f.clock.advance(3);
        f.stage.pollSurfaces();
        const auto* walk = std::get_if<mode::Walking>(&f.actor(1).mode);
        ASSERT_NE(walk, nullptr);
        EXPECT_NEAR(walk->targetX, walking ? 300 : f.stage.floor(1)->minX + 0.4 * f.stage.pointSize(), 1e-9);
        ASSERT_EQ(static_cast<bool>(f.actor(1).arrive), walking);
        if (walking) f.actor(1).arrive();
        EXPECT_EQ(arrived, walking);
    }
}

TEST(WindowSurfaces, MovingPetsAreLeftAlone) {
    OnAWindow f;
    f.pet().mode = mode::Dragged{};
    f.desktop.windowList.clear();
    f.stage.pollSurfaces();
    EXPECT_TRUE(std::holds_alternative<mode::Dragged>(f.pet().mode));
    EXPECT_TRUE(f.app.spoken.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
