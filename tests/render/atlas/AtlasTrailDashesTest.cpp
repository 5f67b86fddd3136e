#include "render/atlas/AtlasTrailDashes.hpp"

#include "render/atlas/AtlasFixture.hpp"
#include "render/fixtures/PictureFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

// A trail as the life draws one: a quadratic bend from the home town, round-capped dashes.
QPainterPath trailTo(QPointF end, double bend) {
    const QPointF start(270, 225);
    const QPointF control((start.x() + end.x()) / 2 + bend * (end.y() - start.y()),
                          (start.y() + end.y()) / 2 - bend * (end.x() - start.x()));
    QPainterPath trail;
    trail.moveTo(start);
    trail.quadTo(control, end);
    return trail;
}

AtlasStrokeStyle dashes(double unit, double phase) {
    AtlasStrokeStyle style = atlasLine(3.2 * unit, Qt::RoundCap, Qt::MiterJoin, {2 * unit, 8 * unit});
    style.dashPhase = phase;
    return style;
}

// Over a half-clear ground, so what lies under a dash shows how it is blended.
QImage ground() {
    QImage image(300, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 300, 120), QColor(30, 90, 160, 128));
    return image;
}

struct Apart {
    int lit = 0, far = 0;
};

Apart apart(const QImage& a, const QImage& b) {
    Apart d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            d.lit += p != q || qAlpha(p) > 0;
            d.far += most > 48;
        }
    return d;
}

// Dashed from the measured pixels, a trail looks as the stroker draws it: the same dashes, caps and
// blend over what lies under it, at any zoom and phase, on gentle and strong bends, but for a
// handful of edge pixels.
TEST(AtlasTrailDashes, DashesATrailAsTheStrokerDraws) {
    const struct {
        const char* name;
        QPointF end;
        double bend, zoom, unit, phase;
        QPointF shift;
    } cases[] = {
        {"as the map opens", {420, 140}, 0.12, 1, 1, 0, {-180, -80}},
        {"a later phase", {420, 140}, 0.12, 1, 1, -14 * 7.31, {-180, -80}},
        {"zoomed, panned by fractions", {330, 200}, 0.12, 2.3, 1, -14 * 3.3, {-551.3, -420.7}},
        {"a strong bend, a larger map", {380, 130}, 0.45, 1.4, 1.6, -14 * 1.6 * 11.9, {-300.5, -180.2}},
        {"closest", {300, 215}, 0.12, 5.1, 1, -14 * 21, {-1290, -1050}},
    };
    for (const auto& c : cases) {
        const QTransform toPixels = QTransform::fromTranslate(c.shift.x(), c.shift.y()).scale(c.zoom, c.zoom);
        const QPainterPath trail = trailTo(c.end, c.bend);
        const QColor tint("#4FA3C7");
        QImage stroked = ground();
        {
            QPainter painter(&stroked);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(toPixels);
            AtlasPaintContext::live(painter).stroke(trail, tint, dashes(c.unit, c.phase));
        }
        QImage dashed = ground();
        AtlasTrailDashes trails;
        trails.begin(dashed, toPixels);
        ASSERT_TRUE(trails.dash(trail, tint, dashes(c.unit, c.phase))) << c.name;
        const Apart d = apart(dashed, stroked);
        EXPECT_GT(d.lit, 200) << c.name;
        EXPECT_LE(d.far, d.lit / 100) << c.name;
        // A second frame of the same view dashes from the same strip, at its own phase.
        QImage again = ground();
        trails.begin(again, toPixels);
        ASSERT_TRUE(trails.dash(trail, tint, dashes(c.unit, c.phase)));
        EXPECT_EQ(again, dashed) << c.name;
        EXPECT_TRUE(render::test::savePicture(dashed, test::atlasOutputDir() / ("trail " + std::string(c.name) + ".png")));
    }
}

// What it cannot draw as the stroker would, it leaves to the stroker.
TEST(AtlasTrailDashes, LeavesOtherLinesAndImagesToTheStroker) {
    const QPainterPath trail = trailTo({420, 140}, 0.12);
    const QTransform toPixels = QTransform::fromTranslate(-180, -80);
    AtlasStrokeStyle flat = dashes(1, 0);
    flat.cap = Qt::FlatCap;
    AtlasStrokeStyle solid = dashes(1, 0);
    solid.dash.clear();
    for (const AtlasStrokeStyle& style : {flat, solid}) {
        QImage image = ground();
        AtlasTrailDashes trails;
        trails.begin(image, toPixels);
        EXPECT_FALSE(trails.dash(trail, Qt::red, style));
        EXPECT_EQ(image, ground());
    }
    QImage unpacked(300, 240, QImage::Format_RGB32);
    AtlasTrailDashes trails;
    trails.begin(unpacked, toPixels);
    EXPECT_FALSE(trails.dash(trail, Qt::red, dashes(1, 0)));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
