/*
 * Paints the farmland around the home town, then the ring road with eight garden plots on it.
 * Fields are found by seeded random tries and drawn as soon as they pass, so a given map always
 * gets the same ones. The ring and plots follow and cover any field they touch.
 */
#include "render/atlas/AtlasLand.hpp"

#include "render/atlas/AtlasPainter.hpp"

#include "render/atlas/AtlasRandom.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::render::atlas {
namespace {

using content::atlas::Place;

constexpr std::string_view kFieldColours[] = {"#E9DC8A", "#B7DB8A", "#D8C779", "#A7D28B", "#EBCB7B"};
constexpr int kFields = 22;
constexpr int kFieldTries = 400;
constexpr double kRingX = 0.17;
constexpr double kRingY = 0.145;

} // namespace

// Crop fields on a band around the village, which rings the map's centre with its garden plots.
void AtlasLand::fieldsAndVillage() const {
    AtlasRandom random(71);
    const Landmass& land = Landmass::mainland();
    int drawn = 0;
    // Gives up after `kFieldTries`, so fewer than `kFields` fields may appear.
    for (int attempt = 0; attempt < kFieldTries && drawn < kFields; ++attempt) {
        const double a = random.in(0, 2 * std::numbers::pi);
        const double r = random.in(0.25, 0.34);
        // The band is an ellipse, wider than it is high: r 0.3 reaches 0.315 to the east but only
        // 0.246 to the south.
        const double x = 0.5 + 1.05 * r * std::cos(a), y = 0.5 + 0.82 * r * std::sin(a);
        if (Region::at({x, y}).id != "cozy-hills") continue;
        if (land.clearance({x, y}) < 0.04) continue;
        if (map_.mapDistance(x, y, 0.5, 0.5) < 0.045) continue;
        if (std::ranges::any_of(Place::all(), [&](const Place& p) { return map_.mapDistance(x, y, p.x, p.y) < 0.08; }))
            continue;
        if (x > 0.22 && x < 0.3 && y > 0.3 && y < 0.7) continue; // the river's upper course
        // Drawn only for accepted fields, so altering a test above also shifts the random values
        // that later tries receive.
        const double v = random.unit();
        sprites_.field(map_.at(x, y), map_.u * (9 + 5 * v), kFieldColours[drawn % 5], true);
        ++drawn;
    }

    const QPainterPath ring = AtlasPainter::ellipse(map_.at(0.5, 0.5), kRingX * map_.w, kRingY * map_.h);
    map_.context.stroke(ring, map_.k("#E2C79A"), atlasLine(6 * map_.u));
    map_.context.stroke(ring, AtlasPainter::white(0.85), atlasLine(1.2 * map_.u, Qt::FlatCap, Qt::MiterJoin, {4 * map_.u, 5 * map_.u}));
    for (int n = 0; n < 8; ++n) {
        // Plots stand 45 degrees apart, turned by 0.26 radians (about 15 degrees), and sit 5 units
        // below the ring's line.
        const double theta = n * 2 * std::numbers::pi / 8 + 0.26;
        const QPointF c((0.5 + kRingX * std::cos(theta)) * map_.w, (0.5 + kRingY * std::sin(theta)) * map_.h + 5 * map_.u);
        const QPainterPath plot = AtlasPainter::ellipse(c, 14 * map_.u, 8 * map_.u);
        map_.context.fill(plot, map_.k("#9ED08A"));
        map_.context.stroke(plot, AtlasPainter::white(0.6), atlasLine(1, Qt::FlatCap, Qt::MiterJoin, {2, 3}));
    }
}

} // namespace kobble::render::atlas
