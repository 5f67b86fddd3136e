/*
 * Covers the land with scenery: one function picks spots by repeatable random sampling, and
 * another runs it once per kind of sprite and hands each spot to a drawing lambda. Spots are
 * fractions of the map that `map_.at` turns into picture coordinates, while sprite sizes are
 * multiples of `map_.u`. Mesas and the oasis stand at fixed spots instead. Later painting covers
 * earlier painting, so the order of the calls is part of the picture.
 */
#include "render/atlas/AtlasLand.hpp"

#include "render/atlas/AtlasPainter.hpp"

#include "render/atlas/AtlasRandom.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::render::atlas {
namespace {

using content::atlas::Place;

constexpr double kScaledGap = 0.02;
constexpr double kHomeGap = 0.045;
constexpr int kAttemptsPerPoint = 60;
constexpr double kTerrainCoast = 0.035;

struct Mesa {
    MapPoint at;
    double size;
};
constexpr Mesa kMesas[] = {{{0.8, 0.23}, 15}, {{0.86, 0.3}, 12}, {{0.66, 0.205}, 11}};
constexpr MapPoint kOasis{0.78, 0.62};

// Cuts rather than rounds, giving a sprite a variation that depends only on its place: a pine at x
// 0.437 gets 43, 43 % 3 is 1, and its size becomes 10.5 units.
int hundredths(double v) { return static_cast<int>(100 * v); }

} // namespace

// Seeded rejection sampling inside one region, clear of the coast, the pins, the home town and
// each other, sorted north to south so that nearer sprites cover farther ones.
std::vector<MapPoint> AtlasLand::scatter(std::string_view region, int count, double gap, std::uint64_t seed,
                                         double coast, double pins, double home,
                                         const std::function<bool(double, double)>& within) const {
    // A more detailed map gets more sprites, set closer: at detail 1 a count of 7 becomes 11 (11.9
    // cut) and a gap of 0.085 becomes 0.068. Gaps below `kScaledGap` leave both as they are.
    if (map_.detail != 0 && gap >= kScaledGap) {
        count = static_cast<int>((map_.detail * 0.7 + 1) * count);
        gap *= map_.detail == 1 ? 0.8 : 0.68;
    }
    std::vector<MapPoint> chosen;
    if (count <= 0) return chosen;
    AtlasRandom random(seed);
    const Landmass& land = Landmass::mainland();
    // The cap ends the search when the region has no room left, so fewer than `count` spots may
    // come back; 7 wanted spots allow 420 attempts.
    for (int attempt = 0; attempt < kAttemptsPerPoint * count && std::ssize(chosen) < count; ++attempt) {
        // Both coordinates are drawn before any test, so the sequence of candidates depends on the
        // seed alone and not on which ones were rejected.
        const double x = random.in(0.05, 0.95);
        const double y = random.in(0.1, 0.9);
        if (Region::at({x, y}).id != region) continue;
        if (land.clearance({x, y}) < coast) continue;
        const double d0 = map_.mapDistance(x, y, 0.5, 0.5);
        // A floor around the centre that holds even for a caller passing a smaller `home`.
        if (d0 < kHomeGap) continue;
        if (std::ranges::any_of(Place::all(), [&](const Place& p) { return map_.mapDistance(x, y, p.x, p.y) < pins; }))
            continue;
        if (d0 <= home) continue;
        if (within && !within(x, y)) continue;
        // Only spots of this call are compared, so sprites from different calls may overlap.
        if (std::ranges::any_of(chosen, [&](MapPoint c) { return map_.mapDistance(x, y, c.x, c.y) < gap; })) continue;
        chosen.push_back({x, y});
    }
    std::ranges::stable_sort(chosen, {}, &MapPoint::y);
    return chosen;
}

void AtlasLand::terrain() const {
    // The control point lies 10.45 units up, but a quadratic curve rises half as far, so the arc
    // is 22 units wide and about 5.2 high.
    const auto grassArc = [this](QPointF p, std::string_view colour) {
        QPainterPath arc;
        arc.moveTo(p.x() - 11 * map_.u, p.y());
        arc.quadTo(p.x(), p.y() - 0.95 * 11 * map_.u, p.x() + 11 * map_.u, p.y());
        map_.context.stroke(arc, map_.k(colour), atlasLine(1.6, Qt::RoundCap));
    };
    // Each layer samples from its own seed, so changing the count or gap of one does not move the
    // sprites of another.
    const auto each = [this](std::string_view region, std::uint64_t seed, int count, double gap, double pins, double home,
                             const std::function<void(MapPoint, int)>& drawAt,
                             const std::function<bool(double, double)>& within = {}) {
        int i = 0;
        for (const MapPoint p : scatter(region, count, gap, seed, kTerrainCoast, pins, home, within)) drawAt(p, i++);
    };

    // The index follows the north to south sort, so the sizes repeat as 17, 21 and 25 units going
    // south.
    each("frostfur-peaks", 21, 7, 0.085, 0.09, 0.215, [&](MapPoint p, int i) { sprites_.mountain(map_.at(p), (17 + 4 * (i % 3)) * map_.u); },
         [](double, double y) { return y < 0.4; });
    each("frostfur-peaks", 22, 34, 0.03, 0.075, 0.215,
         [&](MapPoint p, int) { sprites_.pine(map_.at(p), (9 + 1.5 * (hundredths(p.x) % 3)) * map_.u); });
    each("breeze-coast", 31, 16, 0.05, 0.065, 0.215, [&](MapPoint p, int) { grassArc(map_.at(p), "#C8B66A"); });
    each("breeze-coast", 32, 14, 0.045, 0.075, 0.215, [&](MapPoint p, int) { sprites_.tree(map_.at(p), 10 * map_.u, "#6FB86A"); });
    for (const Mesa& m : kMesas) sprites_.mesa(map_.at(m.at), m.size * map_.u);
    each("cozy-hills", 41, 20, 0.05, 0.075, 0.28, [&](MapPoint p, int) { grassArc(map_.at(p), "#8FC27E"); });
    each("cozy-hills", 42, 18, 0.045, 0.075, 0.3, [&](MapPoint p, int) { sprites_.tree(map_.at(p), 10 * map_.u, "#5FB36F"); });
    each("mossy-lowlands", 51, 30, 0.036, 0.075, 0.215,
         [&](MapPoint p, int) { sprites_.tree(map_.at(p), (10 + hundredths(p.y) % 3) * map_.u, "#4E9F68"); },
         [](double x, double y) { return x < 0.3 && y < 0.6; });
    each("mossy-lowlands", 52, 5, 0.09, 0.1, 0.215, [&](MapPoint p, int) {
        const QPointF c = map_.at(p);
        map_.fillEllipse(c, 17 * map_.u, 9 * map_.u, map_.k("#8FD0E8"));
        map_.context.stroke(AtlasPainter::ellipse(c, 17 * map_.u, 9 * map_.u), map_.k("#6BAF7C"), atlasLine(3 * map_.u));
        sprites_.lilyPad({(p.x - 0.008) * map_.w, c.y()}, 4 * map_.u, hundredths(p.x) % 2 == 0);
        sprites_.reeds(map_.at(p.x + 0.03, p.y + 0.012), 8 * map_.u);
    }, [](double, double y) { return y > 0.55; });
    each("mossy-lowlands", 53, 14, 0.04, 0.075, 0.215, [&](MapPoint p, int) { sprites_.reeds(map_.at(p), 7 * map_.u); },
         [](double, double y) { return y > 0.6; });
    each("dune-reach", 61, 22, 0.05, 0.07, 0.215, [&](MapPoint p, int) { sprites_.dune(map_.at(p), 15 * map_.u); });
    each("dune-reach", 62, 9, 0.07, 0.085, 0.215, [&](MapPoint p, int) { sprites_.cactus(map_.at(p), 9 * map_.u); });
    each("dune-reach", 63, 6, 0.08, 0.075, 0.215, [&](MapPoint p, int) {
        map_.fillEllipse(map_.at(p), 6 * map_.u, 4 * map_.u, map_.k("#B08A5E"));
        map_.fillEllipse(map_.at(p.x - 0.004, p.y - 0.006), 4 * map_.u, 2.5 * map_.u, AtlasPainter::white(0.2));
    });

    // Painted after the dune, cactus and stone layers, so the water covers whatever they put
    // beneath it.
    const QPointF o = map_.at(kOasis);
    map_.fillEllipse(o, 20 * map_.u, 10 * map_.u, map_.k("#8FD0E8"));
    map_.context.stroke(AtlasPainter::ellipse(o, 20 * map_.u, 10 * map_.u), map_.k("#7AB26B"), atlasLine(3 * map_.u));
    sprites_.palm({o.x() - 14 * map_.u, o.y()}, 11 * map_.u);
    sprites_.palm({o.x() + 14 * map_.u, o.y() + 4 * map_.u}, 9 * map_.u);
}

} // namespace kobble::render::atlas
