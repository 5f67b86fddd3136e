/*
 * Checks the shapes of the visitor scenes by their geometry and the finished pictures by their
 * pixels. The shape tests read a path back as elements or ask whether it contains a point, so they
 * need no painting. The picture test renders images that differ in one input, compares them at
 * chosen spots, and then reuses some of them for the files it saves.
 */
#include "render/fixtures/Canvas.hpp"
#include "render/theme/Theme.hpp"
#include "render/visitors/VisitorPictures.hpp"
#include "render/visitors/VisitorShapes.hpp"

#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

namespace kobble::render::visitors {
namespace KOBBLE_TEST_UNIT {

// Returns every element of the path in order, curve control points included, so curves can be
// compared number by number.
std::vector<QPointF> points(const QPainterPath& path) {
    std::vector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i) out.emplace_back(path.elementAt(i).x, path.elementAt(i).y);
    return out;
}

void expectNear(const std::vector<QPointF>& got, const std::vector<QPointF>& want) {
    // Ends this helper early on a length mismatch, since the loop indexes both lists by the size
    // of one.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x(), want[i].x(), 0.01) << i;
        EXPECT_NEAR(got[i].y(), want[i].y(), 0.01) << i;
    }
}

TEST(VisitorShapes, HillsMeetTheSidesWherePhaseAndBulgeSay) {
    // The expected ends follow the sine and cosine of phase times pi. For the first hill the base
    // line is 100 - 42 = 58 and the bulge 10, so the left end is 58 + 10 * sin(0.2 pi) = 63.88 and
    // the right end 58 + 10 * cos(0.2 pi) = 66.09; the control points lie 10 above and 10 below
    // 58.
    const QRectF rect(0, 0, 100, 100);
    // Start, left end, the two control points, the right end, the bottom right corner, and back.
    expectNear(points(Hill{.height = 0.42, .bulge = 0.1, .phase = 0.2}.path(rect)),
               {{0, 100}, {0, 63.88}, {35, 48}, {65, 68}, {100, 66.09}, {100, 100}, {0, 100}});
    // Here the cosine is negative, which lifts the right end above its base line of 70.
    expectNear(points(Hill{.height = 0.3, .bulge = 0.08, .phase = 0.75}.path(rect)),
               {{0, 100}, {0, 75.66}, {35, 62}, {65, 78}, {100, 64.34}, {100, 100}, {0, 100}});
}

TEST(VisitorShapes, PlankSeamsAreOffsetRowByRowAndThePlainFloorIsItsRect) {
    const QRectF floor(0, 0, 300, 60);
    std::set<double> rows;
    std::vector<std::pair<double, double>> seams; // (x, top) of each vertical seam
    const QPainterPath lines = planks(floor, true);
    // Each seam is a move followed by one line, so elements are read in pairs; level ones are row
    // seams, the rest vertical.
    for (int i = 0; i + 1 < lines.elementCount(); i += 2) {
        const auto from = lines.elementAt(i);
        const auto to = lines.elementAt(i + 1);
        ASSERT_TRUE(from.isMoveTo()) << "seams only, never a joined outline";
        if (from.y == to.y) {
            EXPECT_EQ(std::pair(from.x, to.x), std::pair(0.0, 300.0));
            rows.insert(from.y);
        } else {
            seams.emplace_back(from.x, from.y);
        }
    }
    EXPECT_EQ(rows, (std::set<double>{20, 40}));
    // Rounded to hundredths because the positions are floating point. The first and third rows
    // start at 84 and the second at 36, with 102 between seams.
    std::vector<std::pair<double, double>> rounded;
    for (const auto& [x, top] : seams) rounded.emplace_back(std::round(x * 100) / 100, top);
    EXPECT_EQ(rounded, (std::vector<std::pair<double, double>>{
                           {84, 0}, {186, 0}, {288, 0}, {36, 20}, {138, 20}, {240, 20}, {84, 40}, {186, 40}, {288, 40}}));
    EXPECT_EQ(planks(floor, false).boundingRect(), floor);
    EXPECT_EQ(planks(floor, false).elementCount(), 5);
}

TEST(VisitorShapes, TheBowlNarrowsToItsFootAndTheCurtainSweepsToSeventyPercent) {
    const QPainterPath cup = bowl(QRectF(0, 0, 36, 18));
    EXPECT_EQ(cup.boundingRect(), QRectF(0, 3, 36, 15)) << "the rim three points down, the foot at the bottom";
    EXPECT_TRUE(cup.contains(QPointF(18, 17.5)));
    EXPECT_FALSE(cup.contains(QPointF(2, 17))) << "the sides curve in to the foot";
    EXPECT_TRUE(cup.contains(QPointF(2, 4)));

    const QPainterPath panel = curtain(QRectF(0, 0, 100, 200));
    EXPECT_EQ(panel.elementAt(0).x, 0);
    EXPECT_EQ(panel.elementAt(1).x, 100) << "along the top";
    EXPECT_TRUE(panel.contains(QPointF(95, 4)));
    EXPECT_TRUE(panel.contains(QPointF(68, 198)));
    EXPECT_FALSE(panel.contains(QPointF(72, 198))) << "the edge meets the bottom at 70";
    // Halfway down, the edge has already swept in past 80.
    EXPECT_FALSE(panel.contains(QPointF(80, 100)));
}

// Counts nearly opaque pixels whose channels each differ from the colour by less than the
// tolerance: with 12, a difference of 11 counts and one of 12 does not.
int pixelsLike(const QImage& image, QColor colour, int tolerance = 12) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && std::abs(c.red() - colour.red()) < tolerance &&
                std::abs(c.green() - colour.green()) < tolerance && std::abs(c.blue() - colour.blue()) < tolerance)
                ++count;
        }
    return count;
}

TEST(VisitorPictures, OnlyAFilledBowlShowsFoodAndADimmedStageIsDarker) {
    test::ensureGuiApplication();
    const QColor food = Theme::primary.light.qColor();
    EXPECT_GT(pixelsLike(feedBowl(true, 2), food), 100);
    EXPECT_EQ(pixelsLike(feedBowl(false, 2), food), 0);

    const PetLook cat{.kind = core::Kind::cat, .fur = "#9A8F86"};
    const PetLook dog{.kind = core::Kind::dog, .fur = "#C8873A"};
    // Cast and size are the same for lit and dim, so only the dimming flag tells them apart, and
    // empty differs from lit only in its performers.
    const QImage lit = stageScene({cat, dog, cat}, false, QSizeF(400, 300), 1);
    const QImage dim = stageScene({cat, dog, cat}, true, QSizeF(400, 300), 1);
    const QImage empty = stageScene({}, false, QSizeF(400, 300), 1);
    // The beam's middle, above the performers' heads.
    EXPECT_GT(qGray(lit.pixel(200, 90)), qGray(dim.pixel(200, 90)));
    EXPECT_LT(dim.pixelColor(5, 5).alpha(), 255) << "the preview is faded as a whole";
    EXPECT_NE(lit.copy(80, 110, 240, 140), empty.copy(80, 110, 240, 140)) << "the performers stand on the stage";
    const QImage doorstep = visitorScene(dog, QSizeF(420, 360), 1);
    EXPECT_EQ(doorstep.pixelColor(10, 5), QColor(0xCD, 0xEB, 0xF7)) << "the sky at the top";
    EXPECT_EQ(doorstep.pixelColor(30, 225), QColor(0xF1, 0xEF, 0xF4)) << "the step's pale top edge";
    EXPECT_EQ(doorstep.pixelColor(30, 300), QColor(Qt::white)) << "the step below it";
    EXPECT_EQ(doorstep.pixelColor(10, 300), QColor(0x6F, 0xBF, 0x8E)) << "the near hill beside the step";

    // The contact sheet, to look at.
    QImage sheet(880, 380, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    // The doorstep is 420 wide and starts at 10, so the stage at 440 stands clear of it, with the
    // bowls below at 320.
    p.drawImage(QPointF(10, 10), doorstep);
    p.drawImage(QPointF(440, 10), lit);
    p.drawImage(QPointF(440, 320), feedBowl(true, 1));
    p.drawImage(QPointF(490, 320), feedBowl(false, 1));
    p.end();
    const auto folder = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "render";
    std::filesystem::create_directories(folder);
    test::savePicture(sheet, folder / "visitor-art.png");
    test::savePicture(dim, folder / "visitor-stage-dimmed.png");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::visitors
