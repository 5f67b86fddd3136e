/*
 * Adds the small things to the mainland in layers, later ones over earlier ones, with sizes scaled
 * by map_.u. The map's detail sets how much is drawn: nothing at 0 or below, thinner cover at 1,
 * and denser cover plus sheep above that. Scattering and jitter start from fixed seeds, and
 * counters rather than chance choose the kind and colour of each plant.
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

constexpr std::string_view kFlowerColours[] = {"#FF9BB8", "#FFFFFF", "#FFD66B", "#C9A7F5", "#FF8A65"};
// Candidate sites only: those too near the coast, the map's middle or a place are skipped when
// drawn.
constexpr MapPoint kFarmsteads[] = {{0.36, 0.78}, {0.64, 0.8}, {0.7, 0.24}, {0.34, 0.24}};

} // namespace

// Ground cover, coast dots, farmsteads, lamps and sheep: only from detail 1 on.
void AtlasLand::fineDetail() const {
    if (map_.detail <= 0) return;
    const Landmass& land = Landmass::mainland();

    std::uint64_t seed = 200;
    for (const Region& region : Region::all()) {
        const bool dunes = region.id == "dune-reach", peaks = region.id == "frostfur-peaks";
        int n = 0;
        // The seed moves on once per region, not per spot, so reordering the regions changes their
        // scatter.
        for (const MapPoint spot : scatter(region.id, map_.detail == 1 ? 70 : 150, 0.017, seed++, 0.025, 0.05, 0.2)) {
            const QPointF p = map_.at(spot);
            if (dunes) {
                // Every third spot is a rock, starting with the first.
                if (n % 3 != 0) sprites_.tuft(p, 3.2 * map_.u, "#B99A55");
                else sprites_.rock(p, 2.4 * map_.u, "#B89870");
            } else if (n % 4 == 0) {
                // n is a multiple of 4 here, and 4 and 5 share no factor, so all five colours come
                // up: 0, 4, 3, 2, 1.
                sprites_.flower(p, 2.4 * map_.u, kFlowerColours[n % 5]);
            } else if (n % 9 != 0) {
                sprites_.tuft(p, 3.4 * map_.u, peaks ? "#7FA98A" : "#7DB86E");
            } else {
                // Only multiples of 9 that are not multiples of 4 get here: 9, 18 and 27, while 36
                // is a flower.
                sprites_.bush(p, 4 * map_.u, peaks ? "#3C8B63" : "#58A76B");
            }
            ++n;
        }
    }

    // Both steps are odd, so j switches between even and odd and the dots alternate in colour; an
    // even step would make them all white.
    const std::size_t step = map_.detail == 1 ? 5 : 3;
    AtlasRandom random(131);
    const auto& coast = land.coast();
    for (std::size_t j = 0; j < coast.size(); j += step) {
        const double dx = (6 * random.unit() - 3) * map_.u;
        const double dy = (6 * random.unit() - 3) * map_.u;
        map_.fillEllipse(map_.at(coast[j]) + QPointF(dx, dy), 1.4 * map_.u, 1 * map_.u,
                         AtlasPainter::withOpacity(map_.k(j % 2 == 0 ? "#FFFFFF" : "#F0B8A0"), 0.9));
    }

    for (const MapPoint site : kFarmsteads) {
        if (land.clearance(site) < 0.05 || map_.mapDistance(site.x, site.y, 0.5, 0.5) < 0.045) continue;
        if (std::ranges::any_of(Place::all(),
                                [&](const Place& p) { return map_.mapDistance(site.x, site.y, p.x, p.y) < 0.08; }))
            continue;
        const QPointF p = map_.at(site);
        sprites_.house(p, 4.5 * map_.u, "#F4E6CF", "#C95A43");
        QPainterPath barn;
        // The barn's foot is level with the house's anchor, and the fence runs 6 units below both.
        barn.addRect(p.x() + 9 * map_.u, p.y() - 8 * map_.u, 9 * map_.u, 8 * map_.u);
        map_.context.fill(barn, map_.k("#C0503F"));
        sprites_.fence({p.x() - 12 * map_.u, p.y() + 6 * map_.u}, {p.x() + 20 * map_.u, p.y() + 6 * map_.u});
    }

    for (int n = 0; n < 16; ++n) {
        // Sixteen lamps 22.5 degrees apart on an ellipse about (0.5, 0.52); the 0.2 radians turn
        // the ring off the axes.
        const double theta = n * 2 * std::numbers::pi / 16 + 0.2;
        sprites_.lamp(map_.at(0.5 + 0.17 * std::cos(theta), 0.5 + 0.145 * std::sin(theta) + 0.02), 3.4 * map_.u);
    }

    if (map_.detail == 1) return;
    for (const MapPoint p : scatter("cozy-hills", 12, 0.04, 301, 0.035, 0.075, 0.26)) sprites_.sheep(map_.at(p), 2.6 * map_.u);
    for (const MapPoint p : scatter("breeze-coast", 8, 0.05, 302, 0.035, 0.07, 0.215)) sprites_.sheep(map_.at(p), 2.6 * map_.u);
}

} // namespace kobble::render::atlas
