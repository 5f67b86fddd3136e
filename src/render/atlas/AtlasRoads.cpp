/*
 * Draws the road network, its river crossings and the village in the middle. roads() first
 * collects every curve, then strokes them, and hands the same paths to bridges(), which compares
 * points sampled along them with points sampled along the river. Positions come from map
 * fractions, while widths and distances are mostly multiples of map_.u, so the picture keeps its
 * proportions as the map's size changes.
 */
#include "render/atlas/AtlasLand.hpp"

#include "render/atlas/AtlasPainter.hpp"

#include "render/atlas/AtlasSampledPoints.hpp"
#include "render/atlas/AtlasTown.hpp"

#include <cmath>
#include <limits>

namespace kobble::render::atlas {
namespace {

using content::atlas::Place;

struct Link {
    std::string_view from, to;
};
// The ids are looked up when the roads are drawn, and a link with an id that finds no place is
// dropped. The last link returns to the first place, which closes the loop.
constexpr Link kLinks[] = {{"mount-marmalade", "pine-puddle"}, {"pine-puddle", "mossy-marsh"},
                           {"mossy-marsh", "sunny-cove"},     {"sunny-cove", "noodle-town"},
                           {"noodle-town", "cactus-flats"},   {"cactus-flats", "pebble-lake"},
                           {"pebble-lake", "spark-valley"},   {"spark-valley", "mount-marmalade"}};

struct Road {
    QPainterPath path;
    // In units of map_.u, for the surface alone. The darker casing is stroked 2 units wider, so 1
    // unit of it shows on either side.
    double width;
};

constexpr double kCentreRoad = 5.5;
constexpr double kLinkRoad = 3.5;

} // namespace

// A road from the village to every place on the mainland, and a loop of links between places;
// centre roads and links bend to opposite sides.
void AtlasLand::roads() const {
    std::vector<Road> list;
    const QPointF c(map_.w / 2, map_.h / 2);
    for (const Place& place : Place::all()) {
        // Places with a negative clearance from the mainland get no centre road.
        if (Landmass::mainland().clearance({place.x, place.y}) < 0) continue;
        const QPointF p = map_.at(place.x, place.y);
        const QPointF d = p - c;
        QPainterPath road;
        road.moveTo(c);
        // The control point sits off the midpoint, at right angles to the road, by 0.09 of its
        // length. For d = (100, 0) that is 9 upward, and the curve itself bows by half as much,
        // 4.5; the links below use the opposite signs.
        road.quadTo((c.x() + p.x()) / 2 + 0.09 * d.y(), (c.y() + p.y()) / 2 - 0.09 * d.x(), p.x(), p.y());
        list.push_back({road, kCentreRoad});
    }
    for (const Link& link : kLinks) {
        const auto from = Place::withID(link.from), to = Place::withID(link.to);
        if (!from || !to) continue;
        const QPointF a = map_.at(from->x, from->y), b = map_.at(to->x, to->y);
        const QPointF d = b - a;
        QPainterPath road;
        road.moveTo(a);
        road.quadTo((a.x() + b.x()) / 2 - 0.1 * d.y(), (a.y() + b.y()) / 2 + 0.1 * d.x(), b.x(), b.y());
        list.push_back({road, kLinkRoad});
    }
    std::vector<QPainterPath> paths;
    for (const Road& road : list) {
        // Casing, surface, then dashed centre line, finished road by road, so where two roads
        // cross the later one lies on top.
        map_.context.stroke(road.path, map_.k("#CBB07E"), atlasLine((road.width + 2) * map_.u, Qt::RoundCap));
        map_.context.stroke(road.path, map_.k("#EBD9B0"), atlasLine(road.width * map_.u, Qt::RoundCap));
        map_.context.stroke(road.path, AtlasPainter::white(0.8), atlasLine(map_.u, Qt::RoundCap, Qt::MiterJoin, {4 * map_.u, 5 * map_.u}));
        paths.push_back(road.path);
    }
    // Called once every road is stroked, so that no road paints over a bridge deck.
    bridges(paths);
}

// A wooden bridge wherever a road comes near the river, never two close together.
void AtlasLand::bridges(const std::vector<QPainterPath>& roads) const {
    const std::vector<QPointF> river = sampledPoints(riverPath(), 12);
    if (river.empty()) return;
    std::vector<QPointF> placed;
    for (const QPainterPath& road : roads) {
        const std::vector<QPointF> s = sampledPoints(road, 60);
        // The first and last samples are left out: the ends of a road get no bridge, and s[l + 1]
        // below must exist to give the direction.
        for (std::size_t l = 1; l + 1 < s.size(); ++l) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const QPointF r : river) nearest = std::min(nearest, std::hypot(r.x() - s[l].x(), r.y() - s[l].y()));
            if (nearest >= 4 * map_.u) continue;
            // The check covers bridges of all earlier roads too, so where several roads cross the
            // river side by side only the first gets a bridge within 22 units.
            if (std::ranges::any_of(placed, [&](QPointF b) { return std::hypot(b.x() - s[l].x(), b.y() - s[l].y()) < 22 * map_.u; }))
                continue;
            placed.push_back(s[l]);
            AtlasPainter local(map_);
            local.context.translate(s[l].x(), s[l].y());
            // Turns the x axis along the road toward the next sample, so the deck below can be
            // laid out flat around the origin, 18 units along the road and 10 across.
            local.context.rotate(std::atan2(s[l + 1].y() - s[l].y(), s[l + 1].x() - s[l].x()));
            QPainterPath deck;
            deck.addRoundedRect(-9 * map_.u, -5 * map_.u, 18 * map_.u, 10 * map_.u, 2 * map_.u, 2 * map_.u);
            local.context.fill(deck, map_.k("#9C6B43"));
            // Seven plank seams, 2.5 units apart from -7.5 to 7.5, each 1 wide whatever the unit;
            // the 0.5 centres them on their spots.
            for (int m = -3; m <= 3; ++m) {
                QPainterPath plank;
                plank.addRect(m * 2.5 * map_.u - 0.5, -5 * map_.u, 1, 10 * map_.u);
                local.context.fill(plank, AtlasPainter::black(0.18));
            }
            QPainterPath frame;
            frame.addRect(-9 * map_.u, -5 * map_.u, 18 * map_.u, 10 * map_.u);
            local.context.stroke(frame, map_.k("#6B4A33"), atlasLine(1.2));
        }
    }
}

// The village green at the centre, covering the ends of the centre roads.
void AtlasLand::towns() const {
    map_.fillEllipse({map_.w / 2, map_.h / 2 + 4 * map_.u}, 40 * map_.u, 22 * map_.u, map_.k("#A8D68F"));
    for (const AtlasTownHouse& t : kAtlasTownHouses) sprites_.house({map_.w / 2 + t.dx * map_.u, map_.h / 2 + t.dy * map_.u + 8 * map_.u}, 6 * map_.u, "#F4E6CF", t.roof);
}

} // namespace kobble::render::atlas
