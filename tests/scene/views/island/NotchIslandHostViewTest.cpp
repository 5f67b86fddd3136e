#include "scene/fixtures/ViewTheme.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/views/island/IslandShape.hpp"
#include "scene/views/island/NotchIslandContent.hpp"
#include "scene/views/island/NotchIslandHostView.hpp"
#include "scene/views/island/NotchIslandWings.hpp"
#include "scene/views/kit/ViewHost.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using P = NotchIslandPresentation;

// The island's window in a scene of its own, as the overlay draws it.
struct Island {
    std::shared_ptr<NotchIslandState> state = std::make_shared<NotchIslandState>();
    std::shared_ptr<NotchIslandHostView> view;
    std::shared_ptr<Scene> scene;
    double time = 0;

    explicit Island(bool reduceMotion = false) {
        state->setNotchSize({200, 32});
        state->setReduceMotion(reduceMotion);
        view = NotchIslandHostView::make(test::viewContext(), state, nullptr);
        auto host = ViewHost::make(view);
        const QSizeF size = host->layout();
        scene = Scene::make(size);
        host->setTopLeft({0, size.height()});
        scene->addChild(host);
        scene->advance(0);
    }
    void settle() {
        for (int i = 0; i < 120; ++i) scene->advance(time += 1.0 / 30);
    }
    QImage picture() {
        SceneRenderer renderer(1);
        QImage image = renderer.blankImage(*scene);
        renderer.drawAll(*scene, image);
        return image;
    }
};

NotchIslandModel walk() { return {.title = "Time for a walk", .detail = "Tabs is at the door", .compact = "5:00"}; }

TEST(NotchIslandHostView, AHiddenIslandDrawsNothingEvenWithAModel) {
    Island island;
    EXPECT_FALSE(island.view->drawsIsland());
    island.state->setModel(walk());
    island.settle();
    EXPECT_FALSE(island.view->drawsIsland());
    EXPECT_EQ(island.picture().pixelColor(280, 10).alpha(), 0);

    island.state->setPresentation(P::compact);
    island.settle();
    EXPECT_TRUE(island.view->drawsIsland());
    EXPECT_EQ(island.picture().pixelColor(280, 10), QColor(Qt::black));

    // Hiding again takes the whole shape away, the notch-sized part included.
    island.state->setPresentation(P::hidden);
    island.settle();
    EXPECT_FALSE(island.view->drawsIsland());
    EXPECT_EQ(island.picture().pixelColor(280, 10).alpha(), 0);
}

TEST(NotchIslandHostView, GrowsToTheBodyBelowTheNotchWithFullyRoundedCorners) {
    Island island;
    island.state->setModel(walk());
    island.state->setBodySize({300, 60});
    island.state->setPresentation(P::expanded);
    island.settle();
    EXPECT_NEAR(island.view->islandSize().width(), 300, 0.01);
    EXPECT_NEAR(island.view->islandSize().height(), 92, 0.01);
    EXPECT_DOUBLE_EQ((IslandShape{300, 92, 32}.cornerRadius()), 22);
    EXPECT_DOUBLE_EQ(island.view->outlineOpacity(), 0.2);
    island.state->setStripIsBlack(true);
    EXPECT_EQ(island.view->outlineOpacity(), 0);
}

TEST(NotchIslandHostView, MidwayThroughGrowingTheSizeLiesBetweenNotchAndTarget) {
    Island island;
    island.state->setModel(walk());
    island.state->setPresentation(P::compact);
    island.scene->advance(island.time += 0.05);
    const QSizeF mid = island.view->islandSize();
    EXPECT_GT(mid.width(), 200);
    EXPECT_LT(mid.width(), island.state->size(P::compact).width());
    island.settle();
    EXPECT_NEAR(island.view->islandSize().width(), island.state->size(P::compact).width(), 0.01);
}

TEST(NotchIslandHostView, PulsesUnlessMotionIsReduced) {
    for (const bool reduce : {false, true}) {
        Island island(reduce);
        island.state->setModel(walk());
        island.state->setPresentation(P::compact);
        island.settle();
        island.state->setPulse(1);
        island.scene->advance(island.time += 0.16);
        if (reduce) EXPECT_EQ(island.view->pulseScale(), 1);
        else EXPECT_NEAR(island.view->pulseScale(), 1.06, 0.01);
        island.settle();
        EXPECT_NEAR(island.view->pulseScale(), 1, 1e-9);
    }
}

TEST(NotchIslandWings, WhatEachWingShows) {
    const ViewContext context = test::viewContext();
    const NotchIslandWings::Geometry geometry{200, 38, 32};
    const render::PetLook pet;
    struct Case {
        NotchIslandModel model;
        bool leftEmpty;
        std::size_t rightParts; // lines of text on the right, or 1 for a symbol, ring or dot
    };
    const Case cases[] = {
        {{.title = "Only a title"}, true, 1},
        {{.title = "Flight", .symbol = "airplane", .progress = 0.4}, false, 1},
        {{.title = "Walk", .pet = pet, .compact = "5:00", .compactDetail = "left"}, false, 2},
        {{.title = "Game", .label = std::vector<std::string>{"HOME", "AWAY", "EXTRA"}}, false, 1},
        {{.title = "Empty label", .label = std::vector<std::string>{}}, true, 1},
    };
    for (const auto& c : cases) {
        auto wings = NotchIslandWings::make(context, c.model, geometry, nullptr);
        EXPECT_EQ(wings->left()->subviews().empty(), c.leftEmpty) << c.model.title;
        ASSERT_EQ(wings->right()->subviews().size(), 1u);
        const auto& right = wings->right()->subviews().front();
        const std::size_t parts = right->subviews().size() > 1 ? right->subviews().size() : 1;
        EXPECT_EQ(parts, c.rightParts) << c.model.title;
    }
    // Three label lines show two.
    auto labelled = NotchIslandWings::make(context, cases[3].model, geometry, nullptr);
    EXPECT_EQ(labelled->left()->subviews().front()->subviews().size(), 2u);
    EXPECT_EQ(NotchIslandWings::accent(context, {.title = "x", .accent = "nonsense"}), render::RGB::fromHex("#000000"));
}

TEST(NotchIslandContent, BodyIsTheTextWidthBetween240And380) {
    const ViewContext context = test::viewContext();
    EXPECT_DOUBLE_EQ(NotchIslandContent::make(context, {.title = "Hi"})->sizeThatFits({}).width(), 240);
    auto longOne = NotchIslandContent::make(
        context, {.title = "A very long title that goes on and on past any island's width for sure"});
    EXPECT_DOUBLE_EQ(longOne->sizeThatFits({}).width(), 380);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
