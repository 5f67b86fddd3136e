/*
 * Draws the sports signs, goals, balls, corner flag and goal board together on one sheet and keeps
 * two pictures of it, one on a light desktop and one on a dark one. Sizes and places are multiples
 * of one pet length, so the props keep their proportions to each other. The same scene is drawn
 * for both pictures, and the check is that neither comes back null; how they look is for a person
 * to judge.
 */
#include "scene/graph/Scene.hpp"
#include "scene/views/boards/TeamGoalBoardView.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/SheetPicture.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/scenes/SportsStage.hpp"
#include "stage/speech/SceneOverlayViews.hpp"

#include <gtest/gtest.h>


namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

constexpr double kPet = 64;

void put(scene::Scene& sheet, const std::shared_ptr<scene::Node>& node, QPointF at) {
    node->setPosition(at);
    sheet.addChild(node);
}

// Top: signs for a short, a long and an overlong scoreline. Middle: the ball goal, the puck goal,
// the ball, the football and a corner flag. Bottom: the team's goal board.
TEST(SportsSheet, SignsPropsAndTheGoalBoardOnALightAndADarkDesktop) {
    test::ensureGui();
    auto sheet = scene::Scene::make(QSizeF(16 * kPet, 7 * kPet));
    // In points the sheet is 1024 by 448 and y grows upwards: the signs stand at 5.6 * 64 = 358.4,
    // the props at 192.
    const double top = 5.6 * kPet, middle = 3 * kPet;
    put(*sheet, signNode("GOAL! ADA 12'", "HOM 2-1 AWY", kPet), {2 * kPet, top});
    put(*sheet, signNode("FULL TIME", "Home Town 3 - 2 Away Rovers", kPet), {7 * kPet, top});
    put(*sheet, signNode("FINAL", std::string(70, '9'), kPet), {12.5 * kPet, top});
    put(*sheet, goalNode(1.7 * kPet, 1.15 * kPet, "#FFFFFF"), {1.5 * kPet, middle});
    put(*sheet, goalNode(1.2 * kPet, 0.8 * kPet, "#E5484D"), {4 * kPet, middle});
    put(*sheet, ballNode(0.3 * kPet), {6 * kPet, middle + 0.3 * kPet});
    put(*sheet, footballNode(0.6 * kPet), {7.5 * kPet, middle + 0.3 * kPet});
    StageScenes none;
    // Declared ahead of `sports`, which is built from its parts, so that it is also destroyed
    // after it.
    test::WorldFixture world;
    SportsStage sports{world.parts(), none};
    put(*sheet, sports.cornerFlag(kPet, "#1D4FB8", "#FFD23F"), {9 * kPet, middle});
    const OverlayView board = hostedView(scene::TeamGoalBoardView::make(
        scene::ViewContext{test::theme()},
        {.word = "GOAL!", .tla = "HOM", .scoreline = "HOM 2-1 AWY", .primary = "#1D4FB8", .secondary = "#FFD23F"}));
    // Half of what the board leaves of the 1024 points centres it, whatever size its view came out
    // at.
    put(*sheet, board.node, {(16 * kPet - board.size.width()) / 2, 0.2 * kPet + board.size.height()});
    for (const auto& [desktop, file] : {std::pair{QColor("#CDEBF7"), "sports-props-light.png"},
                                        std::pair{QColor("#1E1B24"), "sports-props-dark.png"}})
        EXPECT_FALSE(test::keepSheet(*sheet, desktop, file).isNull());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
