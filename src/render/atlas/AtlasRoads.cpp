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
constexpr Link kLinks[] = {{"mount-marmalade", "pine-puddle"}, {"pine-puddle", "mossy-marsh"},
                           {"mossy-marsh", "sunny-cove"},     {"sunny-cove", "noodle-town"},
                           {"noodle-town", "cactus-flats"},   {"cactus-flats", "pebble-lake"},
                           {"pebble-lake", "spark-valley"},   {"spark-valley", "mount-marmalade"}};

struct Road {
    QPainterPath path;
    double width;
};

constexpr double kCentreRoad = 5.5;
constexpr double kLinkRoad = 3.5;

} // namespace

// A road from the village to every place on the mainland, and a loop of links between places;
// centre roads and links bend to opposite sides.
void AtlasPainter::roads() const {
    std::vector<Road> list;
    const QPointF c(w / 2, h / 2);
    for (const Place& place : Place::all()) {
        if (Landmass::mainland().clearance({place.x, place.y}) < 0) continue;
        const QPointF p = at(place.x, place.y);
        const QPointF d = p - c;
        QPainterPath road;
        road.moveTo(c);
        road.quadTo((c.x() + p.x()) / 2 + 0.09 * d.y(), (c.y() + p.y()) / 2 - 0.09 * d.x(), p.x(), p.y());
        list.push_back({road, kCentreRoad});
    }
    for (const Link& link : kLinks) {
        const auto from = Place::withID(link.from), to = Place::withID(link.to);
        if (!from || !to) continue;
        const QPointF a = at(from->x, from->y), b = at(to->x, to->y);
        const QPointF d = b - a;
        QPainterPath road;
        road.moveTo(a);
        road.quadTo((a.x() + b.x()) / 2 - 0.1 * d.y(), (a.y() + b.y()) / 2 + 0.1 * d.x(), b.x(), b.y());
        list.push_back({road, kLinkRoad});
    }
    std::vector<QPainterPath> paths;
    for (const Road& road : list) {
        context.stroke(road.path, k("#CBB07E"), atlasLine((road.width + 2) * u, Qt::RoundCap));
        context.stroke(road.path, k("#EBD9B0"), atlasLine(road.width * u, Qt::RoundCap));
        context.stroke(road.path, white(0.8), atlasLine(u, Qt::RoundCap, Qt::MiterJoin, {4 * u, 5 * u}));
        paths.push_back(road.path);
    }
    bridges(paths);
}

// A wooden bridge wherever a road comes near the river, never two close together.
void AtlasPainter::bridges(const std::vector<QPainterPath>& roads) const {
    const std::vector<QPointF> river = sampledPoints(riverPath(), 12);
    if (river.empty()) return;
    std::vector<QPointF> placed;
    for (const QPainterPath& road : roads) {
        const std::vector<QPointF> s = sampledPoints(road, 60);
        for (std::size_t l = 1; l + 1 < s.size(); ++l) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const QPointF r : river) nearest = std::min(nearest, std::hypot(r.x() - s[l].x(), r.y() - s[l].y()));
            if (nearest >= 4 * u) continue;
            if (std::ranges::any_of(placed, [&](QPointF b) { return std::hypot(b.x() - s[l].x(), b.y() - s[l].y()) < 22 * u; }))
                continue;
            placed.push_back(s[l]);
            AtlasPainter local(*this);
            local.context.translate(s[l].x(), s[l].y());
            local.context.rotate(std::atan2(s[l + 1].y() - s[l].y(), s[l + 1].x() - s[l].x()));
            QPainterPath deck;
            deck.addRoundedRect(-9 * u, -5 * u, 18 * u, 10 * u, 2 * u, 2 * u);
            local.context.fill(deck, k("#9C6B43"));
            for (int m = -3; m <= 3; ++m) {
                QPainterPath plank;
                plank.addRect(m * 2.5 * u - 0.5, -5 * u, 1, 10 * u);
                local.context.fill(plank, black(0.18));
            }
            QPainterPath frame;
            frame.addRect(-9 * u, -5 * u, 18 * u, 10 * u);
            local.context.stroke(frame, k("#6B4A33"), atlasLine(1.2));
        }
    }
}

// The village green at the centre, covering the ends of the centre roads.
void AtlasPainter::towns() const {
    fillEllipse({w / 2, h / 2 + 4 * u}, 40 * u, 22 * u, k("#A8D68F"));
    for (const AtlasTownHouse& t : kAtlasTownHouses) house({w / 2 + t.dx * u, h / 2 + t.dy * u + 8 * u}, 6 * u, "#F4E6CF", t.roof);
}

} // namespace kobble::render::atlas
