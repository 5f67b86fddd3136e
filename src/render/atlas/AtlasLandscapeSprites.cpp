/*
 * Paints mountains, pines, trees, cacti, palms and clouds as stacks of flat shapes, back to front.
 * Each sprite is placed by an anchor point and scaled by one size, with y growing downwards, so
 * parts above the anchor have negative offsets. Shadows and highlights are see-through black or
 * white, while the solid colours go through map_.k.
 */
#include "render/atlas/AtlasSprites.hpp"

#include "render/atlas/AtlasPainter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::render::atlas {
namespace {

// Widths of the tiers from the bottom up, as shares of the bottom one.
constexpr double kPineTiers[] = {1.0, 0.8, 0.58};
// Directions in degrees; −90 points straight up, as y grows downwards.
constexpr double kPalmFronds[] = {-160, -125, -90, -55, -20};

// A box in multiples of the sprite's size, with x and y its top left corner relative to the
// anchor.
struct CactusPart {
    double x, y, width, height;
};
// The first box is the trunk: it starts 1.2 above the anchor and is 1.2 high, so it stands on it.
// The others form the two arms.
constexpr CactusPart kCactus[] = {
    {-0.17, -1.2, 0.34, 1.2}, {-0.55, -0.85, 0.26, 0.5}, {-0.55, -0.55, 0.5, 0.24}, {0.29, -0.7, 0.26, 0.42},
    {0.05, -0.45, 0.5, 0.24}};

struct Puff {
    double dx, dy, rx, ry;
};
// In units multiplied by the cloud's size, which is thus a factor and not a width: at size 1 the
// puffs reach from −33 to 37.
constexpr Puff kPuffs[] = {{-18, 2, 15, 8}, {-4, -4, 17, 11}, {12, -1, 16, 9}, {24, 3, 13, 7}, {3, 4, 26, 7}};

} // namespace

void AtlasSprites::mountain(QPointF p, double s) const {
    const double x = p.x(), y = p.y();
    map_.fillEllipse({x + 0.2 * s, y + 0.05 * s}, 1.1 * s, 0.18 * s, AtlasPainter::black(0.12));
    map_.fillPolygon({{x - s, y}, {x, y - 1.35 * s}, {x + s, y}}, map_.k("#9AA3B5"));
    // Shades the right-hand face over the full silhouette; the snow comes after it because it lies
    // across both faces.
    map_.fillPolygon({{x, y - 1.35 * s}, {x + s, y}, {x + 0.05 * s, y}}, map_.k("#7C869B"));
    map_.fillPolygon({{x - 0.3 * s, y - 0.88 * s},
                      {x, y - 1.35 * s},
                      {x + 0.3 * s, y - 0.88 * s},
                      {x + 0.14 * s, y - 0.97 * s},
                      {x, y - 0.8 * s},
                      {x - 0.13 * s, y - 0.96 * s}},
                     AtlasPainter::white(map_.dark ? 0.85 : 1));
}

// Three tiers and no trunk: the bottom tier reaches below the anchor, so pines in a row overlap.
void AtlasSprites::pine(QPointF p, double s) const {
    for (int i = 0; i < 3; ++i) {
        // The bottom tier runs from 0.25 s below the anchor to 0.8 s above it, and the next starts
        // 0.3 s above, so each tier covers the tip of the one beneath.
        const double b = p.y() - 0.55 * (1 + i) * s;
        const double hw = 0.5 * kPineTiers[i] * s;
        map_.fillPolygon({{p.x() - hw, b + 0.8 * s}, {p.x(), b - 0.25 * s}, {p.x() + hw, b + 0.8 * s}},
                         map_.k(i == 0 ? "#2E7D55" : "#3A9166"));
    }
}

void AtlasSprites::tree(QPointF p, double s, std::string_view tint) const {
    const double x = p.x(), y = p.y();
    map_.fillEllipse(p, 0.62 * s, 0.2 * s, AtlasPainter::black(0.12));
    QPainterPath trunk;
    trunk.addRect(x - 0.09 * s, y - 0.55 * s, 0.18 * s, 0.55 * s);
    map_.context.fill(trunk, map_.k("#7A5A3C"));
    // The crown's lower edge is 0.45 s above the anchor and the trunk reaches 0.55 s, so the two
    // overlap without a gap.
    map_.fillEllipse({x, y - 0.95 * s}, 0.55 * s, 0.5 * s, map_.k(tint));
    map_.fillEllipse({x - 0.15 * s, y - 1.1 * s}, 0.28 * s, 0.24 * s, AtlasPainter::white(0.18));
}

void AtlasSprites::cactus(QPointF p, double s) const {
    for (const CactusPart& part : kCactus) {
        const double width = part.width * s, height = part.height * s;
        // Half the shorter side rounds the ends fully: the trunk, 0.34 by 1.2, gets a radius of
        // 0.17 times the size.
        const double radius = std::min(width / 2, height / 2);
        QPainterPath shape;
        shape.addRoundedRect(p.x() + part.x * s, p.y() + part.y * s, width, height, radius, radius);
        map_.context.fill(shape, map_.k("#4E9B5B"));
    }
}

void AtlasSprites::palm(QPointF p, double s) const {
    // The trunk ends and all fronds begin here, so moving it keeps the palm in one piece.
    const QPointF crown(p.x() + 0.2 * s, p.y() - 1.3 * s);
    QPainterPath trunk;
    trunk.moveTo(p);
    trunk.quadTo(p.x() - 0.15 * s, p.y() - 0.7 * s, crown.x(), crown.y());
    map_.context.stroke(trunk, map_.k("#8A6A45"), atlasLine(0.14 * s, Qt::RoundCap));
    for (const double degrees : kPalmFronds) {
        const double a = degrees * std::numbers::pi / 180;
        QPainterPath frond;
        frond.moveTo(crown);
        // The added 0.3 s makes the tips droop: the upright frond ends only 0.2 s above the crown,
        // and the one at −20 degrees about 0.13 s below it.
        frond.quadTo(crown.x() + 0.5 * s * std::cos(a), crown.y() + 0.7 * s * std::sin(a),
                     crown.x() + 0.8 * s * std::cos(a), crown.y() + 0.5 * s * std::sin(a) + 0.3 * s);
        map_.context.stroke(frond, map_.k("#3F9B5E"), atlasLine(0.16 * s, Qt::RoundCap));
    }
}

void AtlasSprites::cloud(QPointF at, double size) const {
    const double x = at.x(), y = at.y(), k = size;
    map_.fillEllipse({x + 16 * k, y + 26 * k}, 30 * k, 9 * k, AtlasPainter::black(map_.dark ? 0.12 : 0.07));
    // The puffs are see-through, so the cloud is denser where they overlap.
    for (const Puff& puff : kPuffs)
        map_.fillEllipse({x + puff.dx * k, y + puff.dy * k}, puff.rx * k, puff.ry * k, AtlasPainter::white(map_.dark ? 0.3 : 0.82));
}

} // namespace kobble::render::atlas
