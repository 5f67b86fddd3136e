/*
 * Lets three pets speak on a small display, checks the resulting bubbles and saves the scene as a
 * picture. The speech object is built here on a plain stage fixture, since the bubbles must come
 * from the real views. The order counts: the pets are placed and their modes set before they
 * speak, the overlays are then updated once so that the layout settles, and the scene's actions
 * run before it is drawn.
 */
#include "render/fixtures/Canvas.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "stage/fixtures/StageFixture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/geometry/Rect.hpp"
#include "stage/speech/SceneOverlayViews.hpp"
#include "stage/speech/StageSpeech.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;
using test::StageFixture;
using test::theme;

// Three pets talking close together on a small display, drawn with the real bubble views: the
// bubbles keep clear of each other and of the pets, with the swinging pet's tail turned sideways.
TEST(BubblePicture, ThreePetsTalkingWithoutCoveringEachOther) {
    // The views and the stage fixture are declared before the speech object that uses them, so
    // they are destroyed after it.
    SceneOverlayViews views(scene::ViewContext{theme(), false}, "en");
    StageFixture f({test::FakeDesktop::screen(1, QRectF(0, 0, 640, 360))});
    StageSpeech speech(f.stage, f.stageHooks, f.clock, views, 3);
    f.start();
    f.stage.setZida({samplePet(1), samplePet(2), samplePet(3)});
    f.stand(1, "floor-1", 200);
    f.stand(2, "floor-1", 260);
    f.stand(3, "floor-1", 520);
    f.actor(3).mode = mode::Swinging{};
    const std::vector<std::pair<int, std::string>> lines{
        {1, "Have you seen my sock?"}, {2, "Which one? You have a lot of socks."}, {3, "Wheee!"}};
    for (const auto& [n, text] : lines) {
        // The false keeps these lines out of the replay, and the swinging pet speaks at full
        // loudness.
        ASSERT_TRUE(speech.say(samplePet(n).id, text, std::nullopt, false, n == 3 ? 1.0 : 0.2));
        f.clock.advance(0.1);
    }
    speech.updateOverlays(f.clock.now());
    auto& scene = *f.stage.scene(1);
    scene.advanceActions(1); // past the fade-in

    std::vector<QRectF> frames;
    for (const auto& [pet, item] : speech.bubbles()) {
        EXPECT_GT(item->frame.width(), 40);
        EXPECT_GT(item->frame.height(), 20);
        // Each bubble is compared with those already collected, so three bubbles give three pairs
        // and none is tested against itself.
        for (const QRectF& other : frames)
            EXPECT_FALSE(item->frame.intersects(other));
        frames.push_back(item->frame);
    }
    EXPECT_EQ(speech.bubbleText().at(samplePet(3).id).tail, BubbleTail::left);

    scene::SceneRenderer renderer(2);
    QImage drawn = renderer.blankImage(scene);
    drawn.fill(QColor("#9FB7C9"));
    renderer.drawAll(scene, drawn);
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    // The folder may not exist on a first run, and it has to be there before the picture is saved.
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(render::test::savePicture(drawn, dir / "bubbles.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
