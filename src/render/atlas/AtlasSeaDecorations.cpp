/*
 * Draws the map's sea ornaments: ferry routes, sea creatures, a compass and the title plate. Each
 * method paints straight onto the shared context and keeps nothing between calls, so within a
 * method the order of calls decides what covers what. Positions are set as fractions of the map,
 * while most sizes are multiples of the unit u.
 */
#include "render/atlas/AtlasPainter.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::render::atlas {
namespace {

struct Route {
    MapPoint start, end;
};
constexpr Route kFerryRoutes[] = {{{0.5, 0.245}, {0.5, 0.105}}, {{0.56, 0.835}, {0.57, 0.91}}};
constexpr MapPoint kSeaCreatures[] = {{0.03, 0.45}, {0.97, 0.88}, {0.74, 0.96}};

} // namespace

// The dotted routes the ferries sail, bowed a little east.
void AtlasPainter::ferries() const {
    for (const Route& route : kFerryRoutes) {
        // A quadratic curve's middle goes only halfway to its control point, so 0.03 bows the
        // route by 0.015: the first has its control at (0.53, 0.175) and passes x = 0.515 there.
        const MapPoint c{(route.start.x + route.end.x) / 2 + 0.03, (route.start.y + route.end.y) / 2};
        QPainterPath line;
        line.moveTo(at(route.start));
        line.quadTo(at(c), at(route.end));
        context.stroke(line, white(dark ? 0.5 : 0.95), atlasLine(2 * u, Qt::RoundCap, Qt::MiterJoin, {1, 7 * u}));
    }
}

void AtlasPainter::seaLife() const {
    for (const MapPoint p : kSeaCreatures) {
        fillEllipse(at(p), 7 * u, 4 * u, k("#B08A5E"));
        fillEllipse(at(p.x - 0.004, p.y - 0.006), 4 * u, 2.4 * u, white(0.25));
    }
}

void AtlasPainter::compass() const {
    const QPointF c = at(0.915, 0.9);
    const double r = 24 * u;
    const QPainterPath disc = ellipse(c, 1.25 * r, 1.25 * r);
    context.fill(disc, white(dark ? 0.12 : 0.55));
    context.stroke(disc, k("#6B8A9C"), atlasLine(1.5 * u));
    // Degrees with y growing downwards, so -90 points up: index 0 is the north needle, the longer,
    // red one.
    constexpr double angles[] = {-90, 0, 90, 180};
    for (int i = 0; i < 4; ++i) {
        const double a = angles[i] * std::numbers::pi / 180;
        const double length = (i == 0 ? 1.15 : 0.85) * r;
        // The tip, then two base corners about a quarter turn (1.57 radians) to either side. With
        // r = 24 the north tip lies 27.6 from the centre, within the disc's radius of 30.
        fillPolygon({{c.x() + length * std::cos(a), c.y() + length * std::sin(a)},
                     {c.x() + 0.2 * r * std::cos(a + 1.57), c.y() + 0.2 * r * std::sin(a + 1.57)},
                     {c.x() + 0.2 * r * std::cos(a - 1.57), c.y() + 0.2 * r * std::sin(a - 1.57)}},
                    k(i == 0 ? "#E5484D" : "#4A5568"));
    }
    const QFont font = letteringFont("Fredoka-Bold", std::max(10 * u, 9.0), 0);
    context.draw({QString::fromStdString(content::L("N")), font, k("#4A5568", 0.9)}, {c.x(), c.y() - 1.55 * r});
}

// The title plate: the world's name is its own in every language.
void AtlasPainter::cartouche() const {
    const QRectF plate(0.025 * w, 0.025 * h, 0.3 * w, 0.075 * h);
    QPainterPath shape;
    shape.addRoundedRect(plate, 8 * u, 8 * u);
    // The shadow goes down first, so that the plate hides all but its offset edge.
    context.fill(shape.translated(2 * u, 3 * u), black(0.15));
    context.fill(shape, k("#F6E8C3", 0.55));
    context.stroke(shape, k("#9C6B43", 0.8), atlasLine(2 * u));
    QPainterPath inner;
    inner.addRoundedRect(plate.adjusted(3 * u, 3 * u, -3 * u, -3 * u), 6 * u, 6 * u);
    context.stroke(inner, withOpacity(k("#9C6B43", 0.8), 0.6), atlasLine(1));
    const QFont font = letteringFont("Caveat-Bold", std::max(14 * u, 10.0), 2);
    context.draw({QStringLiteral("REVUROVADIV"), font, k("#5A3E2B", 0.95)}, plate.center());
}

} // namespace kobble::render::atlas
