/*
 * Builds the glints scattered over the sea and the coast outlines, and hands out references to
 * them. Each table is a function-local static, filled on the first call and constant from then on.
 */
#include "render/atlas/AtlasLifeGeometry.hpp"

#include "render/atlas/AtlasRandom.hpp"

#include <cmath>

namespace kobble::render::atlas {
namespace {

constexpr int kGlints = 34;
constexpr int kGlintTries = 800;
constexpr double kGlintSeaClearance = -0.06;

std::vector<AtlasGlint> scatterGlints() {
    AtlasRandom random(91);
    std::vector<AtlasGlint> glints;
    for (int tried = 0; tried < kGlintTries && glints.size() < kGlints; ++tried) {
        // Four numbers are drawn on each try, in field order, even for a point that is then
        // rejected. Reordering the fields or testing earlier would move the later glints.
        const AtlasGlint g{.x = 0.02 + 0.96 * random.unit(),
                           .y = 0.03 + 0.95 * random.unit(),
                           .phase = 6.28 * random.unit(),
                           .speed = 0.6 + random.unit()};
        if (Landmass::deepestClearance({g.x, g.y}) < kGlintSeaClearance) glints.push_back(g);
    }
    return glints;
}

std::vector<QPainterPath> outlineCoasts() {
    std::vector<QPainterPath> coasts;
    for (const Landmass& land : Landmass::all()) {
        std::vector<QPointF> points;
        for (const MapPoint& p : land.coast()) points.emplace_back(p.x, p.y);
        coasts.push_back(AtlasPainter::path(points, true));
    }
    return coasts;
}

} // namespace

const std::vector<AtlasGlint>& AtlasLifeGeometry::glints() {
    static const std::vector<AtlasGlint> table = scatterGlints();
    return table;
}

const std::vector<QPainterPath>& AtlasLifeGeometry::coasts() {
    static const std::vector<QPainterPath> table = outlineCoasts();
    return table;
}

// Rounding down keeps negative input in range too: -0.25 gives 0.75.
double frac(double v) { return v - std::floor(v); }

} // namespace kobble::render::atlas
