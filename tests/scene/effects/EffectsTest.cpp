#include "heap/HeapCounter.hpp"
#include "scene/effects/Effects.hpp"
#include "scene/fixtures/Gui.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

struct Stage {
    std::shared_ptr<Scene> scene = Scene::make({800, 600});
    std::shared_ptr<Node> layer = Node::make();
    Stage() {
        test::ensureGuiApplication();
        scene->addChild(layer);
        scene->advance(0);
    }
    std::size_t count() const { return layer->children().size(); }
};

TEST(Effects, HeartsWithReduceMotionAreOneStillHeartForASecond) {
    Stage s;
    Effects::hearts({100, 100}, *s.layer, 40, true);
    ASSERT_EQ(s.count(), 1u);
    EXPECT_NEAR(s.layer->children()[0]->position().y(), 142, 1e-9);
    s.scene->advance(0.99);
    EXPECT_EQ(s.count(), 1u);
    s.scene->advance(1.0);
    EXPECT_EQ(s.count(), 0u);
}

TEST(Effects, HeartsRiseAndFanOutWithTheMiddleOneLargest) {
    Stage s;
    Effects::hearts({100, 100}, *s.layer, 46, false);
    ASSERT_EQ(s.count(), 3u);
    const auto& kids = s.layer->children();
    EXPECT_GT(kids[1]->xScale(), kids[0]->xScale());
    s.scene->advance(0.7);
    EXPECT_LT(kids[0]->position().x(), 100 - 0.3 * 46 - 5);
    EXPECT_GT(kids[1]->position().y(), 100 + 0.9 * 46);
    s.scene->advance(0.91); // the last starts 0.16 s late: 0.16 + 0.6 + 0.15
    EXPECT_EQ(s.count(), 0u);
}

TEST(Effects, OnlyTheMovingFormsOfTearsAndConfettiExist) {
    Stage s;
    core::PCG32 random = core::PCG32::seeded(7, 1);
    Effects::joyTears({0, 0}, *s.layer, 50, true);
    Effects::confetti({0, 0}, *s.layer, 300, true, random);
    EXPECT_EQ(s.count(), 0u);
    Effects::joyTears({0, 0}, *s.layer, 50, false);
    EXPECT_EQ(s.count(), 4u);
    Effects::confetti({400, 0}, *s.layer, 300, false, random);
    EXPECT_EQ(s.count(), 44u);
    s.scene->advance(2.6); // the slowest piece falls 2.2 s and fades 0.3 s
    EXPECT_EQ(s.count(), 0u);
}

TEST(Effects, ConfettiColoursRepeatEverySixPieces) {
    Stage s;
    core::PCG32 random = core::PCG32::seeded(7, 1);
    Effects::confetti({400, 0}, *s.layer, 300, false, random);
    const auto fill = [&](std::size_t i) {
        return std::static_pointer_cast<ShapeNode>(s.layer->children()[i])->style().fill;
    };
    EXPECT_EQ(fill(0), hexColour("#FF9A62"));
    EXPECT_EQ(fill(6), fill(0));
    EXPECT_EQ(fill(12), fill(0));
    EXPECT_NE(fill(1), fill(0));
    for (const auto& piece : s.layer->children()) {
        EXPECT_GE(piece->position().y(), 120);
        EXPECT_LE(std::abs(piece->position().x() - 400), 150);
    }
}

TEST(Effects, DustCloudStaysOutOfTheTreeWithItsParts) {
    for (const bool reduce : {false, true}) {
        test::ensureGuiApplication();
        const auto cloud = Effects::dustCloud({10, 10}, 60, reduce);
        EXPECT_EQ(cloud->name(), "dust");
        EXPECT_EQ(cloud->parent(), nullptr);
        int labels = 0;
        for (const auto& child : cloud->children()) labels += dynamic_cast<LabelNode*>(child.get()) != nullptr;
        EXPECT_EQ(cloud->children().size() - labels, 6u);
        EXPECT_EQ(labels, reduce ? 1 : 4);
        EXPECT_EQ(cloud->hasActions(), !reduce);
    }
}

TEST(Effects, SparkleStaysWithoutADurationAndGoesAfterOne) {
    Stage s;
    const auto stays = Effects::sparkle({0, 0}, *s.layer, 40, false, 0);
    const auto goes = Effects::sparkle({0, 0}, *s.layer, 40, true, 1.5);
    EXPECT_EQ(goes->children().size(), 8u);
    s.scene->advance(1.7);
    EXPECT_EQ(stays->parent(), s.layer.get());
    EXPECT_EQ(goes->parent(), nullptr);
    EXPECT_NE(stays->rotation(), 0);
    EXPECT_EQ(goes->rotation(), 0);
}

TEST(Effects, LabelWithAnUnreadableColourIsBlack) {
    Stage s;
    Effects::label("+1", {0, 0}, *s.layer, 50, "nonsense", false);
    const auto label = std::static_pointer_cast<LabelNode>(s.layer->children()[0]);
    EXPECT_EQ(label->style().color, QColor(Qt::black));
    EXPECT_EQ(label->position(), QPointF(17.5, 50));
    s.scene->advance(1.36);
    EXPECT_EQ(s.count(), 0u);
}

TEST(Effects, ChangingScreenStaysWhileItsGarmentsFly) {
    Stage s;
    const auto screen = Effects::changingScreen({0, 0}, *s.layer, 100);
    s.scene->advance(0.2);
    QRectF panels;
    for (const auto& child : screen->children())
        if (const auto* shape = dynamic_cast<ShapeNode*>(child.get()); shape && shape->style().fill == hexColour("#FFF6E3"))
            panels |= shape->path().boundingRect();
    EXPECT_NEAR(panels.width(), 126, 1e-9);
    EXPECT_EQ(screen->children().size(), 9u);
    s.scene->advance(2.0);
    EXPECT_EQ(screen->children().size(), 6u);
    EXPECT_EQ(screen->parent(), s.layer.get());
}

TEST(Effects, PuffIsGoneAfterItsFade) {
    Stage s;
    Effects::puff({0, 0}, *s.layer, 50, "#9A97A8");
    EXPECT_EQ(s.count(), 3u);
    s.scene->advance(0.35);
    EXPECT_EQ(s.count(), 0u);
}

// Every landing puffs: once a puff or two have come and gone, the next is made and fades without
// taking anything more from the heap. A puff taken off halfway leaves nothing of its fade to the
// next: that one starts whole and lasts its own fade.
TEST(Effects, APuffAfterTheFirstOnesWentAllocatesNothing) {
    Stage s;
    double time = 0;
    const auto puff = [&] {
        Effects::puff({100, 80}, *s.layer, 50, "#9A97A8");
        EXPECT_EQ(s.count(), 3u);
        for (int frame = 0; frame < 24; ++frame) s.scene->advance(time += 1.0 / 60);
        EXPECT_EQ(s.count(), 0u);
    };
    for (int warm = 0; warm < 2; ++warm) puff();
    const std::size_t before = bench::heapAllocations;
    for (int again = 0; again < 5; ++again) puff();
    EXPECT_EQ(bench::heapAllocations - before, 0u);

    Effects::puff({100, 80}, *s.layer, 50, "#9A97A8");
    s.scene->advance(time += 0.2);
    s.layer->removeAllChildren();
    Effects::puff({300, 80}, *s.layer, 50, "#9A97A8");
    ASSERT_EQ(s.count(), 3u);
    for (const auto& ball : s.layer->children()) {
        EXPECT_EQ(ball->alpha(), 1);
        EXPECT_EQ(ball->xScale(), 1);
    }
    s.scene->advance(time += 0.2);
    EXPECT_EQ(s.count(), 3u) << "the first puff's fade would have ended by now";
    s.scene->advance(time += 0.2);
    EXPECT_EQ(s.count(), 0u);
}

// A pet's first hard landing of the day puffs balls of a size no step has puffed: made ready when
// its path was planned, the puff takes nothing from the heap as it comes and fades.
TEST(Effects, AFirstPuffMadeReadyAheadAllocatesNothingAsItPuffsAndFades) {
    Stage s;
    double time = 0;
    const auto frames = [&] {
        for (int frame = 0; frame < 24; ++frame) s.scene->advance(time += 1.0 / 60);
    };
    // Puffs of another size and colour have run the puff's actions before...
    for (int warm = 0; warm < 2; ++warm) {
        Effects::puff({100, 80}, *s.layer, 50, "#9A97A8");
        frames();
    }
    // ...on another layer: this one has never held a ball.
    auto landing = Node::make();
    s.scene->addChild(landing);
    Effects::preparePuff(*landing, 61, "#C9C3D4");
    const std::size_t before = bench::heapAllocations;
    Effects::puff({200, 80}, *landing, 61, "#C9C3D4");
    EXPECT_EQ(landing->children().size(), 3u);
    frames();
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    EXPECT_TRUE(landing->children().empty());
}

// After a day of puffs of many sizes, every ball kept is of another size: a landing's puff made
// ready then keeps its three balls, and takes nothing from the heap as it comes and fades.
TEST(Effects, APuffMadeReadyOnceBallsOfManySizesAreKeptAllocatesNothing) {
    Stage s;
    double time = 0;
    const auto frames = [&] {
        for (int frame = 0; frame < 24; ++frame) s.scene->advance(time += 1.0 / 60);
    };
    for (int size = 30; size < 30 + 10 * 4; size += 4) {
        Effects::puff({100, 80}, *s.layer, size, "#9A97A8");
        frames();
    }
    Effects::preparePuff(*s.layer, 61, "#C9C3D4");
    const std::size_t before = bench::heapAllocations;
    Effects::puff({200, 80}, *s.layer, 61, "#C9C3D4");
    frames();
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    EXPECT_EQ(s.count(), 0u);
}

// A pet's first landing puffs balls no frame has drawn yet. Drawn ahead between frames once its
// path is planned, they are drawn in the frames that show the puff and its fade without allocating:
// their kept drawings, the painter's paths of their outlines and the room to draw them grown.
TEST(Effects, AFirstPuffDrawnAheadAllocatesNothingInTheFramesThatShowIt) {
    Stage s;
    SceneRenderer renderer;
    QImage image = renderer.blankImage(*s.scene);
    double time = 0;
    const auto frame = [&] {
        s.scene->advance(time += 1.0 / 60);
        renderer.drawChanges(*s.scene, image);
    };
    // What else the stage shows: the renderer has drawn as many things before.
    for (int i = 0; i < 20; ++i) {
        auto pebble = ShapeNode::circle(3, {.fill = QColor(Qt::darkGray)});
        pebble->setPosition({40.0 + 30 * i, 500});
        s.scene->addChild(pebble);
    }
    renderer.drawAll(*s.scene, image);
    // And a step's smaller puff has come and gone.
    Effects::puff({300, 80}, *s.layer, 30, "#9A97A8");
    for (int fade = 0; fade < 24; ++fade) frame();
    Effects::preparePuff(*s.layer, 61, "#C9C3D4");
    renderer.drawAhead(*s.scene);
    frame();
    const std::size_t before = bench::heapAllocations;
    Effects::puff({200, 80}, *s.layer, 61, "#C9C3D4");
    for (int fade = 0; fade < 24; ++fade) frame();
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    EXPECT_EQ(s.count(), 0u);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
