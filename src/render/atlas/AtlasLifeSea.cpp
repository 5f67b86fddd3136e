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

void AtlasPainter::life(double t, std::span<const content::atlas::Place> trails) const {
    foam(t);
    lifeBetween(t, trails);
    clouds(t);
}

void AtlasPainter::lifeBetween(double t, std::span<const content::atlas::Place> trails) const {
    glints(t);
    trailsMoving(t, trails);
    sailing(t);
    smoke(t);
    kites(t);
    beam(t);
    gulls(t);
}

// The surf breathes in width and brightness while its dashes creep along the coast.
AtlasFoamLine AtlasPainter::foamLine(double t) const {
    const double k = 0.5 + 0.5 * std::sin(0.9 * t);
    return {.width = (kFoamThinnest + kFoamBreath * k) * u,
            .opacity = (dark ? 0.12 : 0.35) + 0.25 * k,
            .dash = 7 * u,
            .gap = 11 * u,
            .phase = -5 * u * t};
}

double AtlasPainter::widestFoam() const { return (kFoamThinnest + kFoamBreath) * u; }

void AtlasPainter::foam(double t) const {
    const AtlasFoamLine line = foamLine(t);
    const QTransform toCanvas = QTransform::fromScale(w, h);
    for (const QPainterPath& coast : AtlasLifeGeometry::coasts()) {
        const QPainterPath outline = toCanvas.map(coast);
        if (!nearView(*this, outline.boundingRect(), 4 * u)) continue;
        AtlasStrokeStyle style = atlasLine(line.width, Qt::FlatCap, Qt::RoundJoin, {line.dash, line.gap});
        style.dashPhase = line.phase;
        context.stroke(outline, white(line.opacity), style);
    }
}

// Each glint sparkles where it lies, growing and fading; through stamps it stands on a half pixel,
// so the few sizes of a sparkle are drawn from a handful of pictures.
void AtlasPainter::glints(double t) const {
    const auto star = [](const AtlasPainter& on, QPointF at, double r, const QColor& colour) {
        const double q = 0.28 * r, x = at.x(), y = at.y();
        on.fillPolygon({{x, y - r}, {x + q, y - q}, {x + r, y}, {x + q, y + q}, {x, y + r}, {x - q, y + q},
                        {x - r, y}, {x - q, y - q}},
                       colour);
    };
    for (const AtlasGlint& g : AtlasLifeGeometry::glints()) {
        const QPointF p = at(g.x, g.y);
        if (!nearView(*this, p, 5 * u)) continue;
        const double a = std::pow(std::max(0.0, std::sin(g.phase + g.speed * t)), 6);
        if (a <= 0.02) continue;
        const QPointF place = stamps != nullptr ? stamps->onHalfPixels(p) : p;
        sizedStamp({.kind = AtlasStampKey::Kind::glint}, place, (2 + 3 * a) * u, 0.9 * a, star);
    }
}

// Two ferries on their routes and three boats swinging at anchor, each with its wake.
void AtlasPainter::sailing(double t) const {
    const auto sail = [&](QPointF q, std::string_view colour) {
        if (!nearView(*this, q, 18 * u)) return;
        stamp({.kind = AtlasStampKey::Kind::boat, .colour = std::string(colour)}, q,
              [colour](const AtlasPainter& at, QPointF p) {
                  at.wake(p, at.u);
                  at.boat(p, 6 * at.u, colour);
              });
    };
    const Ferry ferries[] = {{{0.5, 0.245}, {0.53, 0.175}, {0.5, 0.105}, 0},
                             {{0.56, 0.835}, {0.595, 0.8725}, {0.57, 0.91}, 2}};
    for (const Ferry& f : ferries) {
        const double k = 0.5 + 0.5 * std::sin(0.3 * t + f.offset);
        const QPointF q = alongCurve(at(f.start.x(), f.start.y()), at(f.control.x(), f.control.y()),
                                     at(f.end.x(), f.end.y()), k);
        sail(q + QPointF(0, kFerryBob * u * std::sin(2.2 * t)), "#FFD66B");
    }
    for (int i = 0; i < 3; ++i) {
        const Anchored& b = kAnchored[i];
        sail({(b.x + b.swing * std::sin(0.11 * t + i)) * w,
              (b.y + 0.012 * std::sin(0.17 * t + i)) * h + 0.9 * u * std::sin(i + 1.9 * t)},
             b.sail);
    }
}

void AtlasPainter::wake(QPointF p, double s) const {
    const AtlasStrokeStyle style = atlasLine(1.5 * s, Qt::RoundCap);
    for (const auto& [from, to] : {std::pair{QPointF(-14, 8), QPointF(-4, 5)}, std::pair{QPointF(4, 5), QPointF(16, 8)}}) {
        QPainterPath line;
        line.moveTo(p + from * s);
        line.lineTo(p + to * s);
        context.stroke(line, white(0.6), style);
    }
}

} // namespace kobble::render::atlas
