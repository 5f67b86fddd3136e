/*
 * Checks what the sampler takes from a live stage into its recorder: pets, nodes of the effects
 * layer, sounds and ledges. The fixture moves the clock and then asks for a sample, because the
 * sampler spaces its frames by time; the tests read the newest frame back. Props refer to pictures
 * by key, so several tests compare keys and picture counts across samples to see what was shared,
 * delayed or drawn anew.
 */
#include "scene/graph/SceneRenderer.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"
#include "stage/fixtures/StageFixture.hpp"
#include "stage/replay/ReplaySampler.hpp"

#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;

// A started stage with two pets on the floor and its replay.
struct SamplerFixture : test::StageFixture {
    ReplaySampler sampler{stage, stageHooks, clock};

    SamplerFixture() {
        start();
        stage.setZida({samplePet(1), samplePet(2)});
        stand(1, "floor-1", 300);
        stand(2, "floor-1", 600);
    }
    // The default step is longer than the shortest gap between frames, so plain calls each give a
    // frame while the stage is visible.
    void sample(double after = 0.1) {
        clock.advance(after);
        sampler.recordReplay(clock.now());
    }
    // Needs at least one recorded frame, as back() on an empty container is undefined.
    const audio::ReplayFrame& last() const { return sampler.recorder.frames().back().value; }
    scene::Node& effects() { return stage.scene(1)->effects(); }
    // Makes a new node on each call, so two squares that share a picture do so by their look and
    // not by being the same node.
    static std::shared_ptr<scene::ShapeNode> square(double side, QColor fill = Qt::red) {
        return scene::ShapeNode::rect({0, 0, side, side}, 0, {.fill = fill});
    }
};

TEST(ReplaySampler, TakesAFrameAtMostEverySixHundredthsOfASecond) {
    SamplerFixture f;
    f.sample();
    // Too soon, and refused. The refusal does not restart the wait: 0.02 s more makes 0.07 s since
    // the frame that was taken, which is enough.
    f.sample(0.05);
    EXPECT_EQ(f.sampler.recorder.frames().size(), 1u);
    f.sample(0.02);
    EXPECT_EQ(f.sampler.recorder.frames().size(), 2u);
    EXPECT_EQ(f.last().zida.size(), 2u);
}

TEST(ReplaySampler, AHiddenStageRecordsSoundsButNoFrames) {
    SamplerFixture f;
    f.stage.setHidden(true, HideReason::fullScreen);
    f.sample();
    f.sampler.recordSound(audio::SoundEffect::pop);
    EXPECT_TRUE(f.sampler.recorder.frames().empty());
    EXPECT_EQ(f.sampler.recorder.sounds().size(), 1u);
}

TEST(ReplaySampler, PetsAsDrawnFaintOnesLeftOut) {
    SamplerFixture f;
    // The two values lie on either side of the limit: 0.02 is left out and 0.03 is kept.
    f.actor(1).sprite->setAlpha(0.02);
    f.actor(2).sprite->setAlpha(0.03);
    f.actor(2).sprite->setXScale(-1);
    f.sample();
    ASSERT_EQ(f.last().zida.size(), 1u);
    const audio::ReplayPet& pet = f.last().zida[0];
    EXPECT_EQ(pet.id, samplePet(2).id);
    EXPECT_DOUBLE_EQ(pet.alpha, 0.03);
    // The mirrored sprite still reports a positive scale, unlike a prop, which keeps its -1.
    EXPECT_EQ(pet.scale, (audio::ReelSize{1, 1}));
    EXPECT_NEAR(pet.position.x, 600, 1e-9);
    // The pet too faint for the frame is still known by name.
    EXPECT_EQ(f.sampler.recorder.names.at(samplePet(1).id), samplePet(1).name);
}

TEST(ReplaySampler, PropsBecomePicturesFourNewOnesASample) {
    SamplerFixture f;
    for (int n = 1; n <= 5; ++n) {
        auto shape = SamplerFixture::square(10 * n);
        shape->setPosition({100.0 * n, 200});
        f.effects().addChild(shape);
    }
    auto mirrored = SamplerFixture::square(10); // the same look as the first: shares its picture
    mirrored->setXScale(-1);
    f.effects().addChild(mirrored);
    f.sample();
    // Squares one to four use up the four new pictures of this sample and the fifth has to wait.
    // The mirrored one needs no new picture, so it gets in: five props, four pictures.
    EXPECT_EQ(f.last().props.size(), 5u);
    EXPECT_EQ(f.sampler.recorder.images().size(), 4u);
    // Mirroring is kept in the prop's scale and not in the pixels, which is why both can use one
    // picture.
    EXPECT_EQ(f.last().props.back().scale, (audio::ReelSize{-1, 1}));
    EXPECT_EQ(f.last().props.back().image, f.last().props.front().image);
    EXPECT_EQ(f.last().props.front().z, scene::StageScene::effectsZ);
    f.sample();
    // The fifth square gets its picture now, which completes the six props.
    EXPECT_EQ(f.last().props.size(), 6u);
    EXPECT_EQ(f.sampler.recorder.images().size(), 5u);
    f.sample(); // all known now: no new pictures
    EXPECT_EQ(f.sampler.recorder.images().size(), 5u);
    const auto& square = f.sampler.recorder.images().at(f.last().props.front().image);
    EXPECT_EQ(square.size(), QSize(20, 20)); // drawn at twice the points
}

// A sprite goes into the replay as its texture's pixels, with the bounds they fill about the node:
// drawn back into those bounds, as the replay draws its pictures, a cut picture and a whole one
// with clear margins each look as the sprite does.
TEST(ReplaySampler, ASpritesPictureIsItsPixelsWithTheBoundsTheyFill) {
    SamplerFixture f;
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // Off centre both ways, so that a wrong offset or a flip would show. The painter is a
    // temporary and ends with this statement, before the canvas is made into textures.
    QPainter(&canvas).fillRect(QRect(9, 14, 12, 7), Qt::blue);
    const auto cut = scene::SpriteNode::make(scene::Texture::cut(canvas), {20, 20});
    const auto whole = scene::SpriteNode::make(canvas, {20, 20});
    cut->setPosition({300, 400});
    whole->setPosition({500, 400});
    f.effects().addChild(cut);
    f.effects().addChild(whole);
    f.sample();
    for (const auto& sprite : {cut, whole}) {
        SCOPED_TRACE(sprite == cut ? "cut" : "whole");
        const auto& images = f.sampler.recorder.images();
        const auto& props = f.last().props;
        // Matching cache keys means the recorder holds the texture's own pixels; a redrawn copy
        // would have another key even if it looked the same.
        const auto prop = std::ranges::find_if(props, [&](const audio::ReplayProp& p) {
            return images.at(p.image).cacheKey() == sprite->texture().pixels().cacheKey();
        });
        ASSERT_NE(prop, props.end());
        // Alone at the middle of a scene of 40 points, two pixels a point: its own pixel size.
        auto alone = scene::Scene::make({40, 40});
        auto shown = scene::SpriteNode::make(sprite->texture(), sprite->size());
        // The bounds are relative to the node, so the sprite's place on the stage does not matter
        // and the middle of a small scene will do.
        shown->setPosition({20, 20});
        alone->addChild(shown);
        scene::SceneRenderer renderer(2);
        QImage live = renderer.blankImage(*alone);
        renderer.drawAll(*alone, live);
        QImage replayed(live.size(), live.format());
        replayed.fill(Qt::transparent);
        const audio::ReelRect& b = prop->bounds;
        // The bounds have y growing upwards from the node and the image has y growing downwards,
        // hence the subtraction. For bounds of -10, -10, 20, 20 the target starts at 2 * (20 - 10)
        // = 20 across and 2 * (20 + 10 - 20) = 20 down, and is 40 by 40 pixels.
        QPainter(&replayed).drawImage(QRectF(2 * (20 + b.x), 2 * (20 - b.y - b.height), 2 * b.width, 2 * b.height),
                                      images.at(prop->image));
        EXPECT_EQ(replayed, live);
    }
}

TEST(ReplaySampler, ChangedDrawingGetsANewPictureAndPrivateNodesStayOut) {
    SamplerFixture f;
    auto shape = SamplerFixture::square(10);
    f.effects().addChild(shape);
    auto secret = scene::Node::make();
    secret->addChild(SamplerFixture::square(12, Qt::blue));
    f.effects().addChild(secret);
    // Marking the parent is enough: the blue square beneath it stays out of the frame as well.
    f.sampler.keepOutOfReplays(secret);
    f.sample();
    ASSERT_EQ(f.last().props.size(), 1u);
    const int first = f.last().props[0].image;
    // The node is the same but its look is not, so the picture must not be found again by node
    // alone.
    shape->setStyle({.fill = QColor(Qt::green)});
    f.sample();
    ASSERT_EQ(f.last().props.size(), 1u);
    EXPECT_NE(f.last().props[0].image, first);
}

TEST(ReplaySampler, LedgesGroundFirstThenWindowsLastFirst) {
    SamplerFixture f;
    std::vector<Surface> surfaces = f.stage.surfaces();
    for (const WindowID window : {7u, 9u}) {
        Surface top;
        top.id = "win-" + std::to_string(window) + "-0";
        top.kind = Surface::Kind::windowTop;
        top.y = 500;
        // Window 7 spans 700 to 1000 and window 9 spans 900 to 1200.
        top.minX = 100.0 * window;
        top.maxX = top.minX + 300;
        top.display = 1;
        top.windowID = window;
        top.windowMinX = top.minX;
        top.windowMaxX = top.maxX;
        top.windowMinY = 200;
        surfaces.push_back(top);
    }
    f.stage.applySurfaces(surfaces, std::nullopt, std::nullopt);
    f.sampler.updateReplayLedges();
    const auto& ledges = f.sampler.recorder.ledges;
    ASSERT_EQ(ledges.size(), 3u);
    EXPECT_EQ(ledges[0].kind, audio::ReplayLedge::Kind::ground);
    // The ground is a line as wide as the screen, with no height.
    EXPECT_EQ(ledges[0].rect, (audio::ReelRect{0, 0, 1920, 0}));
    EXPECT_EQ(ledges[1].window, 9u);
    // Window 7 was added first and comes last. Its rectangle runs from the window's lowest y, 200,
    // up to its top at 500, which gives the height of 300.
    EXPECT_EQ(ledges[2].rect, (audio::ReelRect{700, 200, 300, 300}));

    // At 800 the pet is on window 7 and outside the span of window 9; the next sample is what
    // marks the window as stood on.
    f.stand(1, "win-7-0", 800);
    f.sample();
    EXPECT_TRUE(f.sampler.recorder.stoodOn.contains(7));
    EXPECT_FALSE(f.sampler.recorder.stoodOn.contains(9));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
