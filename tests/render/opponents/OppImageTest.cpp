#include "render/fixtures/Canvas.hpp"
#include "render/opponents/OppArtwork.hpp"
#include "render/paint/Fonts.hpp"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;

TEST(OppImage, SizeFollowsTheKindPointSizeAndScale) {
    struct Case {
        content::OppKind kind;
        double pointSize;
        double scale;
        int width;
        int height;
    };
    const std::vector<Case> cases{
        {content::OppKind::lion, 110, 2, 458, 323}, // ceil(457.6), ceil(322.4)
        {content::OppKind::trex, 110, 2, 546, 385},
        {content::OppKind::fox, 110, 1, 185, 131},
        {content::OppKind::croc, 55, 3, 317, 224},
    };
    for (const Case& c : cases) {
        const auto image = OppArtwork::image(c.kind, OppPose::walk, 0, std::nullopt, c.pointSize, c.scale);
        ASSERT_TRUE(image) << core::enumId(c.kind);
        EXPECT_EQ(image->width(), c.width) << core::enumId(c.kind);
        EXPECT_EQ(image->height(), c.height) << core::enumId(c.kind);
    }
}

TEST(OppImage, NoImageForEmptyHugeOrUnreadableSizes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [pointSize, scale] : std::vector<std::pair<double, double>>{
             {0, 2}, {110, 0}, {-110, 2}, {110, -1}, {nan, 2}, {110, nan}, {inf, 1}, {110, 1e9}, {2000, 2}})
        EXPECT_FALSE(
            OppArtwork::image(content::OppKind::bull, OppPose::roar, 1, std::nullopt, pointSize, scale))
            << pointSize << " × " << scale;
    // The largest side allowed still draws.
    const auto widest =
        OppArtwork::image(content::OppKind::fox, OppPose::sit, 0, std::nullopt, 4095.5 / 176 / 1.05 * 110, 1);
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->width(), OppArtwork::maxImagePixels);
}

TEST(OppImage, FlippedIsTheMirrorAboutTheCanvasMiddle) {
    for (const content::OppKind kind : {content::OppKind::tiger, content::OppKind::croc}) {
        const auto plain = OppArtwork::image(kind, OppPose::run, 3, OppEyes::smug, 60, 2);
        const auto flipped = OppArtwork::image(kind, OppPose::run, 3, OppEyes::smug, 60, 2, true);
        ASSERT_TRUE(plain && flipped);
        const QImage mirrored = flipped->mirrored(true, false);
        int off = 0; // the largest difference in alpha
        for (int y = 0; y < plain->height(); ++y)
            for (int x = 0; x < plain->width(); ++x)
                off = std::max(off, std::abs(qAlpha(plain->pixel(x, y)) - qAlpha(mirrored.pixel(x, y))));
        // Antialiasing may round an edge's coverage a level or two differently on the two sides.
        EXPECT_LE(off, 4) << core::enumId(kind);
    }
}

TEST(OppImage, DrawsTheAnimalOnTheGroundLineInsideTheCanvas) {
    // Walking paws touch the ground line and nothing is drawn below the claws or past the left edge.
    const auto image = OppArtwork::image(content::OppKind::lion, OppPose::walk, 0, std::nullopt, 110, 2);
    ASSERT_TRUE(image);
    const double pixelsPerUnit = image->width() / OppArtwork::width;
    const auto opaqueIn = [&](double artY) {
        const int row = static_cast<int>(artY * pixelsPerUnit);
        int count = 0;
        for (int x = 0; x < image->width(); ++x)
            count += qAlpha(image->pixel(x, row)) > 128 ? 1 : 0;
        return count;
    };
    EXPECT_GT(opaqueIn(111), 20);
    // The rounded ink rim of the thickest leg ends 3 above the ground plus half its width, 7.5.
    EXPECT_EQ(opaqueIn(117), 0);
    for (int y = 0; y < image->height(); ++y)
        EXPECT_EQ(qAlpha(image->pixel(0, y)), 0) << y;
}

TEST(OppSvg, WrapsTheShiftedCanvasWithoutEyeOverride) {
    const std::string svg = OppArtwork::svg(content::OppKind::fox, OppPose::sit, 0);
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 176 124\" "
                                "aria-hidden=\"true\"><path "));
    EXPECT_TRUE(svg.ends_with("/></svg>\n"));
    // Every shape is shifted right by 8 and nothing else for a pose that stands still.
    EXPECT_NE(svg.find("transform=\"matrix(1 0 0 1 8 0)\""), std::string::npos);
    EXPECT_EQ(svg.find("matrix(-1"), std::string::npos);

    // Tumbling turns about the middle of the body in the air: frame 3 by 290 degrees at 0.6.
    const std::string tumble = OppArtwork::svg(content::OppKind::bull, OppPose::tumble, 3);
    const double c = 0.6 * std::cos(290 * std::numbers::pi / 180);
    const double s = 0.6 * std::sin(290 * std::numbers::pi / 180);
    const std::string expected = "matrix(" + SVGRecorder::number(c) + " " + SVGRecorder::number(s) + " " +
                                 SVGRecorder::number(-s) + " " + SVGRecorder::number(c) + " " +
                                 SVGRecorder::number(8 + 80 - c * 80 + s * 84) + " " +
                                 SVGRecorder::number(84 - s * 80 - c * 84) + ")";
    EXPECT_NE(tumble.find(expected), std::string::npos) << expected;
}

// Every pose and frame (every other frame of the 8-frame cycles) and each eye look on a walking
// frame facing left, `columns` to a row, for each of `kinds`; for a person to look at.
QImage contactSheet(const std::vector<content::OppKind>& kinds, int columns) {
    constexpr int cellWidth = 230;
    constexpr int cellHeight = 176;
    constexpr double pointSize = 84;
    std::vector<std::pair<OppPose, int>> frames;
    for (const OppPose pose : core::allCases<OppPose>()) {
        const int step = OppArtwork::frameCount(pose) == 8 ? 2 : 1;
        for (int f = 0; f < OppArtwork::frameCount(pose); f += step)
            frames.emplace_back(pose, f);
    }
    const int cellsPerKind = static_cast<int>(frames.size() + core::caseCount<OppEyes>());
    const int rowsPerKind = (cellsPerKind + columns - 1) / columns;
    QImage sheet(columns * cellWidth, static_cast<int>(kinds.size()) * rowsPerKind * cellHeight,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor("#EEF0E6"));
    QPainter qp(&sheet);
    qp.setFont(Fonts::artFont(12, false));
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        int cell = 0;
        const auto place = [&](const std::optional<QImage>& image, const QString& label) {
            const int x = (cell % columns) * cellWidth;
            const int y = (static_cast<int>(k) * rowsPerKind + cell / columns) * cellHeight;
            ++cell;
            // The floor the paws must meet, where the stage anchors the sprite.
            const int floor = y + cellHeight - 12;
            qp.setPen(QColor("#9FA38C"));
            qp.drawLine(x + 4, floor, x + cellWidth - 4, floor);
            qp.setPen(QColor("#241F2B"));
            qp.drawText(x + 4, y + 14, label);
            if (!image) return;
            const auto aboveFloor =
                static_cast<int>(std::lround(image->height() * (1 - OppArtwork::footAnchorY)));
            qp.drawImage(x + (cellWidth - image->width()) / 2, floor - aboveFloor, *image);
        };
        const QString kind = QString::fromUtf8(core::enumId(kinds[k]).data());
        for (const auto& [pose, frame] : frames)
            place(OppArtwork::image(kinds[k], pose, frame, std::nullopt, pointSize, 1),
                  kind + " " + QString::fromUtf8(core::enumId(pose).data()) + " " + QString::number(frame));
        for (const OppEyes eyes : core::allCases<OppEyes>())
            place(OppArtwork::image(kinds[k], OppPose::walk, 0, eyes, pointSize, 1, true),
                  kind + " eyes " + QString::fromUtf8(core::enumId(eyes).data()));
    }
    return sheet;
}

TEST(OppSheet, WritesEveryOpponentInItsPoses) {
    test::ensureGuiApplication();
    const auto kinds = core::allCases<content::OppKind>();
    const auto write = [](const QImage& sheet, const std::string& name) {
        EXPECT_TRUE(test::savePicture(sheet, test::outputDir() / name)) << name;
    };
    write(contactSheet({kinds.begin(), kinds.end()}, 12), "opponents.png");
    // One sheet per animal, small enough to look at closely.
    for (const content::OppKind kind : kinds)
        write(contactSheet({kind}, 7), "opponents-" + std::string(core::enumId(kind)) + ".png");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
