/*
 * Checks that the model, the bridge and the stage hooks all act on the one stage controller and
 * sound player. Settings changed in the model are read back from f.controller and f.sounds, and
 * actions taken through the hooks are compared with the controller's own state. The last test
 * sends a pet home and calls it back, stepping clock and scene by hand to catch it halfway.
 */
#include "app/fixtures/BridgeFixture.hpp"
#include "app/shell/SpokenAnswers.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/hooks/StageControls.hpp"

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
    // The volume is optional in the fake, so a player that was never told one reads as 0 and fails
    // here.
    EXPECT_FLOAT_EQ(f.sounds.volume.value_or(0), 0.8f);
    EXPECT_EQ(f.sounds.stops, 1) << "switching sounds off silences what plays";
    // The service the model holds leads to the same player, so its count goes from 1 to 2.
    f.model->services().sounds->stop();
    EXPECT_EQ(f.sounds.stops, 2);
}

TEST(StageOperations, ScreensAndHomesAreTheDesktopsOwn) {
    BridgeFixture f(1);
    f.desktop.screenList = {stage::test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080), "DP-1"),
                            stage::test::FakeDesktop::screen(2, QRectF(1920, 0, 1280, 1024), "HDMI-1")};
    // The controller takes up the changed screen list here; screens() and the homes below are read
    // after that.
    f.controller->rebuildDisplays();
    const auto screens = f.bridge->screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].uuid, "DP-1");
    EXPECT_EQ(screens[0].name, "DP-1") << "X11 names a monitor by its output";
    EXPECT_EQ(screens[1].frame, QRectF(1920, 0, 1280, 1024));

    f.setSettings([&](AppSettings& s) {
        s.homeDisplay = "HDMI-1";
        // The settings key pets by the text of their id, the stage by the id itself, so the value
        // has to be converted on the way.
        s.petHomeDisplays[f.id(0).text()] = "DP-1";
    });
    EXPECT_EQ(f.controller->settings().homeDisplay, "HDMI-1");
    EXPECT_EQ(f.controller->settings().petHomes.at(f.id(0)), "DP-1");
    EXPECT_EQ(f.model->services().stageHooks->controls().displayUUID(f.id(0)), f.controller->displayUUID(f.id(0)));
}

TEST(StageOperations, PuttingAwayAndHidingAreTheStages) {
    BridgeFixture f(2);
    auto& controls = f.model->services().stageHooks->controls();
    EXPECT_FALSE(controls.isPutAway());
    // Being put away holds at once, but being hidden comes later, when the pets have reached their
    // houses. Hence the clock moves before isHidden() is checked, and again after they are brought
    // back.
    controls.putAway();
    EXPECT_TRUE(controls.isPutAway());
    EXPECT_TRUE(f.controller->isPutAway());
    EXPECT_FALSE(f.model->services().stageHooks->motion().nap(f.id(0), 60))
        << "the stage's world is not plugged into these hooks";

    f.advance(10);
    EXPECT_TRUE(controls.isHidden()) << "the pets went into their houses";
    f.bridge->bringBack();
    f.advance(10);
    EXPECT_FALSE(controls.isPutAway());
    EXPECT_FALSE(controls.isHidden());

    controls.setHidden(true, stage::HideReason::call);
    EXPECT_TRUE(f.controller->isHidden(stage::HideReason::call));
}

// Sent home with its goodbye, then asked back: during the goodbye it is still out; asked back while
// it walks home, it turns round where it is. Never two of it on the stage.
TEST(StageOperations, APetAskedBackOnItsWayHomeTurnsRound) {
    BridgeFixture f(1);
    const core::Uuid pet = f.id(0);
    const std::string name = f.household().zida[0].name;
    const stage::Surface* floor = f.controller->surfaceByID("floor-1");
    ASSERT_TRUE(floor);
    f.model->services().cast->refreshStageZida();
    ASSERT_TRUE(f.controller->actor(pet));
    // Good only while the pet is on stage: once it leaves, actor(pet) is null, so nothing below
    // the send-off uses this reference.
    stage::PetActor& standing = *f.controller->actor(pet);
    standing.position = {500, floor->y};
    standing.surfaceID = floor->id;
    // Sitting for an hour keeps the pet at x = 500 until it is sent home, so any later change of
    // place comes from the walk.
    standing.mode = stage::mode::Sitting{f.stageClock.now().adding(3600)};
    f.controller->attach(standing);
    // Kept apart from the actor, because the sprite is still walking after the actor has gone.
    const auto leaving = standing.sprite;
    SpokenAnswers answers(*f.model, f.model->services(), {"en_US", *core::Calendar::inTimeZone("UTC")});
    // The answer comes through a callback that writes to the local said, so settle() runs before
    // said is returned.
    const auto askBack = [&] {
        std::string said;
        answers.askBringBack(pet, [&](std::string answer) { said = std::move(answer); });
        f.settle();
        return said;
    };

    // The last argument asks for the goodbye. The pet stays out for announcedSendHomeDelay, and
    // asking it back in that time changes nothing.
    f.model->services().cast->sendHomeForAWhile(pet, 3600, true);
    EXPECT_EQ(askBack(), name + " is already out.");
    f.advance(StageCast::announcedSendHomeDelay);
    f.settle();
    EXPECT_FALSE(f.controller->actor(pet)) << "on its way home";
    const auto scene = f.controller->scene(1);
    // Steps the scene by hand so that the pet is partway home, somewhere left of 500.
    scene->update(0);
    scene->update(1);
    const double walkedTo = leaving->position().x();
    EXPECT_LT(walkedTo, 500);

    EXPECT_EQ(askBack(), name + " comes out.");
    // The old sprite has left the scene and one child remains, so the pet is not there twice. The
    // new actor stands at the x where the old sprite was and faces right, away from home.
    EXPECT_FALSE(leaving->parent());
    EXPECT_EQ(scene->zida().children().size(), 1u);
    const stage::PetActor* back = f.controller->actor(pet);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->position.x(), walkedTo);
    EXPECT_FALSE(back->facingLeft);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
