/*
 * Draws the life on the land at the moment t_: trails to the holiday places, chimney smoke and the
 * lighthouse's beams. Nothing is stepped from frame to frame; positions are worked out from t_, so
 * frames can be drawn for any time in any order. Each method finds its anchor, skips what lies
 * outside the view and draws through map_, with dots and puffs going through the stamp calls and
 * the beams filled directly.
 */
#include "render/atlas/AtlasLifeMoment.hpp"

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
void AtlasLifeMoment::trailsMoving(std::span<const content::atlas::Place> places) const {
    // Shared by all trails, so the dots leave the town together and arrive together, however long
    // each trail is.
    const double p = frac(0.12 * t_);
    const QPointF s(map_.w / 2, map_.h / 2);
    for (const content::atlas::Place& place : places) {
        const QPointF e = map_.at(place.x, place.y);
        // The control point is the middle of the straight line, moved sideways by 0.12 of its
        // length. From (0, 0) to (100, 0) it is (50, -12), and the trail bows up by half of that,
        // 6.
        const QPointF c((s.x() + e.x()) / 2 + 0.12 * (e.y() - s.y()), (s.y() + e.y()) / 2 - 0.12 * (e.x() - s.x()));
        QPainterPath trail;
        trail.moveTo(s);
        trail.quadTo(c, e);
        if (!nearView(map_, trail.boundingRect(), 6 * map_.u)) continue;
        const QColor tint = asWritten(place.tint);
        AtlasStrokeStyle dashes = atlasLine(3.2 * map_.u, Qt::RoundCap, Qt::MiterJoin, {2 * map_.u, 8 * map_.u});
        // The falling offset carries the dashes away from the town, at 14 units a second over a
        // pattern 10 units long.
        dashes.dashPhase = -14 * map_.u * t_;
        // A true result from dash() has to mean that the trail is already drawn; the plain stroke
        // runs when there is no dasher or it returns false.
        if (map_.trailDashes == nullptr || !map_.trailDashes->dash(trail, tint, dashes)) map_.context.stroke(trail, tint, dashes);
        // The drawing uses the painter and point it is handed, not map_ or the place on the curve,
        // and its tint is named in the key, so one drawing can serve any dot of that colour.
        map_.stamp({.kind = AtlasStampKey::Kind::trailDot, .colour = std::string(place.tint)}, alongCurve(s, c, e, p),
                   [tint](const AtlasPainter& on, QPointF d) {
                       on.fillEllipse(d, 4.5 * on.u, 4.5 * on.u, AtlasPainter::white(1));
                       on.context.stroke(AtlasPainter::ellipse(d, 4.5 * on.u, 4.5 * on.u), tint, atlasLine(2 * on.u));
                   });
    }
}

// Three puffs a chimney, a third of a turn apart, rising, drifting and fading.
void AtlasLifeMoment::smoke() const {
    // The order of adding matters: a chimney's index sets the phase of its puffs below. A place
    // that is not found adds none.
    std::vector<QPointF> chimneys;
    for (const AtlasTownHouse& house : kAtlasTownHouses)
        chimneys.emplace_back(map_.w / 2 + (house.dx + 3.5) * map_.u, map_.h / 2 + (house.dy - 2) * map_.u);
    if (const auto town = content::atlas::Place::withID("noodle-town")) {
        const QPointF p = map_.at(town->x, town->y);
        for (const QPointF d : {QPointF(-27, 8), QPointF(15, 14), QPointF(49, 20)}) chimneys.push_back(p + d * map_.u);
    }
    if (const auto puddle = content::atlas::Place::withID("pine-puddle"))
        chimneys.push_back(map_.at(puddle->x, puddle->y) + QPointF(-31, 7) * map_.u);
    const double a0 = map_.dark ? 0.35 : 0.6;
    for (std::size_t i = 0; i < chimneys.size(); ++i) {
        const QPointF chimney = chimneys[i];
        // The margin holds the highest puff, which rises 20 units and has a radius of up to 5.
        if (!nearView(map_, chimney, 30 * map_.u)) continue;
        const double n = static_cast<double>(i);
        for (int j = 0; j < 3; ++j) {
            // At t = 0 the second chimney's puffs stand at about 0.37, 0.70 and 0.04 of their
            // rise. Opacity falls to nothing as f nears 1, so the jump back to the chimney does
            // not show.
            const double f = frac(j / 3.0 + 0.22 * t_ + 0.37 * n);
            const double r = (1.6 + 3.4 * f) * map_.u;
            map_.sizedStamp({.kind = AtlasStampKey::Kind::puff},
                            {chimney.x() + 3 * map_.u * std::sin(5 * f + n) + 5 * f * map_.u, chimney.y() - 20 * f * map_.u}, r,
                            (1 - f) * a0, [](const AtlasPainter& on, QPointF at, double radius, const QColor& colour) {
                                on.fillEllipse(at, radius, radius, colour);
                            });
        }
    }
}

// The lighthouse's glow and its two beams sweeping round, one turn in about 7 s.
void AtlasLifeMoment::beam() const {
    const auto harbour = content::atlas::Place::withID("harbor-hop");
    if (!harbour) return;
    const QPointF l = map_.at(harbour->x, harbour->y) + QPointF(40, 2) * map_.u;
    // The beams reach 70 units from the lamp, just inside this margin.
    if (!nearView(map_, l, 72 * map_.u)) return;
    const double pulse = 0.5 + 0.5 * std::sin(2.4 * t_);
    const QColor lamp("#FFE27A");
    const double glow = (4 + 2 * pulse) * map_.u;
    map_.fillEllipse(l, glow, glow, AtlasPainter::withOpacity(lamp, 0.45 + 0.3 * pulse));
    for (const double a : {0.9 * t_, std::numbers::pi + 0.9 * t_}) {
        // The tips run on an ellipse, 70 units sideways and 30 up and down, so the sweep looks
        // like a level circle seen at a slant.
        const auto tip = [&](double angle) { return l + QPointF(70 * map_.u * std::cos(angle), 30 * map_.u * std::sin(angle)); };
        map_.fillPolygon({l, tip(a - 0.16), tip(a + 0.16)}, AtlasPainter::withOpacity(lamp, map_.dark ? 0.32 : 0.2));
    }
}

} // namespace kobble::render::atlas
