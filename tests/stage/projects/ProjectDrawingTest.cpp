/*
 * Draws projects without a running stage and inspects the node trees: the parts present at each
 * step, how a finished project moves, and how a wrecked one falls apart. `drawn` makes a run at a
 * given kind and step and lets drawProject fill in its node; comeAlive or ProjectWreckArt then
 * adds actions to that node, and advanceActions plays them. FakeProjectEffects takes the place of
 * the real effects. The last test writes a picture of all kinds and steps for a person to judge.
 */
#include "render/fixtures/Canvas.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/FakeProjectEffects.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/projects/ProjectKinds.hpp"
#include "stage/projects/ProjectPainter.hpp"
#include "stage/projects/ProjectRun.hpp"
#include "stage/projects/ProjectWreckArt.hpp"

#include <QImage>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <gtest/gtest.h>

namespace kobble::stage::test {
namespace KOBBLE_TEST_UNIT {

constexpr double s = 64;

// Motion is reduced by default, so that tests which count parts or measure positions are not
// disturbed by the animation of a new step.
ProjectRun drawn(const std::string& kind, int step, bool reduceMotion = true) {
    ProjectRun run{.kind = kind, .step = step};
    drawProject(run, s, reduceMotion);
    return run;
}

// Counts the node itself and everything below it, since parts may sit inside groups, as the cabins
// do inside the wheel.
int named(const scene::Node& node, std::string_view name) {
    int n = node.name() == name ? 1 : 0;
    for (const auto& child : node.children()) n += named(*child, name);
    return n;
}

TEST(ProjectDrawing, StepZeroDrawsOnlyTheEmptyGroupsAndNoPop) {
    for (const auto& kind : projectKinds::sorted()) {
        // Motion is allowed here, so the missing actions come from step 0 itself and not from
        // reduced motion.
        const ProjectRun run = drawn(kind, 0, false);
        const bool grouped = kind == "rocket" || kind == "trophy";
        ASSERT_EQ(run.node->children().size(), grouped ? 1u : 0u) << kind;
        if (grouped) {
            EXPECT_TRUE(run.node->children()[0]->children().empty());
        }
        EXPECT_FALSE(run.node->hasActions()) << kind;
    }
}

TEST(ProjectDrawing, DominoesAddTwoTilesAStep) {
    for (int step = 1; step <= 4; ++step) EXPECT_EQ(named(*drawn("dominoes", step).node, "domino"), 2 * step);
    const ProjectRun run = drawn("dominoes", 4);
    const auto& last = run.node->children().back();
    EXPECT_DOUBLE_EQ(last->position().x(), 0.84 * s);
}

TEST(ProjectDrawing, TheFerrisWheelGetsCabinsThenAYellowHub) {
    // Returns the number of cabins and the fill of the wheel's last child. The hub has to stay the
    // last child and a shape, because the cast is not checked.
    const auto hub = [](int step) {
        const auto run = drawn("ferrisWheel", step);
        const auto wheel = run.node->childNamed("wheel");
        return std::pair{named(*run.node, "cabin"),
                         std::static_pointer_cast<scene::ShapeNode>(wheel->children().back())->style().fill};
    };
    EXPECT_EQ(hub(2), std::pair(0, std::optional(scene::hexColour("#9AA0A8"))));
    EXPECT_EQ(hub(3), std::pair(6, std::optional(scene::hexColour("#9AA0A8"))));
    EXPECT_EQ(hub(4), std::pair(6, std::optional(scene::hexColour("#F6C445"))));
}

TEST(ProjectDrawing, AnUnknownKindIsATowerWithItsBallOnTop) {
    // "castle" is in no list of kinds, so the drawing falls back to the tower, whose ball is the
    // last of five children.
    const auto run = drawn("castle", 4);
    ASSERT_EQ(run.node->children().size(), 5u);
    // In a QRectF `bottom()` is the greatest y, and the scene's y axis points up, so this is the
    // top edge of the ball: 1.2 * 64 = 76.8 points above the ground.
    EXPECT_NEAR(run.node->children().back()->contentBounds().bottom(), (1.04 + 0.16) * s, 2);
}

TEST(ProjectDrawing, AFinishedProjectComesAliveUnlessMotionIsReduced) {
    const auto effects = std::make_shared<FakeProjectEffects>();
    ProjectRun robot = drawn("robot", 4);
    // The first call, with motion reduced, must add nothing. The second uses the same run and
    // shows that the parts do move once motion is allowed.
    comeAlive(robot, s, true, effects);
    EXPECT_EQ(named(*robot.node, "eye"), 2);
    EXPECT_FALSE(robot.node->childNamed("eye")->hasAction("alive"));
    comeAlive(robot, s, false, effects);
    for (const char* part : {"eye", "arm", "light"}) EXPECT_TRUE(robot.node->childNamed(part)->hasAction("alive"));
    ProjectRun dominoes = drawn("dominoes", 4);
    comeAlive(dominoes, s, false, effects);
    EXPECT_FALSE(dominoes.node->childNamed("domino")->hasActions());
}

TEST(ProjectDrawing, TheWheelTurnsItsSpokesAndCarriesItsCabinsUprightAPointAtATime) {
    ProjectRun run = drawn("ferrisWheel", 4);
    comeAlive(run, s, false, std::make_shared<FakeProjectEffects>());
    const auto wheel = run.node->childNamed("wheel");
    const auto spokes = wheel->childNamed("spokes");
    const auto cabin = wheel->childNamed("cabin");
    const double r = wheelRadius * s;
    const QPointF start = cabin->position();
    EXPECT_NEAR(std::hypot(start.x(), start.y()), r, 1e-9);
    // A point of rim is 1 / r of a turn: not reached after a frame, reached after a few.
    const double pointSeconds = 9 / (2 * std::numbers::pi * r);
    // The rim is 2 * pi * r points long and one turn takes 9 s, so `pointSeconds` is the time for
    // one point. Half a point leaves the spokes still, and 0.6 more makes 1.1 and moves them.
    run.node->advanceActions(0.5 * pointSeconds);
    EXPECT_EQ(spokes->rotation(), 0);
    run.node->advanceActions(0.6 * pointSeconds);
    EXPECT_LT(spokes->rotation(), 0); // clockwise
    EXPECT_NE(cabin->position(), start);
    // A quarter turn later every cabin is a quarter round the rim, still upright, and the rim
    // itself never turns.
    run.node->advanceActions(9.0 / 4);
    // The spokes move in steps and hold still in between, so the quarter turn is met only to
    // within 1/225 of a turn, about 0.028 rad.
    EXPECT_NEAR(spokes->rotation(), -std::numbers::pi / 2, 2 * std::numbers::pi / 225);
    const double moved = std::atan2(cabin->position().y(), cabin->position().x()) - std::atan2(start.y(), start.x());
    // The difference of two atan2 angles can be a full turn off. A cabin that goes from -135 to
    // 135 degrees seems to have moved by 270, which the remainder brings back to -90.
    EXPECT_NEAR(std::remainder(moved, 2 * std::numbers::pi), spokes->rotation(), 1e-9);
    EXPECT_NEAR(std::hypot(cabin->position().x(), cabin->position().y()), r, 1e-9);
    EXPECT_EQ(cabin->rotation(), 0);
    EXPECT_EQ(wheel->rotation(), 0);
}

TEST(ProjectWreck, DominoesToppleInARowAwayFromTheVandal) {
    for (const bool vandalOnLeft : {true, false}) {
        ProjectRun run = drawn("dominoes", 4);
        FakeProjectEffects effects;
        // A vandal on the left tips the leftmost tile first and to the right, which is a negative
        // angle as y points up. On the right the order and the sign are mirrored.
        ProjectWreckArt{.size = s, .vandalOnLeft = vandalOnLeft}.breakApart(run, effects);
        run.node->advanceActions(0.15); // the first has fallen, the last waits its turn
        const auto& tiles = run.node->children();
        const auto& first = vandalOnLeft ? tiles.front() : tiles.back();
        const auto& last = vandalOnLeft ? tiles.back() : tiles.front();
        EXPECT_NEAR(first->rotation(), vandalOnLeft ? -1.35 : 1.35, 1e-9);
        EXPECT_DOUBLE_EQ(last->rotation(), 0);
    }
}

TEST(ProjectWreck, ARocketTakesOffAndLeavesThePadBehind) {
    ProjectRun run = drawn("rocket", 4);
    FakeProjectEffects effects;
    ProjectWreckArt{.size = s}.breakApart(run, effects);
    EXPECT_EQ(effects.rocketsOff, 1);
    // Played in small steps for 1.2 s, by which time the rocket has left the tree. The effect was
    // already counted when the project broke apart.
    for (int i = 0; i < 12; ++i) run.node->advanceActions(0.1);
    EXPECT_EQ(run.node->childNamed("rocket"), nullptr);
    EXPECT_EQ(run.node->children().size(), 3u); // the pad and its struts, scattered
}

// Every kind at every step, for a person to look at.
TEST(ProjectDrawing, ContactSheet) {
    ensureGui();
    const auto& kinds = projectKinds::sorted();
    const double cell = 2.4 * s;
    auto sheet = scene::StageScene::make(QSizeF(4 * cell, kinds.size() * cell));
    auto backdrop = scene::ShapeNode::rect(QRectF(QPointF(), sheet->size()), 0, {.fill = scene::hexColour("#DCE6EE")});
    // Far behind the projects, whatever depth their own parts use.
    backdrop->setZPosition(-100);
    sheet->zida().addChild(backdrop);
    for (std::size_t row = 0; row < kinds.size(); ++row)
        for (int step = 1; step <= 4; ++step) {
            ProjectRun run = drawn(kinds[row], step);
            // Each step is centred in its column, so step 1 stands at half a cell. Rows count down
            // from the top while y points up, so row 0 gets the highest y; the 0.3 sizes lift the
            // project off the cell's lower edge.
            run.node->setPosition({(step - 0.5) * cell, (kinds.size() - row - 1) * cell + 0.3 * s});
            sheet->zida().addChild(run.node);
        }
    scene::SceneRenderer renderer(1);
    QImage image = renderer.blankImage(*sheet);
    renderer.drawAll(*sheet, image);
    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(render::test::savePicture(image, dir / "projects.png"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage::test
