/*
 * Draws the life at sea and fixes the order of the whole layer: foam lowest, then the parts of
 * lifeBetween(), then clouds. Motion comes from sines of t_, with phases that keep neighbours out
 * of step. foamLine() is the one source of the foam's measures, used by foam() here and by
 * AtlasLifeCanvas for its strip, so the two ways of drawing agree.
 */
#include "render/atlas/AtlasLifeMoment.hpp"

#include "render/atlas/AtlasLifeGeometry.hpp"

#include <cmath>
#include <string>

namespace kobble::render::atlas {
namespace {

struct Ferry {
    QPointF start, control, end;
    double offset;
};
constexpr double kFerryBob = 0.8;

// The foam's width in units, breathing from the thinnest to the thinnest and the breath.
constexpr double kFoamThinnest = 2.4;
constexpr double kFoamBreath = 1.6;

struct Anchored {
    double x, y, swing;
    std::string_view sail;
};
constexpr Anchored kAnchored[] = {{0.12, 0.92, 0.05, "#FFFFFF"}, {0.88, 0.06, 0.05, "#FFD66B"}, {0.84, 0.94, 0.04, "#FFFFFF"}};

} // namespace

void AtlasLifeMoment::life(std::span<const content::atlas::Place> trails) const {
    foam();
    lifeBetween(trails);
    clouds();
}

// AtlasLifeCanvas calls this between its own foam and clouds. A part added here appears in both
// ways of drawing, while one added to life() alone would be absent from the canvas's frames.
void AtlasLifeMoment::lifeBetween(std::span<const content::atlas::Place> trails) const {
    glints();
    trailsMoving(trails);
    sailing();
    smoke();
    kites();
    beam();
    gulls();
}

// The surf breathes in width and brightness while its dashes creep along the coast.
AtlasFoamLine AtlasLifeMoment::foamLine() const {
    // k swings between 0 and 1 in about 7 s, taking the width from 2.4 to 4 units and the opacity
    // from 0.35 to 0.6, or from 0.12 to 0.37 in the dark.
    const double k = 0.5 + 0.5 * std::sin(0.9 * t_);
    return {.width = (kFoamThinnest + kFoamBreath * k) * map_.u,
            .opacity = (map_.dark ? 0.12 : 0.35) + 0.25 * k,
            .dash = 7 * map_.u,
            .gap = 11 * map_.u,
            .phase = -5 * map_.u * t_};
}

// Must stay the upper bound of foamLine()'s width, reached at k = 1: the canvas measures its
// strip's reach by it, and wider foam would run past that.
double AtlasLifeMoment::widestFoam(double u) { return (kFoamThinnest + kFoamBreath) * u; }

void AtlasLifeMoment::foam() const {
    const AtlasFoamLine line = foamLine();
    // The outlines are scaled before stroking, not through the painter, so width and dashes stay
    // in map points and are not stretched by w and h.
    const QTransform toCanvas = QTransform::fromScale(map_.w, map_.h);
    for (const QPainterPath& coast : AtlasLifeGeometry::coasts()) {
        const QPainterPath outline = toCanvas.map(coast);
        if (!nearView(map_, outline.boundingRect(), 4 * map_.u)) continue;
        AtlasStrokeStyle style = atlasLine(line.width, Qt::FlatCap, Qt::RoundJoin, {line.dash, line.gap});
        style.dashPhase = line.phase;
        map_.context.stroke(outline, AtlasPainter::white(line.opacity), style);
    }
}

// Each glint sparkles where it lies, growing and fading; through stamps it stands on a half pixel,
// so the few sizes of a sparkle are drawn from a handful of pictures.
void AtlasLifeMoment::glints() const {
    const auto star = [](const AtlasPainter& on, QPointF at, double r, const QColor& colour) {
        const double q = 0.28 * r, x = at.x(), y = at.y();
        on.fillPolygon({{x, y - r}, {x + q, y - q}, {x + r, y}, {x + q, y + q}, {x, y + r}, {x - q, y + q},
                        {x - r, y}, {x - q, y - q}},
                       colour);
    };
    for (const AtlasGlint& g : AtlasLifeGeometry::glints()) {
        const QPointF p = map_.at(g.x, g.y);
        if (!nearView(map_, p, 5 * map_.u)) continue;
        // Clamping comes before the power, as an even power would turn the sine's negative half
        // into a second flash. The sixth power keeps flashes short: a sine of 0.9 gives 0.53, and
        // 0.5 gives 0.016, which is skipped below.
        const double a = std::pow(std::max(0.0, std::sin(g.phase + g.speed * t_)), 6);
        if (a <= 0.02) continue;
        const QPointF place = map_.stamps != nullptr ? map_.stamps->onHalfPixels(p) : p;
        map_.sizedStamp({.kind = AtlasStampKey::Kind::glint}, place, (2 + 3 * a) * map_.u, 0.9 * a, star);
    }
}

// Two ferries on their routes and three boats swinging at anchor, each with its wake.
void AtlasLifeMoment::sailing() const {
    const auto sail = [&](QPointF q, std::string_view colour) {
        if (!nearView(map_, q, 18 * map_.u)) return;
        // Wake and boat form one stamp told apart by sail colour alone, which works because all
        // boats are drawn at the same size.
        map_.stamp({.kind = AtlasStampKey::Kind::boat, .colour = std::string(colour)}, q,
                   [colour](const AtlasPainter& at, QPointF p) {
                  const AtlasSprites sprites(at);
                  sprites.wake(p, at.u);
                  sprites.boat(p, 6 * at.u, colour);
              });
    };
    const Ferry ferries[] = {{{0.5, 0.245}, {0.53, 0.175}, {0.5, 0.105}, 0},
                             {{0.56, 0.835}, {0.595, 0.8725}, {0.57, 0.91}, 2}};
    for (const Ferry& f : ferries) {
        // The sine carries the ferry there and back in about 21 s, slowing at both ends. At t = 0
        // the first is halfway and the second, with offset 2, is at 0.95 of its route.
        const double k = 0.5 + 0.5 * std::sin(0.3 * t_ + f.offset);
        const QPointF q = alongCurve(map_.at(f.start.x(), f.start.y()), map_.at(f.control.x(), f.control.y()),
                                     map_.at(f.end.x(), f.end.y()), k);
        sail(q + QPointF(0, kFerryBob * map_.u * std::sin(2.2 * t_)), "#FFD66B");
    }
    // The count has to keep step with kAnchored: a larger one would read past the table, a smaller
    // one leave boats out.
    for (int i = 0; i < 3; ++i) {
        const Anchored& b = kAnchored[i];
        // A slow drift, in fractions of the map, is joined by a quick bob of 0.9 units; i shifts
        // the phases so the boats do not move as one.
        sail({(b.x + b.swing * std::sin(0.11 * t_ + i)) * map_.w,
              (b.y + 0.012 * std::sin(0.17 * t_ + i)) * map_.h + 0.9 * map_.u * std::sin(i + 1.9 * t_)},
             b.sail);
    }
}

} // namespace kobble::render::atlas
