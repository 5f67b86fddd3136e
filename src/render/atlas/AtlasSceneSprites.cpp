/*
 * Draws the atlas's larger sprites from plain shapes filled and stroked through map_. A sprite
 * takes an anchor point and a size in canvas points, and its parts are fractions of that size, so
 * callers scale the size by the map's unit beforehand. Since y grows downward, parts above the
 * anchor have smaller y. There is no clipping between parts: depth comes from drawing order alone,
 * so moving a fill changes what it hides. Some outlines have a fixed width and do not thicken with
 * the sprite.
 */
#include "render/atlas/AtlasSprites.hpp"

#include "render/atlas/AtlasPainter.hpp"

#include <algorithm>
#include <array>

namespace kobble::render::atlas {
namespace {

QPainterPath sceneBox(double x, double y, double width, double height) {
    QPainterPath shape;
    shape.addRect(x, y, width, height);
    return shape;
}

} // namespace

// The point is the middle of the house's foot. At size 10 the walls are 16 wide and 10 high, and
// the roof runs from 9.5 to 17.5 above the ground, overlapping the wall tops by 0.5 so that no gap
// shows under the eaves. The shadow comes first so the walls cover most of it.
void AtlasSprites::house(QPointF p, double s, std::string_view wall, std::string_view roof) const {
    const double x = p.x(), y = p.y();
    map_.fillEllipse({x + 0.2 * s, y}, 1.1 * s, 0.25 * s, AtlasPainter::black(0.12));
    map_.context.fill(sceneBox(x - 0.8 * s, y - s, 1.6 * s, s), map_.k(wall));
    map_.fillPolygon({{x - s, y - 0.95 * s}, {x, y - 1.75 * s}, {x + s, y - 0.95 * s}}, map_.k(roof));
    map_.context.fill(sceneBox(x - 0.18 * s, y - 0.55 * s, 0.36 * s, 0.55 * s), map_.k("#8A5A3C"));
    map_.context.fill(sceneBox(x + 0.34 * s, y - 0.78 * s, 0.3 * s, 0.3 * s), map_.k("#9FD3E8"));
}

void AtlasSprites::boat(QPointF p, double s, std::string_view sail) const {
    const double x = p.x(), y = p.y();
    // The anchor lies inside the hull, 0.1 of the size below its top edge, which is where the mast
    // ends.
    map_.fillPolygon({{x - s, y - 0.1 * s}, {x + s, y - 0.1 * s}, {x + 0.65 * s, y + 0.3 * s}, {x - 0.65 * s, y + 0.3 * s}},
                     map_.k("#B5654A"));
    map_.context.fill(sceneBox(x - 0.04 * s, y - 1.35 * s, 0.08 * s, 1.25 * s), map_.k("#6B4A33"));
    map_.fillPolygon({{x + 0.08 * s, y - 1.3 * s}, {x + 0.75 * s, y - 0.2 * s}, {x + 0.08 * s, y - 0.2 * s}}, map_.k(sail, 0.85));
    map_.context.stroke(AtlasPainter::ellipse({x, y + 0.35 * s}, 1.25 * s, 0.2 * s), AtlasPainter::white(0.7), atlasLine(1));
}

void AtlasSprites::dune(QPointF p, double s) const {
    const double x = p.x(), y = p.y();
    QPainterPath body;
    body.moveTo(x - s, y);
    // A quadratic curve rises only half as far as its control point here, so the crest is 0.45 of
    // the size high, not 0.9.
    body.quadTo(x - 0.1 * s, y - 0.9 * s, x + s, y);
    body.closeSubpath();
    map_.context.fill(body, map_.k("#EBC98C"));
    QPainterPath flank;
    // Starts 0.4 of the size up, a little under the crest, which keeps the shaded side within the
    // body without a clip.
    flank.moveTo(x + 0.05 * s, y - 0.4 * s);
    flank.quadTo(x + 0.5 * s, y - 0.3 * s, x + s, y);
    flank.lineTo(x + 0.05 * s, y);
    flank.closeSubpath();
    map_.context.fill(flank, AtlasPainter::withOpacity(map_.k("#D9A86A"), 0.7));
}

void AtlasSprites::reeds(QPointF p, double s) const {
    struct Stem {
        double d, height;
    };
    // Each stem is a sideways offset and a height. The tip goes out to 1.6 times the offset, so
    // the outer stems lean away, from 0.25 to 0.4 of the size, and the middle one, at 0, stays
    // straight.
    for (const Stem stem : {Stem{-0.25, 1.0}, Stem{0, 1.3}, Stem{0.25, 0.9}}) {
        const double d = stem.d * s, height = stem.height * s;
        QPainterPath line;
        line.moveTo(p.x() + d, p.y());
        line.quadTo(p.x() + d, p.y() - 0.5 * height, p.x() + 1.6 * d, p.y() - height);
        // Below a size of 10 the stems stop thinning at 1 point, so they stay visible on small
        // maps.
        map_.context.stroke(line, map_.k("#6E8F3E"), atlasLine(std::max(0.1 * s, 1.0), Qt::RoundCap));
        map_.fillEllipse({p.x() + 1.6 * d, p.y() - height}, 0.08 * s, 0.16 * s, map_.k("#8A5A3C"));
    }
}

void AtlasSprites::lilyPad(QPointF p, double s, bool flower) const {
    const double x = p.x(), y = p.y();
    map_.fillEllipse(p, s, 0.6 * s, map_.k("#5DAF6A"));
    // The notch is a wedge painted over the pad, not cut out of it. It reaches 1.05 of the size,
    // past the pad's edge at 1, so no green rim is left.
    map_.fillPolygon({{x, y}, {x + 1.05 * s, y - 0.3 * s}, {x + 1.05 * s, y + 0.2 * s}}, map_.k("#6FC4DC"));
    if (flower) map_.fillEllipse({x - 0.2 * s, y - 0.1 * s}, 0.28 * s, 0.24 * s, map_.k("#FF9BB8"));
}

void AtlasSprites::field(QPointF p, double s, std::string_view colour, bool rows) const {
    const double x = p.x(), y = p.y();
    const std::array<QPointF, 4> corners{
        {{x - s, y - 0.35 * s}, {x + 0.9 * s, y - 0.5 * s}, {x + s, y + 0.35 * s}, {x - 0.9 * s, y + 0.5 * s}}};
    const QPainterPath shape = AtlasPainter::path(corners, true);
    map_.context.fill(shape, map_.k(colour));
    map_.context.stroke(shape, AtlasPainter::white(0.35), atlasLine(1));
    if (!rows) return;
    for (const double t : {0.25, 0.5, 0.75}) {
        QPainterPath furrow;
        // t moves the furrow down the field while the two ends keep the field's slant. At t = 0.5
        // it runs from 0.05 of the size below the centre on the left to 0.075 above it on the
        // right, close to the slanted sides.
        furrow.moveTo(x - 0.95 * s, y - 0.4 * s + 0.9 * s * t);
        furrow.lineTo(x + 0.95 * s, y - 0.5 * s + 0.85 * s * t);
        map_.context.stroke(furrow, AtlasPainter::black(0.12), atlasLine(1));
    }
}

void AtlasSprites::umbrella(QPointF p, double s, std::string_view canopy) const {
    const double x = p.x(), y = p.y();
    // The pole goes up to 1.1 and the canopy's lower edge is at 1.05, so the canopy, drawn after
    // it, hides the top of the pole.
    map_.context.fill(sceneBox(x - 0.05 * s, y - 1.1 * s, 0.1 * s, 1.1 * s), map_.k("#6B4A33"));
    QPainterPath top;
    top.moveTo(x - 0.85 * s, y - 1.05 * s);
    top.quadTo(x, y - 1.9 * s, x + 0.85 * s, y - 1.05 * s);
    top.closeSubpath();
    map_.context.fill(top, map_.k(canopy));
    // The pale panel stops at 1.37, under the canopy's crest at 1.475, so it does not stick out of
    // the curve.
    map_.fillPolygon({{x - 0.15 * s, y - 1.37 * s}, {x + 0.15 * s, y - 1.37 * s}, {x + 0.2 * s, y - 1.05 * s},
                      {x - 0.2 * s, y - 1.05 * s}},
                     AtlasPainter::white(0.6));
}

void AtlasSprites::castle(QPointF p, double s) const {
    const double x = p.x(), y = p.y();
    map_.context.fill(sceneBox(x - 0.7 * s, y - 0.55 * s, 1.4 * s, 0.55 * s), map_.k("#E4B97A"));
    // Three battlements 0.3 wide with gaps of 0.25; the outer two end flush with the wall at -0.7
    // and 0.7.
    for (const double d : {-0.7, -0.15, 0.4}) map_.context.fill(sceneBox(x + d * s, y - 0.8 * s, 0.3 * s, 0.25 * s), map_.k("#E4B97A"));
    map_.context.fill(sceneBox(x - 0.1 * s, y - 0.3 * s, 0.2 * s, 0.3 * s), map_.k("#B88A52"));
    // The flagpole's foot is at 0.8, the top of the middle battlement.
    map_.context.fill(sceneBox(x + 0.03 * s, y - 1.25 * s, 0.05 * s, 0.45 * s), map_.k("#6B4A33"));
    map_.fillPolygon({{x + 0.08 * s, y - 1.25 * s}, {x + 0.4 * s, y - 1.12 * s}, {x + 0.08 * s, y - s}}, map_.k("#E5484D"));
}

void AtlasSprites::lighthouse(QPointF p, double s) const {
    const double x = p.x(), y = p.y();
    map_.fillPolygon({{x - 0.42 * s, y}, {x - 0.26 * s, y - 1.9 * s}, {x + 0.26 * s, y - 1.9 * s}, {x + 0.42 * s, y}},
                     map_.k("#FFFFFF", 0.85));
    for (const double n : {0.35, 1.0}) {
        // The band's half-width shrinks with height as the tower does: 0.365 of the size at 0.35
        // up, where the tower has about 0.39, and 0.3 at 1.0, where it has about 0.336. A change
        // to the tower's taper needs one here too.
        const double q = (0.4 - 0.1 * n) * s;
        map_.fillPolygon({{x - q, y - n * s}, {x - q + 0.04 * s, y - (n + 0.4) * s}, {x + q - 0.04 * s, y - (n + 0.4) * s},
                          {x + q, y - n * s}},
                         map_.k("#E5484D"));
    }
    map_.context.fill(sceneBox(x - 0.3 * s, y - 2.25 * s, 0.6 * s, 0.35 * s), map_.k("#FFE27A"));
    map_.fillPolygon({{x - 0.38 * s, y - 2.25 * s}, {x, y - 2.7 * s}, {x + 0.38 * s, y - 2.25 * s}}, map_.k("#4A5568"));
}

void AtlasSprites::kite(QPointF p, double s, std::string_view cloth) const {
    const double x = p.x(), y = p.y();
    QPainterPath tail;
    tail.moveTo(x, y + 0.9 * s);
    tail.quadTo(x + 0.5 * s, y + 1.5 * s, x - 0.3 * s, y + 2.4 * s);
    // The tail hangs from the lower tip. Its width and dashes are fixed, so a larger kite shows
    // more dashes, not longer ones.
    map_.context.stroke(tail, AtlasPainter::white(0.9), atlasLine(1.2, Qt::FlatCap, Qt::MiterJoin, {3, 3}));
    map_.fillPolygon({{x, y - s}, {x + 0.65 * s, y}, {x, y + 0.9 * s}, {x - 0.65 * s, y}}, map_.k(cloth, 0.85));
    QPainterPath spar;
    spar.moveTo(x, y - s);
    spar.lineTo(x, y + 0.9 * s);
    map_.context.stroke(spar, AtlasPainter::white(0.7), atlasLine(1));
}

// The strata bands are not clipped to the body: the upper ones reach a little past its sides.
void AtlasSprites::mesa(QPointF p, double s) const {
    const double x = p.x(), y = p.y();
    map_.fillEllipse({x + 0.2 * s, y}, 1.2 * s, 0.2 * s, AtlasPainter::black(0.12));
    map_.fillPolygon({{x - s, y}, {x - 0.8 * s, y - 1.1 * s}, {x + 0.7 * s, y - 1.1 * s}, {x + s, y}}, map_.k("#D98A4A"));
    constexpr std::string_view strata[] = {"#E8A465", "#C47638", "#E8A465"};
    // Each band lies 0.3 of the size above the last and is 0.06 narrower: the lowest spans -0.9 to
    // 0.9, the third -0.86 to 0.82.
    for (int i = 0; i < 3; ++i)
        map_.context.fill(sceneBox(x - 0.9 * s + 0.02 * i * s, y - (0.3 + 0.3 * i) * s, (1.8 - 0.06 * i) * s, 0.12 * s),
                          AtlasPainter::withOpacity(map_.k(strata[i]), 0.8));
    // The pale rim sits on the body's top edge and shares its two corners, so a change to the
    // body's top must be made here as well.
    map_.fillPolygon({{x - 0.8 * s, y - 1.1 * s}, {x + 0.7 * s, y - 1.1 * s}, {x + 0.62 * s, y - 1.22 * s},
                      {x - 0.7 * s, y - 1.22 * s}},
                map_.k("#F2BF86"));
}

// Here s is the length of one unit, not the sprite's size: the offsets reach 14 units to the left
// and 16 to the right. The two strokes slope down and away from a gap of 8 units around the point,
// which their round caps narrow by 0.75 on each side.
void AtlasSprites::wake(QPointF p, double s) const {
    const AtlasStrokeStyle style = atlasLine(1.5 * s, Qt::RoundCap);
    for (const auto& [from, to] : {std::pair{QPointF(-14, 8), QPointF(-4, 5)}, std::pair{QPointF(4, 5), QPointF(16, 8)}}) {
        QPainterPath line;
        line.moveTo(p + from * s);
        line.lineTo(p + to * s);
        map_.context.stroke(line, AtlasPainter::white(0.6), style);
    }
}

} // namespace kobble::render::atlas
