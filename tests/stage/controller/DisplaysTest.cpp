/*
 * Checks how the stage follows the desktop's screens: when it rebuilds its displays, how fast it
 * draws, where its coordinates start and on which display a pet belongs. Each test fills a fake
 * desktop with screens, starts the stage and then changes a setting or a screen. Desktop y counts
 * down and stage y counts up from the primary display's bottom left corner, so most expected
 * positions are worked out from that corner. Delayed work runs when the fake clock is advanced.
 */
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/StageFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::FakeDesktop;
using test::StageFixture;

TEST(StageDisplays, ScreenChangesCloseTogetherGiveOneRebuild) {
    StageFixture f;
    f.start();
    // Starting builds the displays once, so the counts that follow begin at 1.
    ASSERT_EQ(f.rebuilds(), 1);
    // Changes at 0, 0.2 and 0.4 s, after which the clock stands at 0.6. Had each change put the
    // rebuild off, it would not be due until 1.0.
    for (int i = 0; i < 3; ++i) {
        f.stage.screensChanged();
        f.clock.advance(0.2);
    }
    // 0.6 s after the first change, and only then.
    EXPECT_EQ(f.rebuilds(), 2);
    f.clock.advance(5);
    EXPECT_EQ(f.rebuilds(), 2);

    // A rebuild due while the screens sleep is dropped; waking schedules a new one.
    f.stage.screensChanged();
    // Sleep comes before the 0.6 s are up, and letting a whole second pass brings no rebuild.
    f.stage.screensSlept(true);
    f.clock.advance(1);
    EXPECT_EQ(f.rebuilds(), 2);
    f.stage.screensSlept(false);
    // Waking waits the same 0.6 s as a change does: nothing at 0.59 s, the rebuild by 0.61.
    f.clock.advance(0.59);
    EXPECT_EQ(f.rebuilds(), 2);
    f.clock.advance(0.02);
    EXPECT_EQ(f.rebuilds(), 3);
}

TEST(StageDisplays, SmoothMotionFollowsTheFastestMonitorUpTo120) {
    // The second monitor's refresh rate, and the frames a second smooth motion runs at.
    const struct {
        double refresh;
        int fps;
    } cases[] = {{100, 100}, {120, 120}, {144, 120}, {240, 120}, {50, 60}};
    // A rate between 60 and 120 is used as it is; 144 and 240 are cut to 120, and 50 is raised to
    // 60.
    for (const auto& c : cases) {
        StageFixture f({FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080)),
                        FakeDesktop::screen(2, QRectF(1920, 0, 1920, 1080))});
        // The main screen is the slow one, so the expected rate can only come from the second.
        f.desktop.screenList[0].refreshRate = 30;
        f.desktop.screenList[1].refreshRate = c.refresh;
        f.start();
        EXPECT_EQ(f.stage.movingFPS(), 30);
        test::change(f.stage, &StageSettings::motionQuality, MotionQuality::smooth);
        EXPECT_EQ(f.stage.movingFPS(), c.fps) << c.refresh;
        test::change(f.stage, &StageSettings::onlyMainDisplay, true);
        // Only the 30 Hz screen is left, and the lower bound of 60 applies.
        EXPECT_EQ(f.stage.movingFPS(), 60) << c.refresh;
        f.stage.lowPower = true;
        // Low power wins over the smooth setting.
        EXPECT_EQ(f.stage.movingFPS(), 15);
    }
}

TEST(StageDisplays, SettingsActOnRealChanges) {
    StageFixture f;
    f.start();
    f.stage.setZida({test::samplePet(1)});
    test::change(f.stage, &StageSettings::petSize, PetSize::medium);
    EXPECT_EQ(f.actor(1).sprite->pointSize(), 64);
    test::change(f.stage, &StageSettings::petSize, PetSize::large);
    EXPECT_EQ(f.actor(1).sprite->pointSize(), 80);
    const int rebuilds = f.rebuilds();
    // The setting is off already, so writing the same value again must not rebuild anything.
    test::change(f.stage, &StageSettings::onlyMainDisplay, false);
    EXPECT_EQ(f.rebuilds(), rebuilds);
    // Turning the island off lets go once; turning it on waits for the next refresh.
    test::change(f.stage, &StageSettings::useNotch, false);
    // The second write changes nothing and must not release again, which is why the count stays at
    // 1.
    test::change(f.stage, &StageSettings::useNotch, false);
    test::change(f.stage, &StageSettings::useNotch, true);
    EXPECT_EQ(f.hooks.notchReleases, 1);
}

TEST(StageDisplays, NothingHappensBeforeStartOrTwice) {
    StageFixture f;
    // Before the start a screen change schedules nothing, so even a second later there is no
    // rebuild.
    f.stage.screensChanged();
    f.clock.advance(1);
    EXPECT_EQ(f.rebuilds(), 0);
    f.start();
    f.start();
    EXPECT_EQ(f.rebuilds(), 1);
    // A second start must not make a second timer, which would do the work twice over.
    EXPECT_EQ(f.clock.timersMade(), 1);
}

// The primary monitor is listed first but sits right of and below a taller secondary one.
TEST(StageDisplays, StageSpaceStartsAtThePrimaryDisplaysBottomLeft) {
    StageFixture f({FakeDesktop::screen(1, QRectF(1440, 300, 1920, 1080)),
                    FakeDesktop::screen(2, QRectF(0, 0, 1440, 1440))});
    f.desktop.panelList = {Panel{QRectF(1440, 1340, 1920, 40)}};
    f.desktop.screenList[0].visibleFrame = QRectF(1440, 300, 1920, 1040);
    f.desktop.windowList = {WindowInfo{.id = 812, .frame = QRectF(1540, 500, 400, 300)}};
    f.start();
    const auto& displays = f.stage.displays();
    ASSERT_EQ(displays.size(), 2u);
    EXPECT_EQ(displays[0].frame, QRectF(0, 0, 1920, 1080));
    // The primary's bottom left corner is desktop (1440, 1380). The other display starts 1440 to
    // the left of it, and its bottom at 1440 is 60 lower, hence y -60.
    EXPECT_EQ(displays[1].frame, QRectF(-1440, -60, 1440, 1440));
    // The bottom panel of the primary stands on the stage's y 0.
    EXPECT_EQ(displays[0].dock, QRectF(0, 0, 1920, 40));
    const auto ledge = std::ranges::find(f.stage.surfaces(), "win-812-0", &Surface::id);
    ASSERT_NE(ledge, f.stage.surfaces().end());
    // The window's top edge is at desktop y 500, and 1380 - 500 = 880; its left edge is 1540 -
    // 1440 = 100.
    EXPECT_EQ(ledge->y, 880);
    EXPECT_EQ(ledge->minX, 100);
    f.desktop.pointer = QPointF(1440, 1380);
    EXPECT_EQ(f.stage.pointer(), QPointF(0, 0));
}

TEST(StageDisplays, OnlyTheMainDisplayMovesPetsOffTheOthers) {
    StageFixture f({FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080)),
                    FakeDesktop::screen(2, QRectF(1920, 0, 1920, 1080))});
    f.start();
    f.stage.setZida({test::samplePet(1)});
    f.stand(1, "floor-2", 2500);
    ASSERT_EQ(f.actor(1).display, 2u);
    test::change(f.stage, &StageSettings::onlyMainDisplay, true);
    EXPECT_EQ(f.events.back(), "displays: 1");
    // The pet's display is gone, so it is put in the middle of the main display's floor, 1920 / 2
    // = 960.
    EXPECT_EQ(f.actor(1).position, QPointF(960, 0));
    EXPECT_EQ(f.actor(1).display, 1u);
    EXPECT_FALSE(f.stage.scene(2));
}

// On a display, a pet is drawn in its scene; beside every display, in the nearest one's.
TEST(StageDisplays, APetIsDrawnOnTheDisplayUnderItOrElseTheNearest) {
    StageFixture f({FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080)),
                    FakeDesktop::screen(2, QRectF(1920, 0, 1920, 1080))});
    f.start();
    f.stage.setZida({test::samplePet(1)});
    PetActor& pet = f.actor(1);
    const struct {
        double x;
        DisplayID display;
        double localX;
    } cases[] = {{500, 1, 500}, {2500, 2, 580}, {4000, 2, 2080}, {-100, 1, -100}};
    for (const auto& c : cases) {
        pet.position = {c.x, 0};
        f.stage.attach(pet);
        EXPECT_EQ(pet.display, c.display) << c.x;
        EXPECT_EQ(pet.sprite->parent(), &f.stage.scene(c.display)->zida()) << c.x;
        EXPECT_EQ(pet.sprite->position().x(), c.localX) << c.x;
    }
}

TEST(StageDisplays, WhichDisplayAndWhichSidesAreOpen) {
    StageFixture f({FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080), "A"),
                    FakeDesktop::screen(2, QRectF(1920, 0, 1920, 1080), "B")});
    f.start();
    // A point on no display gets the nearest one instead of none.
    EXPECT_EQ(f.stage.display({-150, 500})->id, 1u);
    EXPECT_EQ(f.stage.display({4200, 3000})->id, 2u);
    const auto& right = f.stage.displays()[1];
    // The second argument asks about the left side. The other display adjoins there, so no pet can
    // come in from that edge, while the right side is open.
    EXPECT_TRUE(f.stage.entryIsBlocked(right, true));
    EXPECT_FALSE(f.stage.entryIsBlocked(right, false));

    const auto pet = test::samplePet(1).id;
    test::change(f.stage, &StageSettings::homeDisplay, "B");
    EXPECT_EQ(f.stage.homeDisplayInfo(pet)->id, 2u);
    // A pet's own entry goes before the general home display: "*" gives it no fixed home, although
    // "B" is still set.
    test::change(f.stage, &StageSettings::petHomes, {{pet, "*"}});
    EXPECT_FALSE(f.stage.homeDisplayInfo(pet));
    // A name that matches no connected display gives no home either; it does not fall back to "B".
    test::change(f.stage, &StageSettings::petHomes, {{pet, "unplugged"}});
    EXPECT_FALSE(f.stage.homeDisplayInfo(pet));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
