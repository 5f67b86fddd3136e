#include "render/atlas/AtlasLifeMoment.hpp"

#include "render/atlas/AtlasLifeGeometry.hpp"

#include <cmath>

namespace kobble::render::atlas {
namespace {

struct Kite {
    double dx, dy;
    std::string_view cloth;
    double size;
};
constexpr Kite kKites[] = {{-50, -6, "#E5484D", 8}, {52, -12, "#F2B24A", 7}, {40, 8, "#4FA3C7", 6}};

struct Cloud {
    double y, phase, speed, size;
};
constexpr Cloud kClouds[] = {{0.22, 0.1, 0.006, 1.0},  {0.46, 0.55, 0.0045, 1.3}, {0.7, 0.3, 0.0055, 0.9},
                             {0.36, 0.85, 0.0035, 0.8}, {0.86, 0.65, 0.005, 1.1},  {0.6, 0, 0.0042, 1.2}};

// A gull of wing span 2s, its wings flapped by `flap` (-1 to 1), its body at `at`.
void gull(const AtlasPainter& on, QPointF at, double s, double flap) {
    const double x = at.x(), y = at.y();
    const double ty = y - 0.7 * s * flap, cy = y - s / 2 - 0.3 * s * flap;
    QPainterPath gull;
    gull.moveTo(x - s, ty);
    gull.quadTo(x - s / 2, cy, x, y);
    gull.quadTo(x + s / 2, cy, x + s, ty);
    on.context.stroke(gull, AtlasPainter::black(0.15), atlasLine(2.4 * on.u, Qt::RoundCap, Qt::RoundJoin));
    on.context.stroke(gull.translated(0, -1), AtlasPainter::white(0.95),
                      atlasLine(1.8 * on.u, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

// Three kites dancing over the windy cliff, culled together.
void AtlasLifeMoment::kites() const {
    const auto place = content::atlas::Place::withID("breezy-bluffs");
    if (!place) return;
    const QPointF p = map_.at(place->x, place->y);
    if (!nearView(map_, p, 80 * map_.u)) return;
    for (int i = 0; i < 3; ++i) {
        const Kite& kite = kKites[i];
        const QPointF q(p.x() + kite.dx * map_.u + 5 * map_.u * std::sin(1.1 * t_ + 2 * i),
                        p.y() + kite.dy * map_.u + 3 * map_.u * std::sin(1.7 * t_ + i));
        map_.stamp({.kind = AtlasStampKey::Kind::kite, .shape = i}, q,
                   [&kite](const AtlasPainter& at, QPointF p) { AtlasSprites(at).kite(p, kite.size * at.u, kite.cloth); });
    }
}

// Gulls crossing from west to east, each at its own pace, flapping; more of them with detail. The
// last two fly below the map's foot, seen only when the view reaches past it. Through stamps they
// fly on half pixels and their wing tips stand on half pixels, so every flap of a crossing is
// drawn from a few hundred pictures, which fit beside the other movers' at the atlas window's size.
void AtlasLifeMoment::gulls() const {
    const int n = map_.detail != 0 ? 8 : 5;
    for (int i = 0; i < n; ++i) {
        const double f = frac((0.011 + 0.002 * i) * t_ + 0.23 * i);
        const QPointF at((1.16 * f - 0.08) * map_.w, (0.12 + 0.17 * i + 0.02 * std::sin(0.6 * t_ + i)) * map_.h);
        if (!nearView(map_, at, 10 * map_.u)) continue;
        const double flap = std::sin(1.3 * i + 7 * t_);
        const double s = (5 + 1.5 * (i % 2)) * map_.u;
        if (map_.stamps == nullptr) {
            gull(map_, at, s, flap);
            continue;
        }
        const double half = 1 / (0.7 * s * 2 * map_.stamps->pixelsPerPoint());
        const long pose = std::lround(flap / half);
        map_.stamp({.kind = AtlasStampKey::Kind::gull, .shape = i % 2, .pose = pose}, map_.stamps->onHalfPixels(at),
                   [s, flap = static_cast<double>(pose) * half](const AtlasPainter& on, QPointF p) {
                       gull(on, p, s, flap);
                   });
    }
}

// Six clouds drifting east with their shadows, coming round again from the west.
std::vector<AtlasCloudPlace> AtlasLifeMoment::cloudsAt() const {
    std::vector<AtlasCloudPlace> shown;
    for (int i = 0; i < std::ssize(kClouds); ++i) {
        const Cloud& cloud = kClouds[i];
        const QPointF at((std::fmod(cloud.speed * t_ + cloud.phase, 1.4) - 0.2) * map_.w, cloud.y * map_.h);
        const double k = cloud.size * map_.u;
        if (nearView(map_, at, 48 * k)) shown.push_back({.index = i, .at = at, .size = k});
    }
    return shown;
}

void AtlasLifeMoment::clouds() const {
    for (const AtlasCloudPlace& shown : cloudsAt()) sprites_.cloud(shown.at, shown.size);
}

} // namespace kobble::render::atlas
