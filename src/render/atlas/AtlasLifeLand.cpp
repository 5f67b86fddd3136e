#include "render/atlas/AtlasLifeGeometry.hpp"
#include "render/atlas/AtlasTown.hpp"
#include "render/atlas/AtlasTrailDashes.hpp"

#include <QString>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kobble::render::atlas {
namespace {

// A colour as written, not dimmed in the dark: black when it cannot be read.
QColor asWritten(std::string_view hex) {
    const QColor colour(QString::fromUtf8(hex.data(), static_cast<qsizetype>(hex.size())));
    return colour.isValid() ? colour : QColor(Qt::black);
}

} // namespace

// From the home town to each place where own pets holiday: a dashed trail running outward and a
// dot that runs it in about 8 s.
void AtlasPainter::trailsMoving(double t, std::span<const content::atlas::Place> places) const {
    const double p = frac(0.12 * t);
    const QPointF s(w / 2, h / 2);
    for (const content::atlas::Place& place : places) {
        const QPointF e = at(place.x, place.y);
        const QPointF c((s.x() + e.x()) / 2 + 0.12 * (e.y() - s.y()), (s.y() + e.y()) / 2 - 0.12 * (e.x() - s.x()));
        QPainterPath trail;
        trail.moveTo(s);
        trail.quadTo(c, e);
        if (!nearView(*this, trail.boundingRect(), 6 * u)) continue;
        const QColor tint = asWritten(place.tint);
        AtlasStrokeStyle dashes = atlasLine(3.2 * u, Qt::RoundCap, Qt::MiterJoin, {2 * u, 8 * u});
        dashes.dashPhase = -14 * u * t;
        if (trailDashes == nullptr || !trailDashes->dash(trail, tint, dashes)) context.stroke(trail, tint, dashes);
        stamp({.kind = AtlasStampKey::Kind::trailDot, .colour = std::string(place.tint)}, alongCurve(s, c, e, p),
              [tint](const AtlasPainter& on, QPointF d) {
                  on.fillEllipse(d, 4.5 * on.u, 4.5 * on.u, white(1));
                  on.context.stroke(ellipse(d, 4.5 * on.u, 4.5 * on.u), tint, atlasLine(2 * on.u));
              });
    }
}

// Three puffs a chimney, a third of a turn apart, rising, drifting and fading.
void AtlasPainter::smoke(double t) const {
    std::vector<QPointF> chimneys;
    for (const AtlasTownHouse& house : kAtlasTownHouses)
        chimneys.emplace_back(w / 2 + (house.dx + 3.5) * u, h / 2 + (house.dy - 2) * u);
    if (const auto town = content::atlas::Place::withID("noodle-town")) {
        const QPointF p = at(town->x, town->y);
        for (const QPointF d : {QPointF(-27, 8), QPointF(15, 14), QPointF(49, 20)}) chimneys.push_back(p + d * u);
    }
    if (const auto puddle = content::atlas::Place::withID("pine-puddle"))
        chimneys.push_back(at(puddle->x, puddle->y) + QPointF(-31, 7) * u);
    const double a0 = dark ? 0.35 : 0.6;
    for (std::size_t i = 0; i < chimneys.size(); ++i) {
        const QPointF chimney = chimneys[i];
        if (!nearView(*this, chimney, 30 * u)) continue;
        const double n = static_cast<double>(i);
        for (int j = 0; j < 3; ++j) {
            const double f = frac(j / 3.0 + 0.22 * t + 0.37 * n);
            const double r = (1.6 + 3.4 * f) * u;
            sizedStamp({.kind = AtlasStampKey::Kind::puff},
                       {chimney.x() + 3 * u * std::sin(5 * f + n) + 5 * f * u, chimney.y() - 20 * f * u}, r,
                       (1 - f) * a0, [](const AtlasPainter& on, QPointF at, double radius, const QColor& colour) {
                           on.fillEllipse(at, radius, radius, colour);
                       });
        }
    }
}

// The lighthouse's glow and its two beams sweeping round, one turn in about 7 s.
void AtlasPainter::beam(double t) const {
    const auto harbour = content::atlas::Place::withID("harbor-hop");
    if (!harbour) return;
    const QPointF l = at(harbour->x, harbour->y) + QPointF(40, 2) * u;
    if (!nearView(*this, l, 72 * u)) return;
    const double pulse = 0.5 + 0.5 * std::sin(2.4 * t);
    const QColor lamp("#FFE27A");
    const double glow = (4 + 2 * pulse) * u;
    fillEllipse(l, glow, glow, withOpacity(lamp, 0.45 + 0.3 * pulse));
    for (const double a : {0.9 * t, std::numbers::pi + 0.9 * t}) {
        const auto tip = [&](double angle) { return l + QPointF(70 * u * std::cos(angle), 30 * u * std::sin(angle)); };
        fillPolygon({l, tip(a - 0.16), tip(a + 0.16)}, withOpacity(lamp, dark ? 0.32 : 0.2));
    }
}

} // namespace kobble::render::atlas
