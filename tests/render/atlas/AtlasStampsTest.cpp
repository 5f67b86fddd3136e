#include "render/atlas/AtlasSprites.hpp"
#include "render/atlas/AtlasStamps.hpp"

#include "render/atlas/AtlasFixture.hpp"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

// Negative pixels come with a view panned past the map's west or north edge.
TEST(AtlasStamps, PlacesAPointOnTheNearestQuarterPixel) {
    const struct {
        QPointF pixels;
        QPoint pixel, quarter;
    } cases[] = {
        {{10.0, 3.0}, {10, 3}, {0, 0}},  {{10.3, 3.6}, {10, 3}, {1, 2}}, {{10.9, 3.1}, {11, 3}, {0, 0}},
        {{-0.1, -2.4}, {0, -3}, {0, 2}}, {{-5.7, 0.9}, {-6, 1}, {1, 0}},
    };
    for (const auto& c : cases) {
        const AtlasQuarterPlace place = atlasQuarterPlace(c.pixels);
        EXPECT_EQ(place.pixel, c.pixel) << c.pixels.x() << ',' << c.pixels.y();
        EXPECT_EQ(place.quarter, c.quarter) << c.pixels.x() << ',' << c.pixels.y();
    }
}

// A mover put on half pixels lands on one within a quarter of a pixel of its place, the view
// zoomed and panned by fractions, past the map's west and north edges too.
TEST(AtlasStamps, PutsAMoverOnTheNearestHalfPixel) {
    const struct {
        QTransform toPixels;
        QPointF at;
    } cases[] = {
        {QTransform(), {10.3, 3.6}},
        {QTransform::fromTranslate(-31.3, -17.8).scale(2.3, 2.3), {40.13, 35.31}},
        {QTransform::fromTranslate(12.7, 5.1).scale(1.5, 1.5), {-9.61, -4.05}},
    };
    for (const auto& c : cases) {
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        AtlasStamps stamps;
        stamps.begin(painter, c.toPixels, 1, false);
        const QPointF wanted = c.toPixels.map(c.at), got = c.toPixels.map(stamps.onHalfPixels(c.at));
        for (const double d : {got.x(), got.y()}) EXPECT_NEAR(d * 2, std::round(d * 2), 1e-9) << c.at.x();
        EXPECT_LE(std::abs(got.x() - wanted.x()), 0.25) << c.at.x();
        EXPECT_LE(std::abs(got.y() - wanted.y()), 0.25) << c.at.x();
    }
}

// What an image draws: its channels summed, and the alpha-weighted centre.
struct Weight {
    double red = 0, green = 0, blue = 0, sum = 0;
    QPointF centre;
};

Weight weightOf(const QImage& image) {
    Weight w;
    double x = 0, y = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            const QRgb pixel = image.pixel(column, row);
            const double a = qAlpha(pixel);
            w.red += qRed(pixel);
            w.green += qGreen(pixel);
            w.blue += qBlue(pixel);
            w.sum += a;
            x += a * column;
            y += a * row;
        }
    if (w.sum > 0) w.centre = {x / w.sum, y / w.sum};
    return w;
}

// One of the life's small movers, drawn as the life draws it.
struct Mover {
    AtlasStampKey key;
    double radius = 0; // of a puff, in units
};

Mover boat(std::string sail) {
    return {.key = {.kind = AtlasStampKey::Kind::boat, .colour = std::move(sail)}};
}
Mover kite(int shape) {
    return {.key = {.kind = AtlasStampKey::Kind::kite, .shape = shape}};
}
Mover dot(std::string tint) {
    return {.key = {.kind = AtlasStampKey::Kind::trailDot, .colour = std::move(tint)}};
}
Mover posed(long pose) { return {.key = {.kind = AtlasStampKey::Kind::gull, .pose = pose}}; }
Mover puff(double radius) {
    return {.key = {.kind = AtlasStampKey::Kind::puff}, .radius = radius};
}

// `mover` at `at` on a 200 × 160 image, zoomed `zoom` times and panned; through stamps or live.
QImage drawn(double unit, const Mover& mover, QPointF at, AtlasStamps* stamps, double zoom = 2.3) {
    const QTransform toPixels = QTransform::fromTranslate(-31.3, -17.8).scale(zoom, zoom);
    return test::picture(200, 160, [&](QPainter& painter) {
        painter.setTransform(toPixels);
        AtlasPainter life = AtlasPainter::over(AtlasPaintContext::live(painter), 540 * unit, 450 * unit, false, 0);
        if (stamps != nullptr) {
            stamps->begin(painter, toPixels, life.u, life.dark);
            life.stamps = stamps;
        }
        const AtlasStampKey& key = mover.key;
        if (key.kind == AtlasStampKey::Kind::puff) {
            life.sizedStamp(
                key, at, mover.radius * life.u, 0.45,
                [](const AtlasPainter& on, QPointF q, double r, const QColor& c) { on.fillEllipse(q, r, r, c); });
            return;
        }
        life.stamp(key, at, [&key](const AtlasPainter& p, QPointF q) {
            constexpr std::string_view cloths[] = {"#E5484D", "#F2B24A", "#4FA3C7"};
            switch (key.kind) {
            case AtlasStampKey::Kind::boat:
                AtlasSprites(p).boat(q, 6 * p.u, key.colour);
                break;
            case AtlasStampKey::Kind::gull:
                p.context.stroke(AtlasPainter::path(std::vector{q, q + QPointF(6, 2.0 * key.pose) * p.u,
                                                            q + QPointF(12, 0) * p.u},
                                                false),
                                 AtlasPainter::white(0.95), atlasLine(1.8 * p.u, Qt::RoundCap, Qt::RoundJoin));
                break;
            case AtlasStampKey::Kind::kite:
                AtlasSprites(p).kite(q, (8 - key.shape) * p.u, cloths[key.shape]);
                break;
            default:
                p.fillEllipse(q, 4.5 * p.u, 4.5 * p.u, AtlasPainter::white(1));
                p.context.stroke(AtlasPainter::ellipse(q, 4.5 * p.u, 4.5 * p.u),
                                 QColor(QString::fromStdString(key.colour)), atlasLine(2 * p.u));
            }
        });
    });
}

std::string nameOf(const Mover& mover, QPointF at, double unit) {
    return std::to_string(static_cast<int>(mover.key.kind)) + " " + mover.key.colour + " shape " +
           std::to_string(mover.key.shape) + " radius " + std::to_string(mover.radius) + " at " +
           std::to_string(at.x()) + "," + std::to_string(at.y()) + " unit " + std::to_string(unit);
}

// Within an eighth of a pixel of the marks drawn live, as bright and of their colour (a puff's
// radius rounded to a quarter of a pixel spreads a small one's light by a few hundredths).
void expectLikeLive(const QImage& stamped, const QImage& live, const std::string& name) {
    const Weight s = weightOf(stamped), l = weightOf(live);
    ASSERT_GT(l.sum, 0) << name;
    EXPECT_NEAR(s.sum / l.sum, 1, 0.04) << name;
    for (const auto& [got, want] : {std::pair{s.red, l.red}, {s.green, l.green}, {s.blue, l.blue}})
        EXPECT_NEAR(got, want, 0.04 * std::max(want, l.sum / 8)) << name;
    EXPECT_NEAR(s.centre.x(), l.centre.x(), 0.13) << name;
    EXPECT_NEAR(s.centre.y(), l.centre.y(), 0.13) << name;
}

// One set of pictures serves all movers, one after another at the same places: each shows its own
// marks, told apart from the others by every field of its key, the map's unit and the fraction of
// a pixel its place falls on.
TEST(AtlasStamps, EachStampShowsItsOwnMarksWhereTheyWouldLand) {
    AtlasStamps stamps;
    const struct {
        double unit;
        Mover mover;
        QPointF at;
    } cases[] = {
        {1, boat("#FFFFFF"), {40, 35}},       {1, boat("#FFFFFF"), {40.13, 35.31}},
        {1, boat("#FFD66B"), {40.13, 35.31}}, {1, dot("#FFD66B"), {40.13, 35.31}},
        {1, dot("#4FA3C7"), {40.13, 35.31}},  {1, kite(0), {40.13, 35.31}},
        {1, kite(2), {40.13, 35.31}},           {1, posed(-2), {40.13, 35.31}},
        {1, posed(3), {40.13, 35.31}},         {1, kite(0), {61.07, 44.49}},
        {1.5, kite(0), {61.07, 44.49}},       {1.5, boat("#FFFFFF"), {40.13, 35.31}},
        {1, boat("#FFFFFF"), {40.02, 35.04}}, {1, puff(4.03), {40.13, 35.31}},
        {1, puff(2.2), {40.13, 35.31}},       {1, puff(4.03), {40.02, 35.04}},
        {1.5, puff(4.03), {40.02, 35.04}},
    };
    for (const auto& c : cases)
        expectLikeLive(drawn(c.unit, c.mover, c.at, &stamps), drawn(c.unit, c.mover, c.at, nullptr),
                       nameOf(c.mover, c.at, c.unit));
}

// Zoomed close, the puffs of every size at every quarter place would take more than the pictures
// may hold: they fill up to their bound and keep what they hold, and what does not fit is drawn
// live, where it belongs.
TEST(AtlasStamps, PicturesStayWithinTheirBoundAndTheRestIsDrawnLive) {
    AtlasStamps stamps;
    constexpr double zoom = 8;
    std::size_t held = 0;
    for (int size = 0; size < 120; ++size) {
        const Mover shown = puff(1.6 + size * 0.03);
        const QPointF at(14 + 0.25 / zoom * (size % 4), 12 + 0.25 / zoom * (size / 4 % 4));
        const QImage stamped = drawn(1, shown, at, &stamps, zoom);
        ASSERT_LE(stamps.bytes(), AtlasStamps::mostBytes) << size;
        EXPECT_GE(stamps.bytes(), held) << size << ": nothing held is let go of at one zoom";
        held = stamps.bytes();
        if (size % 8 == 7) expectLikeLive(stamped, drawn(1, shown, at, nullptr, zoom), nameOf(shown, at, 1));
    }
    EXPECT_GT(held, AtlasStamps::mostBytes * 3 / 4) << "the sizes drawn fill the pictures";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
