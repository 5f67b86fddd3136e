#include "render/atlas/AtlasPainter.hpp"

#include "render/atlas/AtlasRandom.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kobble::render::atlas {
namespace {

using content::atlas::Place;

constexpr std::string_view kFlowerColours[] = {"#FF9BB8", "#FFFFFF", "#FFD66B", "#C9A7F5", "#FF8A65"};
constexpr MapPoint kFarmsteads[] = {{0.36, 0.78}, {0.64, 0.8}, {0.7, 0.24}, {0.34, 0.24}};

} // namespace

// Ground cover, coast dots, farmsteads, lamps and sheep: only from detail 1 on.
void AtlasPainter::fineDetail() const {
    if (detail <= 0) return;
    const Landmass& land = Landmass::mainland();

    std::uint64_t seed = 200;
    for (const Region& region : Region::all()) {
        const bool dunes = region.id == "dune-reach", peaks = region.id == "frostfur-peaks";
        int n = 0;
        for (const MapPoint spot : scatter(region.id, detail == 1 ? 70 : 150, 0.017, seed++, 0.025, 0.05, 0.2)) {
            const QPointF p = at(spot);
            if (dunes) {
                if (n % 3 != 0) tuft(p, 3.2 * u, "#B99A55");
                else rock(p, 2.4 * u, "#B89870");
            } else if (n % 4 == 0) {
                flower(p, 2.4 * u, kFlowerColours[n % 5]);
            } else if (n % 9 != 0) {
                tuft(p, 3.4 * u, peaks ? "#7FA98A" : "#7DB86E");
            } else {
                bush(p, 4 * u, peaks ? "#3C8B63" : "#58A76B");
            }
            ++n;
        }
    }

    const std::size_t step = detail == 1 ? 5 : 3;
    AtlasRandom random(131);
    const auto& coast = land.coast();
    for (std::size_t j = 0; j < coast.size(); j += step) {
        const double dx = (6 * random.unit() - 3) * u;
        const double dy = (6 * random.unit() - 3) * u;
        fillEllipse(at(coast[j]) + QPointF(dx, dy), 1.4 * u, 1 * u,
                    withOpacity(k(j % 2 == 0 ? "#FFFFFF" : "#F0B8A0"), 0.9));
    }

    for (const MapPoint site : kFarmsteads) {
        if (land.clearance(site) < 0.05 || mapDistance(site.x, site.y, 0.5, 0.5) < 0.045) continue;
        if (std::ranges::any_of(Place::all(),
                                [&](const Place& p) { return mapDistance(site.x, site.y, p.x, p.y) < 0.08; }))
            continue;
        const QPointF p = at(site);
        house(p, 4.5 * u, "#F4E6CF", "#C95A43");
        QPainterPath barn;
        barn.addRect(p.x() + 9 * u, p.y() - 8 * u, 9 * u, 8 * u);
        context.fill(barn, k("#C0503F"));
        fence({p.x() - 12 * u, p.y() + 6 * u}, {p.x() + 20 * u, p.y() + 6 * u});
    }

    for (int n = 0; n < 16; ++n) {
        const double theta = n * 2 * std::numbers::pi / 16 + 0.2;
        lamp(at(0.5 + 0.17 * std::cos(theta), 0.5 + 0.145 * std::sin(theta) + 0.02), 3.4 * u);
    }

    if (detail == 1) return;
    for (const MapPoint p : scatter("cozy-hills", 12, 0.04, 301, 0.035, 0.075, 0.26)) sheep(at(p), 2.6 * u);
    for (const MapPoint p : scatter("breeze-coast", 8, 0.05, 302, 0.035, 0.07, 0.215)) sheep(at(p), 2.6 * u);
}

} // namespace kobble::render::atlas
