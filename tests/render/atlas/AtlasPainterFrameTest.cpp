/*
 * Checks the building blocks under the map painting: the random stream, the dimming of colours,
 * paths and curves, region cells, and the grid, waves and shore. Pure helpers are called directly,
 * while the drawing methods run on a recording context and are judged by their strokes. Several
 * tests find a stroke by its index, so they depend on the order and number of strokes the painter
 * emits. The canvas is mostly 540 × 450, where a unit is one point.
 */
#include "render/atlas/AtlasPainter.hpp"
#include "render/atlas/AtlasRandom.hpp"

#include "render/atlas/AtlasFixture.hpp"

#include <gtest/gtest.h>

#include <array>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

using content::atlas::Region;

TEST(AtlasRandom, IsSplitMix64SeededTheAtlasWay) {
    AtlasRandom zero(0);
    // Pins the first value for seed 0, so a change to the seeding or the mixing fails here even if
    // the stream stays repeatable.
    EXPECT_EQ(zero.next(), 0x910A2DEC89025CC1ULL);
    AtlasRandom a(7), b(7), c(8);
    const std::uint64_t first = a.next();
    EXPECT_EQ(first, b.next());
    EXPECT_NE(first, c.next());
    for (int i = 0; i < 1000; ++i) {
        const double v = a.unit();
        ASSERT_GE(v, 0);
        // The range is half open: 0 may occur, 1 may not.
        ASSERT_LT(v, 1);
    }
}

TEST(AtlasPainter, KDimsColoursInDarkAppearanceOnly) {
    struct Case {
        const char* hex;
        double factor;
        bool dark;
        QColor expected;
    };
    const Case cases[] = {
        {"#FFFFFF", 0.5, false, QColor::fromRgbF(1, 1, 1)},
        {"#FFFFFF", 0.5, true, QColor::fromRgbF(0.5, 0.5, 0.5)},
        {"#BFE5A8", 0.62, false, QColor(0xBF, 0xE5, 0xA8)},
        {"#BFE5A8", 0.62, true, QColor::fromRgbF(0xBF / 255.0 * 0.62, 0xE5 / 255.0 * 0.62, 0xA8 / 255.0 * 0.62)},
        {"#xyz", 0.62, false, QColor(Qt::black)},
        {"", 0.62, false, QColor(Qt::black)},
        {"#1FF0000", 0.62, false, QColor(0xFF, 0, 0)}, // only the low 24 bits
    };
    // In dark appearance each channel is multiplied by the factor: 0xBF is 191, and 191 / 255 ×
    // 0.62 is about 0.464. In light the factor is ignored. Text that is not a hex number gives
    // black instead of failing.
    for (const Case& c : cases) {
        AtlasPainter painter;
        painter.dark = c.dark;
        const QColor got = painter.k(c.hex, c.factor);
        // QColor stores its channels as 16-bit integers, so values are compared with a tolerance.
        EXPECT_NEAR(got.redF(), c.expected.redF(), 1e-3) << c.hex << ' ' << c.dark;
        EXPECT_NEAR(got.greenF(), c.expected.greenF(), 1e-3) << c.hex << ' ' << c.dark;
        EXPECT_NEAR(got.blueF(), c.expected.blueF(), 1e-3) << c.hex << ' ' << c.dark;
        // Dimming scales the colour channels and leaves the alpha opaque.
        EXPECT_EQ(got.alphaF(), 1);
    }
}

TEST(AtlasPainter, PathsAndCurvesHaveTheirPoints) {
    EXPECT_TRUE(AtlasPainter::path({}, true).isEmpty());
    const std::array<QPointF, 1> one{QPointF(3, 4)};
    EXPECT_EQ(AtlasPainter::path(one, true).currentPosition(), QPointF(3, 4));
    // A single point has no segment to interpolate, so the curve is just its starting move.
    EXPECT_EQ(AtlasPainter::curve(one, 10).elementCount(), 1);
    const std::array<QPointF, 3> three{QPointF(0, 0), QPointF(10, 5), QPointF(20, 0)};
    const QPainterPath spline = AtlasPainter::curve(three, 10);
    // Three points make two segments of ten steps, so 20 lines follow the opening move. Element 10
    // is then the middle point and element 20 the last.
    ASSERT_EQ(spline.elementCount(), 21);
    EXPECT_EQ(QPointF(spline.elementAt(10)), three[1]); // it passes through every point
    EXPECT_EQ(QPointF(spline.elementAt(20)), three[2]);
    // With zero steps no lines are added and just the opening move remains.
    EXPECT_EQ(AtlasPainter::curve(three, 0).elementCount(), 1);
}

TEST(AtlasPainter, RegionCellsPartitionTheMapByNearestCentre) {
    const AtlasPainter painter = AtlasPainter::over({}, 540, 450, false, 0);
    for (const Region& region : Region::all()) {
        QPainterPath cell = painter.cell(region);
        // A QPainterPath fills odd-even by default, which would leave a hole wherever two pieces
        // of a cell overlapped. Winding fill counts pieces that run the same way as one area.
        cell.setFillRule(Qt::WindingFill);
        for (const Region& other : Region::all())
            EXPECT_EQ(cell.contains(painter.at(other.centre)), other.id == region.id) << region.id << " / " << other.id;
    }
    // Across the bisector of two centres, each side belongs to the nearer one.
    const Region& hills = Region::all()[0];
    const Region& peaks = Region::all()[1];
    const QPointF mid = (painter.at(hills.centre) + painter.at(peaks.centre)) / 2;
    // A tenth of the way between the centres. From the middle, a step towards the hills lies at
    // 0.4 of the distance from them and 0.6 from the peaks. This needs the first two regions to be
    // neighbours, with no third centre nearer to these points.
    const QPointF step = (painter.at(hills.centre) - painter.at(peaks.centre)) * 0.1;
    EXPECT_TRUE(painter.cell(hills).contains(mid + step));
    EXPECT_TRUE(painter.cell(peaks).contains(mid - step));
}

// Widths given in u double on a canvas twice as wide; the grid's and the waves' do not.
TEST(AtlasPainter, LineWidthsFollowTheUnitExceptTheHairlines) {
    const auto widths = [](double w) {
        auto recorder = std::make_shared<AtlasTerrainRecorder>();
        const AtlasPainter painter = AtlasPainter::over(AtlasPaintContext::recording(recorder), w, w * 5 / 6, false, 0);
        // The order of these three calls fixes the indices below: the grid's 11 strokes take 0 to
        // 10, the first wave is at 11, and the last stroke belongs to the shore.
        painter.grid();
        painter.waves();
        painter.shore(content::atlas::Landmass::mainland());
        std::vector<double> out;
        for (const auto& command : recorder->commands)
            if (const auto* s = std::get_if<AtlasTerrainCommand::Stroke>(&command.mark)) out.push_back(s->style.width);
        return out;
    };
    const std::vector<double> small = widths(540), large = widths(1080);
    ASSERT_EQ(small.size(), large.size());
    // Guards the fixed indices below, and needs more strokes than the grid alone gives.
    ASSERT_GT(small.size(), 11U + 4U);
    EXPECT_EQ(small.front(), 1);      // grid
    EXPECT_EQ(large.front(), 1);
    EXPECT_EQ(small[11], 1.6);        // the first wave
    EXPECT_EQ(large[11], 1.6);
    EXPECT_EQ(small.back(), 2.5);     // surf
    EXPECT_EQ(large.back(), 5);
}

TEST(AtlasPainter, EachColumnLineSharesItsStrokeWithTheRowLineOfTheSameNumber) {
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    AtlasPainter::over(AtlasPaintContext::recording(recorder), 540, 450, false, 0).grid();
    ASSERT_EQ(recorder->commands.size(), 11U);
    for (std::size_t n = 0; n < 11; ++n) {
        const QPainterPath& path = std::get<AtlasTerrainCommand::Stroke>(recorder->commands[n].mark).path;
        const double i = static_cast<double>(n + 1);
        std::vector<QPointF> points;
        for (int e = 0; e < path.elementCount(); ++e) points.emplace_back(path.elementAt(e));
        std::vector<QPointF> expected{{i * 45, 0}, {i * 45, 450}};
        // Lines are 45 points apart. Columns run from 45 to 495 and rows from 45 to 450, so the
        // eleventh column has no row to share its stroke with. Stroke 0 holds (45, 0) to (45,
        // 450), then (0, 45) to (540, 45).
        if (n < 10) expected.insert(expected.end(), {{0, i * 45}, {540, i * 45}});
        EXPECT_EQ(points, expected) << "line " << i;
    }
}

TEST(AtlasPainter, WavesStayOutAtSea) {
    auto recorder = std::make_shared<AtlasTerrainRecorder>();
    const AtlasPainter painter = AtlasPainter::over(AtlasPaintContext::recording(recorder), 540, 450, false, 0);
    painter.waves();
    ASSERT_GT(recorder->commands.size(), 20U);
    EXPECT_LE(recorder->commands.size(), 110U);
    for (const auto& command : recorder->commands) {
        // The first curve of the wave ends on its centre.
        const QPointF centre = std::get<AtlasTerrainCommand::Stroke>(command.mark).path.elementAt(3);
        // In a QPainterPath the opening move is element 0 and a cubic curve takes the next three,
        // so element 3 is the curve's end. Dividing by the canvas size turns it back into the map
        // fractions that deepestClearance() takes.
        EXPECT_LT(content::atlas::Landmass::deepestClearance({centre.x() / 540, centre.y() / 450}), -0.07);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
