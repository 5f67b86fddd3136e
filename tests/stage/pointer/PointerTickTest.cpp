#include "stage/fixtures/PointerFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::FakeDesktop;
using test::PointerFixture;
using test::samplePet;

// Two monitors side by side; pet 1 sits at x 500 on the first, pet 2 at x 2400 on the second.
struct TwoDisplays : PointerFixture {
    TwoDisplays()
        : PointerFixture({FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080)),
                          FakeDesktop::screen(2, QRectF(1920, 0, 1280, 1024))}) {
        stage.setZida({samplePet(1), samplePet(2)});
        stand(1, "floor-1", 500);
        stand(2, "floor-2", 2400);
    }
    // A point on the pet's body.
    QPointF onPet(int n) { return actor(n).position + QPointF(0, 20); }
    void tickAt(QPointF p) {
        pointAt(p);
        pointing.pointerTick();
    }
};

TEST(PointerTick, OnlyThePanelUnderAPetTakesClicks) {
    TwoDisplays f;
    f.tickAt(f.onPet(1));
    EXPECT_EQ(f.panels.takes, (std::map<DisplayID, bool>{{1, true}}));
    f.tickAt(f.onPet(2));
    EXPECT_EQ(f.panels.takes, (std::map<DisplayID, bool>{{1, false}, {2, true}}));
    f.tickAt({1000, 600});
    EXPECT_EQ(f.panels.takes, (std::map<DisplayID, bool>{{1, false}, {2, false}}));
    // Written only on change.
    const auto writes = f.panels.changes.size();
    f.tickAt({1010, 600});
    EXPECT_EQ(f.panels.changes.size(), writes);
}

TEST(PointerTick, TheHitRectangleReachesFourPointsBeyondTheBody) {
    TwoDisplays f;
    // Medium pets: 0.8 × 64 wide, so 25.6 + 4 points either side of the feet.
    const QPointF feet = f.actor(1).position;
    for (const auto& [dx, hit] :
         std::vector<std::pair<double, bool>>{{29.5, true}, {29.7, false}, {-29.5, true}}) {
        f.tickAt(feet + QPointF(dx, 20));
        EXPECT_EQ(f.pointing.acceptingDisplay() == DisplayID(1), hit) << dx;
    }
}

TEST(PointerTick, AFadingPetLetsClicksThroughButCanStillBePressed) {
    TwoDisplays f;
    f.actor(1).sprite->setAlpha(0.5);
    f.tickAt(f.onPet(1));
    EXPECT_FALSE(f.pointing.acceptingDisplay());
    EXPECT_EQ(f.pointing.actor(f.onPet(1)), &f.actor(1));
}

TEST(PointerTick, APanelKeepsItsStateWhileAPetIsCarried) {
    TwoDisplays f;
    f.tickAt(f.onPet(1));
    f.press(f.onPet(1));
    f.dragTo(f.onPet(2), 0.05);
    f.pointing.pointerTick();
    EXPECT_EQ(f.panels.takes, (std::map<DisplayID, bool>{{1, true}}));
    f.release(0.05);
    f.pointing.pointerTick();
    EXPECT_EQ(f.panels.takes, (std::map<DisplayID, bool>{{1, false}, {2, true}})) << "the pet came along";
}

// While the pets move the pointer ticks fast; under a still pointer the overlay that takes clicks
// follows a pet walking in and out within the resting rate, and at once after a move or a drop.
TEST(PointerTick, AStillPointerFollowsAPetWalkingUnderItWithinTheRestingRate) {
    TwoDisplays f;
    f.hooks.world = 1.0 / 60;
    const QPointF still = f.onPet(1) + QPointF(200, 0);
    f.tickAt(still);
    EXPECT_FALSE(f.pointing.acceptingDisplay());
    const auto walkTo = [&](double x) {
        f.actor(1).position.setX(x);
        f.stage.attach(f.actor(1));
    };
    walkTo(still.x());
    for (int tick = 0; tick < 7; ++tick) {
        f.clock.advance(1.0 / 30);
        f.pointing.pointerTick();
    }
    EXPECT_EQ(f.pointing.acceptingDisplay(), DisplayID(1)) << "the pet walked in";
    walkTo(still.x() + 300);
    for (int tick = 0; tick < 7; ++tick) {
        f.clock.advance(1.0 / 30);
        f.pointing.pointerTick();
    }
    EXPECT_FALSE(f.pointing.acceptingDisplay()) << "the pet walked away";
    walkTo(still.x());
    f.tickAt(still + QPointF(1, 0));
    EXPECT_EQ(f.pointing.acceptingDisplay(), DisplayID(1)) << "a move looks at once";
}

TEST(PointerTick, AMoveTheDesktopReportsTicksAtOnceWhileThePointerTimerRests) {
    TwoDisplays f;
    f.tickAt({1000, 600});
    f.clock.advance(2.5);
    f.pointing.pointerTick();
    ASSERT_DOUBLE_EQ(f.clock.lastTimerInterval(), 0.2);

    // Onto the pet: its panel takes the click before the resting timer would have looked.
    f.pointAt(f.onPet(1));
    f.pointing.pointerMoved();
    EXPECT_EQ(f.pointing.acceptingDisplay(), DisplayID(1));
    EXPECT_DOUBLE_EQ(f.clock.lastTimerInterval(), 1.0 / 30);
    EXPECT_EQ(f.pointing.lastMouseMove(), f.clock.now());

    // At the fast rate the timer's next tick follows the pointer.
    f.pointAt({1000, 600});
    f.pointing.pointerMoved();
    EXPECT_EQ(f.pointing.acceptingDisplay(), DisplayID(1));
    f.clock.advance(1.0 / 30);
    EXPECT_FALSE(f.pointing.acceptingDisplay());
}

TEST(PointerTick, AHiddenStageIgnoresPets) {
    TwoDisplays f;
    f.stage.setHidden(true, HideReason::hotkey);
    f.tickAt(f.onPet(1));
    EXPECT_FALSE(f.pointing.acceptingDisplay());
}

TEST(PointerTick, TheTopmostOfTwoOverlappingPetsIsPressed) {
    TwoDisplays f;
    f.stand(2, "floor-1", 510);
    f.actor(1).sprite->setZPosition(5);
    f.actor(2).sprite->setZPosition(3);
    EXPECT_EQ(f.pointing.actor(f.onPet(1)), &f.actor(1));
    f.actor(2).sprite->setZPosition(7);
    EXPECT_EQ(f.pointing.actor(f.onPet(1)), &f.actor(2));
    EXPECT_EQ(f.pointing.actor({1000, 600}), nullptr);
}

TEST(PointerTick, ThePointerTimerSlowsDownAtRestUnlessTheWorldRunsFast) {
    struct Case {
        std::optional<double> world;
        bool toldOfMotion;
        double interval; // at rest; 0: no timer, the world's ticks read the pointer
    };
    for (const Case& c : {Case{std::nullopt, false, 0.2}, Case{0.5, false, 0.2}, Case{1.0 / 30, false, 1.0 / 30},
                          Case{std::nullopt, true, 0}, Case{0.5, true, 0}, Case{1.0 / 30, true, 1.0 / 30}}) {
        TwoDisplays f;
        f.desktop.tellsOfMotion = c.toldOfMotion;
        f.hooks.world = c.world;
        f.tickAt({100, 100}); // the first tick always counts as a move
        EXPECT_EQ(f.pointing.lastMouse(), QPointF(100, 100));
        EXPECT_DOUBLE_EQ(f.clock.lastTimerInterval(), 1.0 / 30);
        f.clock.advance(2.0);
        f.pointing.pointerTick();
        EXPECT_DOUBLE_EQ(f.clock.lastTimerInterval(), 1.0 / 30) << "rested exactly 2 s";
        f.clock.advance(0.5);
        const int made = f.clock.timersMade();
        f.pointing.pointerTick();
        EXPECT_EQ(f.stage.pointerOnWorldTicks(), c.interval == 0);
        if (c.interval == 0) {
            EXPECT_EQ(f.clock.timersMade(), made) << "no timer of its own at rest";
            EXPECT_FALSE(f.stage.pointerFast());
        } else {
            EXPECT_DOUBLE_EQ(f.clock.lastTimerInterval(), c.interval);
        }
        f.tickAt({101, 100});
        EXPECT_FALSE(f.stage.pointerOnWorldTicks());
        EXPECT_DOUBLE_EQ(f.clock.lastTimerInterval(), 1.0 / 30);
        EXPECT_EQ(f.pointing.lastMouseMove(), f.clock.now());
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
