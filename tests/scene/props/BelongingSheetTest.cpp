/*
 * Draws a sheet of belongings to be looked at, saves it, and then checks by pixel that each row
 * shows something. The stage drawings go through BelongingNodes and SceneRenderer into an image of
 * their own, which is painted onto the coloured sheet before the icons are drawn beside it. Both
 * halves share their rows, but the scene counts y upwards and the painter downwards.
 */
#include "render/belongings/BelongingArt.hpp"
#include "render/belongings/BelongingIcon.hpp"
#include "render/fixtures/Canvas.hpp"
#include "scene/fixtures/Gui.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/graph/SceneRenderer.hpp"
#include "scene/props/BelongingNodes.hpp"

#include <QPainter>
#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using content::BelongingCondition;

// Every belonging in a row: on the stage in its four conditions (a ride's back layer faded, to
// show the split), then its icon in each condition on a card.
TEST(BelongingArt, SheetOfEveryBelongingOnTheStageAndAsIcons) {
    test::ensureGuiApplication();
    const char* ids[] = {"bike", "scooter", "skateboard", "car",    "motorbike", "pogo",   "wagon",
                         "kite", "guitar",  "camera",     "backpack", "boombox", "teapot"};
    const auto conditions = core::allCases<content::BelongingCondition>();
    constexpr double cell = 110;
    const double rows = std::size(ids);
    // Eight columns of 110 after a strip of 90 for the names, and thirteen rows: 970 by 1430.
    auto scene = Scene::make({cell * 8 + 90, cell * rows});
    for (std::size_t r = 0; r < std::size(ids); ++r) {
        // Turns the row about so that row 0 is on top: 110 * 12 + 8 = 1328 is 102 below the upper
        // edge of 1430, near the foot of the row's 0 to 110.
        const double y = cell * (rows - 1 - static_cast<double>(r)) + 8;
        auto name = LabelNode::make(ids[r], {.size = 13, .color = Qt::black});
        name->setPosition({45, y + 40});
        scene->addChild(name);
        for (std::size_t c = 0; c < conditions.size(); ++c) {
            // Small belongings keep their proportion, so a size of 0.475 gives 45 points; from
            // 0.95 up they are held at 90 to fit the cell.
            const double size = 90 * std::min(1.0, render::BelongingArt::size(ids[r]) / 0.95);
            auto layers = BelongingNodes::layers(ids[r], "#E5484D", "#2F4A87", conditions[c], size);
            layers.back->setAlpha(0.55);
            for (const auto& layer : {layers.back, layers.front}) {
                layer->setPosition({90 + cell * (static_cast<double>(c) + 0.5), y});
                scene->addChild(layer);
            }
        }
    }
    SceneRenderer renderer(1);
    QImage sheet = renderer.blankImage(*scene);
    sheet.fill(QColor(0xF4, 0xF1, 0xEA));
    // Kept apart from the sheet, which is opaque all over after its fill: the pixel check below
    // has to tell drawn from empty.
    QImage stage = renderer.blankImage(*scene);
    renderer.drawAll(*scene, stage);
    {
        // The block ends the painter before the sheet is saved.
        QPainter p(&sheet);
        p.drawImage(0, 0, stage);
        for (std::size_t r = 0; r < std::size(ids); ++r) {
            for (std::size_t c = 0; c < conditions.size(); ++c) {
                const QRectF card(90 + cell * (4 + static_cast<double>(c)) + 10, cell * static_cast<double>(r) + 10,
                                  cell - 20, cell - 20);
                p.fillRect(card, Qt::white);
                // The icon draws from its own origin, so the painter moves to the card and is
                // reset after it; the next card is given in sheet coordinates.
                p.translate(card.topLeft());
                render::BelongingIcon{ids[r], "#E5484D", "#2F4A87", conditions[c]}.draw(p, card.size());
                p.resetTransform();
            }
        }
    }
    ASSERT_TRUE(render::test::savePicture(sheet, test::outputDir() / "belongings_sheet.png"));
    // Each stage drawing shows on its row.
    for (std::size_t r = 0; r < std::size(ids); ++r) {
        // Searches the first stage column only. The back layer is faded to 0.55, so a fully opaque
        // pixel shows that the front layer was drawn.
        bool drawn = false;
        const int top = static_cast<int>(cell * static_cast<double>(r));
        for (int y = top; y < top + static_cast<int>(cell) && !drawn; ++y)
            for (int x = 90; x < 90 + static_cast<int>(cell) && !drawn; ++x) drawn = qAlpha(stage.pixel(x, y)) == 255;
        EXPECT_TRUE(drawn) << ids[r];
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
