#include "render/atlas/AtlasPainter.hpp"

#include <array>

namespace kobble::render::atlas {
namespace {

// From the north-western peaks south, then south-east through the lowlands.
constexpr std::array<MapPoint, 8> kRiverPoints{
    {{0.25, 0.31}, {0.27, 0.38}, {0.26, 0.48}, {0.27, 0.58}, {0.31, 0.66}, {0.38, 0.72}, {0.43, 0.77}, {0.47, 0.805}}};
constexpr MapPoint kLake{0.84, 0.435};

} // namespace

QPainterPath AtlasPainter::riverPath() const {
    std::vector<QPointF> points;
    for (const MapPoint p : kRiverPoints) points.push_back(at(p));
    return curve(points, 10);
}

void AtlasPainter::river() const {
    const QPainterPath centre = riverPath();
    context.stroke(centre, k("#E8D49E"), atlasLine(12 * u, Qt::RoundCap, Qt::RoundJoin));
    context.stroke(centre, k("#7FC6E6"), atlasLine(8 * u, Qt::RoundCap, Qt::RoundJoin));
    context.stroke(centre, white(0.4), atlasLine(1.4 * u, Qt::RoundCap, Qt::MiterJoin, {3 * u, 9 * u}));
}

void AtlasPainter::lakes() const {
    const QPointF lake = at(kLake);
    fillEllipse(lake, 40 * u, 24 * u, k("#F3E3B8"));
    fillEllipse(lake, 35 * u, 20 * u, k("#7FC6E6"));
    fillEllipse({lake.x() - 8 * u, lake.y() - 6 * u}, 18 * u, 6 * u, white(0.2));
}

} // namespace kobble::render::atlas
