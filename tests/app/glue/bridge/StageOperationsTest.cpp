#include "app/fixtures/BridgeFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

TEST(StageOperations, SettingsReachTheStageAndThePlayer) {
    BridgeFixture f(1);
    f.setSettings([](AppSettings& s) {
        s.petSize = stage::PetSize::large;
        s.speechLevel = stage::SpeechLevel::low;
        s.showHints = false;
        s.soundsOn = false;
        s.volume = 0.8;
    });
    EXPECT_EQ(f.controller->settings().petSize, stage::PetSize::large);
    EXPECT_EQ(f.controller->settings().speechLevel, stage::SpeechLevel::low);
    EXPECT_FALSE(f.controller->settings().showHints);
    EXPECT_EQ(f.sounds.enabled, false);
    EXPECT_FLOAT_EQ(f.sounds.volume.value_or(0), 0.8f);
    EXPECT_EQ(f.sounds.stops, 1) << "switching sounds off silences what plays";
    f.bridge->stopSounds();
    EXPECT_EQ(f.sounds.stops, 2);
}

TEST(StageOperations, ScreensAndHomesAreTheDesktopsOwn) {
    BridgeFixture f(1);
    f.desktop.screenList = {stage::test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080), "DP-1"),
                            stage::test::FakeDesktop::screen(2, QRectF(1920, 0, 1280, 1024), "HDMI-1")};
    f.controller->rebuildDisplays();
    const auto screens = f.bridge->screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].uuid, "DP-1");
    EXPECT_EQ(screens[0].name, "DP-1") << "X11 names a monitor by its output";
    EXPECT_EQ(screens[1].frame, QRectF(1920, 0, 1280, 1024));

    f.setSettings([&](AppSettings& s) {
        s.homeDisplay = "HDMI-1";
        s.petHomeDisplays[f.id(0).text()] = "DP-1";
    });
    EXPECT_EQ(f.controller->settings().homeDisplay, "HDMI-1");
    EXPECT_EQ(f.controller->settings().petHomes.at(f.id(0)), "DP-1");
    EXPECT_EQ(f.bridge->displayUUID(f.id(0)), f.controller->displayUUID(f.id(0)));
}

TEST(StageOperations, PuttingAwayAndHidingAreTheStages) {
    BridgeFixture f(2);
    EXPECT_FALSE(f.bridge->isPutAway());
    f.bridge->putAway();
    EXPECT_TRUE(f.bridge->isPutAway());
    EXPECT_TRUE(f.controller->isPutAway());
    EXPECT_FALSE(f.bridge->nap(f.id(0), 60)) << "the stage's world is not plugged into these hooks";

    f.advance(10);
    EXPECT_TRUE(f.bridge->stageHidden()) << "the pets went into their houses";
    f.bridge->bringBack();
    f.advance(10);
    EXPECT_FALSE(f.bridge->isPutAway());
    EXPECT_FALSE(f.bridge->stageHidden());

    f.bridge->setHidden(true, stage::HideReason::call);
    EXPECT_TRUE(f.controller->isHidden(stage::HideReason::call));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
