/*
 * Paints the river and the lake from fixed points given as fractions of the map. Each is layered
 * from the widest shape to the narrowest, so the order of the strokes and fills matters.
 */
#include "render/atlas/AtlasLand.hpp"

#include "render/atlas/AtlasPainter.hpp"

#include <array>

namespace kobble::render::atlas {
namespace {

// From the north-western peaks south, then south-east through the lowlands.
constexpr std::array<MapPoint, 8> kRiverPoints{
    {{0.25, 0.31}, {0.27, 0.38}, {0.26, 0.48}, {0.27, 0.58}, {0.31, 0.66}, {0.38, 0.72}, {0.43, 0.77}, {0.47, 0.805}}};
constexpr MapPoint kLake{0.84, 0.435};

} // namespace

// Kept apart from the painting, so that the river's strokes all share one centre line.
QPainterPath AtlasLand::riverPath() const {
    std::vector<QPointF> points;
    for (const MapPoint p : kRiverPoints) points.push_back(map_.at(p));
    return AtlasPainter::curve(points, 10);
}

void AtlasLand::river() const {
    const QPainterPath centre = riverPath();
    // The 12 unit bank goes under the 8 unit water, leaving 2 units showing on either side.
    map_.context.stroke(centre, map_.k("#E8D49E"), atlasLine(12 * map_.u, Qt::RoundCap, Qt::RoundJoin));
    map_.context.stroke(centre, map_.k("#7FC6E6"), atlasLine(8 * map_.u, Qt::RoundCap, Qt::RoundJoin));
    map_.context.stroke(centre, AtlasPainter::white(0.4), atlasLine(1.4 * map_.u, Qt::RoundCap, Qt::MiterJoin, {3 * map_.u, 9 * map_.u}));
}

void AtlasLand::lakes() const {
    const QPointF lake = map_.at(kLake);
    // The shore shows 5 units wide at the sides and 4 at the top and bottom.
    map_.fillEllipse(lake, 40 * map_.u, 24 * map_.u, map_.k("#F3E3B8"));
    map_.fillEllipse(lake, 35 * map_.u, 20 * map_.u, map_.k("#7FC6E6"));
    map_.fillEllipse({lake.x() - 8 * map_.u, lake.y() - 6 * map_.u}, 18 * map_.u, 6 * map_.u, AtlasPainter::white(0.2));
}

} // namespace kobble::render::atlas
