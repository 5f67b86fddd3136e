/*
 * Checks a stage's layers and frame callback, then renders a full stage and looks at the pixels
 * where the pets stand. For the picture, a TextureCache draws through PetCanvas, the sprites made
 * with it join the zida layer, and the effects go into the layer above. The scene's clock is then
 * stepped part of the way before the result is saved over a backdrop.
 */
#include "scene/effects/Effects.hpp"
#include "scene/fixtures/Gui.hpp"
#include "scene/fixtures/StagePicture.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/textures/PetCanvas.hpp"
#include "render/rig/Fur.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;
using core::Pose;

TEST(StageScene, HasTheThreeLayersAndCallsOnFrameFirst) {
    auto scene = StageScene::make({300, 200});
    ASSERT_EQ(scene->children().size(), 3u);
    // Compared by address: the accessors must hand out the very nodes in the tree, or what is
    // added through them would not be drawn with the stage.
    EXPECT_EQ(scene->children()[0].get(), &scene->zida());
    EXPECT_EQ(scene->children()[1].get(), &scene->effects());
    EXPECT_EQ(scene->children()[2].get(), &scene->overlay());
    EXPECT_EQ(scene->effects().zPosition(), 100);
    EXPECT_GT(scene->overlay().zPosition(), scene->effects().zPosition());
    scene->update(1); // without onFrame nothing happens
    std::vector<double> frames;
    scene->setOnFrame([&](double t) { frames.push_back(t); });
    // The list must hold 1.5 alone: the callback gets the scene's time, not the half second since
    // the last update, and runs once per update.
    scene->update(1.5);
    EXPECT_EQ(frames, std::vector<double>{1.5});
}

// A stage as a user sees it: six pets on a meadow, with hearts, sparkles, a label, confetti and a
// dust cloud around them, part-way through their effects.
TEST(StageScene, PictureOfSixPetsWithEffectsOnABackdrop) {
    test::ensureGuiApplication();
    const QSizeF size(720, 360);
    // Declared before the cache, whose lambda refers to it, so that it outlives the cache.
    ArtworkPetArtist artist;
    TextureCache cache([&](const PetPicture& p, double s, double k) { return PetCanvas::image(artist, p, s, k); });
    auto scene = StageScene::make(size);
    struct Pet {
        Kind kind;
        Pose pose;
        Mood mood;
        bool left;
    };
    const Pet pets[] = {{Kind::cat, Pose::walk, Mood::happy, false}, {Kind::dog, Pose::sit, Mood::love, false},
                        {Kind::frog, Pose::sit, Mood::neutral, true},  {Kind::panda, Pose::sit, Mood::sus, false},
                        {Kind::fox, Pose::sleep, Mood::neutral, false}, {Kind::cat, Pose::clap, Mood::happy, true}};
    std::vector<std::shared_ptr<PetSprite>> sprites;
    for (std::size_t i = 0; i < std::size(pets); ++i) {
        render::PetLook look;
        look.kind = pets[i].kind;
        look.fur = std::string(render::Fur::defaults(pets[i].kind));
        auto sprite = PetSprite::make(core::Uuid::random(), look, 80, cache, artist);
        sprite->setBackingScale(1);
        sprite->setPose(pets[i].pose, pets[i].mood);
        sprite->setFacingLeft(pets[i].left);
        // Places run from 70 to 70 + 115 * 5 = 645, which leaves room for 80 point pets inside the
        // width of 720.
        sprite->setPosition({70 + 115.0 * i, 40});
        scene->zida().addChild(sprite);
        sprites.push_back(sprite);
    }
    // A fixed seed gives the confetti the same random numbers on each run.
    core::PCG32 random = core::PCG32::seeded(22, 3);
    // Starts the clock before the effects are added, so that they begin at time 0.
    scene->update(0);
    Effects::hearts(sprites[1]->position(), scene->effects(), 80, false);
    Effects::sparkle(sprites[3]->position(), scene->effects(), 80, false, 0);
    Effects::label("+5", sprites[0]->position(), scene->effects(), 80, "#2F9E44", false);
    Effects::confetti({360, 100}, scene->effects(), 600, false, random);
    // Unlike the effects above, the cloud is returned instead of added to a layer, so the test
    // places it and adds it itself.
    auto dust = Effects::dustCloud({sprites[4]->position().x(), 40}, 50, false);
    dust->setPosition({600, 200});
    scene->effects().addChild(dust);
    Effects::joyTears(sprites[5]->position(), scene->effects(), 80, false);
    // Twelve steps of 1/30 s end at 0.4 s. Only the first pet, which walks, has its frames moved
    // on by hand.
    for (int step = 1; step <= 12; ++step) {
        scene->update(step / 30.0);
        sprites[0]->advanceFrame();
    }

    const QImage overlay = test::saveOverBackdrop(*scene, Backdrop::meadow, "stage_six_pets.png");

    // Every pet is drawn at its place, in front of the backdrop.
    for (const auto& sprite : sprites) {
        // The image counts y downwards: 360 - 40 - 20 = 300 is 20 points above the pet's position
        // at height 40, where its body should be.
        const QPoint body(static_cast<int>(sprite->position().x()), static_cast<int>(size.height() - 40 - 20));
        EXPECT_EQ(overlay.pixelColor(body).alpha(), 255) << core::enumId(sprite->look().kind);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
