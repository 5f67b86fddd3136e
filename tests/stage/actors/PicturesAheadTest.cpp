#include "stage/actors/PicturesAhead.hpp"

#include "scene/pets/ArtworkPetArtist.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/fixtures/FakeDesktop.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using core::Mood;
using core::Pose;
using test::FakeDesktop;

// A started stage of `pets` pets, each of a fur of its own, drawn with the shipped art's frames
// from a cache of `limits` whose drawing notes every picture it drew.
struct AheadStage {
    FakeDesktop desktop;
    test::ManualStageClock clock;
    scene::ArtworkPetArtist artist;
    std::vector<scene::PetPicture> drawn;
    scene::TextureCache cache;
    StageHooks hooks;
    StageController stage{StageDesktop{desktop, desktop, desktop, clock}, StageArt{cache, artist}, hooks, 7};
    PicturesAhead ahead{stage, StageArt{cache, artist}};

    explicit AheadStage(int pets = 1, scene::TextureLimits limits = {})
        : cache(
              [this](const scene::PetPicture& picture, double, double) -> std::optional<QImage> {
                  drawn.push_back(picture);
                  QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
                  image.fill(Qt::red);
                  return image;
              },
              limits) {
        desktop.screenList = {FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))};
        stage.start();
        std::vector<StagePet> zida;
        for (int n = 1; n <= pets; ++n)
            zida.push_back(pet(n));
        stage.setZida(zida);
    }
    ~AheadStage() { hooks.clear(); }

    static StagePet pet(int n) {
        StagePet pet = test::samplePet(n);
        pet.look.fur = "#10" + std::to_string(1000 + n);
        return pet;
    }
    PetActor& actor(int n) { return *stage.actor(pet(n).id); }
    // What a frame reads: the picture of every pet shown.
    void showFrame() {
        for (const auto& [id, actor] : stage.actors())
            if (!actor->hidden) actor->sprite->texture();
    }
    std::size_t drawAll() { return ahead.drawSome(1000); }
    bool holds(int n, Pose pose, int frame, bool facingLeft) {
        const scene::PetSprite& sprite = *actor(n).sprite;
        return cache.contains(sprite.pictureOf(pose, frame, facingLeft), sprite.pointSize(),
                              sprite.backingScale());
    }
};

TEST(PicturesAhead, AWalksFramesInBothFacingsAndTheSitItEndsInAreHeldBeforeTheyShow) {
    AheadStage s;
    scene::PetSprite& sprite = *s.actor(1).sprite;
    sprite.setPose(Pose::walk, Mood::happy);
    s.showFrame();
    const std::size_t madeByFrames = s.cache.misses();
    EXPECT_GT(s.drawAll(), 0u);
    const int walk = s.artist.frameCount(Pose::walk);
    for (const bool left : {false, true}) {
        for (int frame = 0; frame < walk; ++frame)
            EXPECT_TRUE(s.holds(1, Pose::walk, frame, left))
                << "walk frame " << frame << (left ? " left" : " right");
    }
    EXPECT_TRUE(s.holds(1, Pose::sit, 0, sprite.facingLeft())) << "the sit a walk ends in";

    // The walk goes on, turns round and back, and sits down: no frame draws a picture of its own.
    const bool left = sprite.facingLeft();
    for (const bool facing : {!left, left}) {
        sprite.setFacingLeft(facing);
        for (int frame = 1; frame <= walk; ++frame) {
            sprite.showFrame(frame);
            s.showFrame();
        }
    }
    sprite.setPose(Pose::sit, Mood::happy);
    s.showFrame();
    EXPECT_EQ(s.cache.misses(), madeByFrames);

    // A scene's pose: its own frames in both facings, and nothing after it.
    sprite.setPose(Pose::clap, Mood::happy);
    s.showFrame();
    EXPECT_EQ(s.drawAll(), 2u * std::size_t(s.artist.frameCount(Pose::clap)) - 1);
}

TEST(PicturesAhead, DrawsALittleAtATimeAndAgainOnlyForAChange) {
    AheadStage s;
    scene::PetSprite& sprite = *s.actor(1).sprite;
    sprite.setPose(Pose::walk, Mood::neutral);
    s.showFrame();
    std::size_t calls = 0;
    while (s.ahead.drawSome(1) == 1)
        ++calls;
    EXPECT_EQ(s.cache.drawnAhead(), calls) << "one picture a call";
    EXPECT_GT(calls, 1u);

    // Frames turning and the pet turning round are covered already.
    sprite.showFrame(3);
    sprite.setFacingLeft(true);
    s.showFrame();
    EXPECT_EQ(s.drawAll(), 0u);
    EXPECT_EQ(s.drawAll(), 0u);

    // A new look is a new set of pictures.
    render::PetLook dressed = sprite.look();
    dressed.fur = "#203040";
    sprite.setLook(dressed);
    s.showFrame();
    EXPECT_EQ(s.drawAll(), calls) << "all but the one the frame drew";
}

// Ten walking pets and a cache that binds by its count or by its bytes: what is drawn ahead
// stays within the bound and pushes out none of the pictures the pets show now.
TEST(PicturesAhead, NeverPushesOutWhatThePetsShowNow) {
    const std::size_t picture = 4 * 4 * 4;
    const struct {
        const char* binds;
        scene::TextureLimits limits;
    } cases[] = {
        {"count", {.count = 30, .bytes = 1000 * picture}},
        {"bytes", {.count = 1000, .bytes = 30 * picture}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.binds);
        AheadStage s(10, c.limits);
        for (int n = 1; n <= 10; ++n)
            s.actor(n).sprite->setPose(Pose::walk, Mood::neutral);
        s.showFrame();
        EXPECT_GT(s.drawAll(), 0u);
        EXPECT_LE(s.cache.count(), c.limits.count);
        EXPECT_LE(s.cache.bytes(), c.limits.bytes);
        for (int n = 1; n <= 10; ++n) {
            const bool left = s.actor(n).sprite->facingLeft();
            EXPECT_TRUE(s.holds(n, Pose::walk, 0, left)) << "pet " << n << " shows it";
            EXPECT_TRUE(s.holds(n, Pose::walk, 1, left)) << "pet " << n << " shows it next";
        }
    }
}

TEST(PicturesAhead, NothingIsDrawnForAPetThatLeftOrHides) {
    const struct {
        const char* what;
        std::function<void(AheadStage&)> happen;
        std::size_t petsDrawn; // whose pictures are drawn ahead after it
    } cases[] = {
        {"the second pet left", [](AheadStage& s) { s.stage.setZida({AheadStage::pet(1)}); }, 1},
        {"the second pet hides", [](AheadStage& s) { s.actor(2).hidden = true; }, 1},
        {"the stage hides", [](AheadStage& s) { s.stage.setHidden(true, HideReason::hotkey); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AheadStage s(2);
        for (int n = 1; n <= 2; ++n)
            s.actor(n).sprite->setPose(Pose::walk, Mood::neutral);
        s.showFrame();
        s.ahead.drawSome(1); // each pet's pictures worked out, the first pet's begun
        c.happen(s);
        s.drawn.clear();
        s.drawAll();
        std::vector<std::string> furs;
        for (const scene::PetPicture& p : s.drawn)
            if (std::ranges::find(furs, p.look.fur) == furs.end()) furs.push_back(p.look.fur);
        EXPECT_EQ(furs.size(), c.petsDrawn);
        for (const std::string& fur : furs)
            EXPECT_EQ(fur, AheadStage::pet(1).look.fur);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
