/*
 * Draws the map's frame (sky, grid, waves and shores) and holds the colour, path and font helpers
 * that layers share. paint() lays the layers down back to front, each on its own copy of the
 * painter, with all copies drawing to the same target. Positions in the unit square are scaled by
 * w and h, while sizes meant to follow the map's width are multiples of u. Nothing here keeps
 * state between calls, so order alone decides what covers what.
 */
#include "render/atlas/AtlasPainter.hpp"

#include "render/atlas/AtlasRandom.hpp"
#include "render/theme/FontLibrary.hpp"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace kobble::render::atlas {
namespace {

constexpr int kWaves = 110;
constexpr int kWaveTries = 2000;
constexpr double kWaveSeaClearance = -0.07;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Halo {
    double width;
    std::string_view colour;
    double opacity;
};

} // namespace

AtlasStrokeStyle atlasLine(double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join, std::vector<double> dash) {
    return {.width = width, .cap = cap, .join = join, .miterLimit = 10, .dash = std::move(dash), .dashPhase = 0};
}

// u follows the width alone: a canvas 1080 wide gives u = 2 whatever its height. Fonts, stamps and
// trail dashes keep their defaults until the caller sets them.
AtlasPainter AtlasPainter::over(AtlasPaintContext context, double w, double h, bool dark, int detail) {
    return {.context = std::move(context),
            .w = w,
            .h = h,
            .dark = dark,
            .u = w / 540,
            .detail = detail,
            .visible = QRectF(0, 0, w, h)};
}

// Drops the first character unread, reads hex digits until one fails and keeps the last six, so
// "#FFF" is 0x000FFF, not white. In dark mode each channel is multiplied by the factor: "#FFFFFF"
// at 0.5 gives mid grey.
QColor AtlasPainter::k(std::string_view hex, double darkFactor) const {
    std::uint32_t value = 0;
    // substr throws when its start lies past the end, hence the min for an empty string.
    for (const char c : hex.substr(std::min<std::size_t>(1, hex.size()))) {
        const int digit = hexDigit(c);
        if (digit < 0) break;
        value = ((value << 4) | static_cast<std::uint32_t>(digit)) & 0xFFFFFFU;
    }
    const double f = dark ? darkFactor : 1;
    return QColor::fromRgbF(static_cast<float>(((value >> 16) & 0xFF) / 255.0 * f),
                            static_cast<float>(((value >> 8) & 0xFF) / 255.0 * f),
                            static_cast<float>((value & 0xFF) / 255.0 * f));
}

QColor AtlasPainter::withOpacity(QColor colour, double opacity) {
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

QPainterPath AtlasPainter::path(std::span<const QPointF> points, bool closed) {
    QPainterPath shape;
    if (points.empty()) return shape;
    shape.moveTo(points.front());
    for (const QPointF& p : points.subspan(1)) shape.lineTo(p);
    if (closed) shape.closeSubpath();
    return shape;
}

QPainterPath AtlasPainter::coastPath(const Landmass& land) const {
    std::vector<QPointF> points;
    points.reserve(land.coast().size());
    for (const MapPoint& p : land.coast()) points.push_back(at(p));
    return path(points, true);
}

// A uniform Catmull-Rom spline through the points, the ends repeated.
QPainterPath AtlasPainter::curve(std::span<const QPointF> points, int steps) {
    if (points.empty()) return {};
    const std::size_t n = points.size();
    std::vector<QPointF> out;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1],
                      p3 = points[std::min(i + 2, n - 1)];
        // t stops short of 1, as the next span begins with that point; the final one is added
        // after the loop. Four points at 8 steps give 3 × 8 + 1 = 25.
        for (int j = 0; j < steps; ++j) {
            const double t = static_cast<double>(j) / steps;
            out.push_back(0.5 * (2 * p1 + t * (p2 - p0) + t * t * (2 * p0 - 5 * p1 + 4 * p2 - p3) +
                                 t * t * t * (3 * p1 - p0 - 3 * p2 + p3)));
        }
    }
    out.push_back(points.back());
    return path(out, false);
}

// The region's nearest-centre cell cut from a square a little larger than the map, its edges
// wobbled by position alone so that neighbouring cells wobble alike along the edge they share.
QPainterPath AtlasPainter::cell(const Region& region) const {
    std::vector<MapPoint> polygon{{-0.05, -0.05}, {1.05, -0.05}, {1.05, 1.05}, {-0.05, 1.05}};
    const MapPoint r = region.centre;
    for (const Region& other : Region::all()) {
        if (other.id == region.id) continue;
        const MapPoint e = other.centre;
        const MapPoint d{e.x - r.x, e.y - r.y};
        // The line d · p = c lies midway between the centres, with negative values on this
        // region's side: for centres (0.2, 0.5) and (0.6, 0.5), d is (0.4, 0) and c is 0.16, so
        // the line is x = 0.4.
        const double c = (e.x * e.x + e.y * e.y - r.x * r.x - r.y * r.y) / 2;
        const auto side = [&](MapPoint p) { return d.x * p.x + d.y * p.y - c; };
        std::vector<MapPoint> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const MapPoint t = polygon[i], o = polygon[(i + 1) % polygon.size()];
            const double st = side(t), so = side(o);
            if (st <= 0) kept.push_back(t);
            // Both tests are strict, so a corner exactly on the line is kept once and adds no
            // second point. With st = -0.1 and so = 0.3, f is 0.25.
            if ((st < 0 && so > 0) || (st > 0 && so < 0)) {
                const double f = st / (st - so);
                kept.push_back({t.x + (o.x - t.x) * f, t.y + (o.y - t.y) * f});
            }
        }
        polygon = std::move(kept);
    }
    std::vector<QPointF> rough;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MapPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Pieces are at least 0.025 long unless the whole edge is shorter: 0.11 gives 4. The end
        // point is left to the next edge.
        const int n = std::max(1, static_cast<int>(std::floor(std::hypot(b.x - a.x, b.y - a.y) / 0.025)));
        for (int j = 0; j < n; ++j) {
            const double f = static_cast<double>(j) / n;
            const double gx = a.x + f * (b.x - a.x), gy = a.y + f * (b.y - a.y);
            // Two sines of 0.0045 each move a point by at most 0.009 of the map on either axis.
            rough.emplace_back(
                (gx + 0.0045 * (std::sin(31 * gx + 17 * gy) + std::sin(13 * gy - 23 * gx + 2))) * w,
                (gy + 0.0045 * (std::sin(11 * gx + 27 * gy + 1) + std::sin(19 * gx - 15 * gy + 3))) * h);
        }
    }
    return path(rough, true);
}

// On a 540 × 450 canvas, 0.12 down counts as 0.1, as y is scaled by 450 / 540.
double AtlasPainter::mapDistance(double ax, double ay, double bx, double by) const {
    return std::hypot(ax - bx, (ay - by) * h / w);
}

QPainterPath AtlasPainter::ellipse(QPointF centre, double rx, double ry) {
    QPainterPath shape;
    shape.addEllipse(centre, rx, ry);
    return shape;
}

void AtlasPainter::fillEllipse(QPointF centre, double rx, double ry, const QBrush& shading) const {
    context.fill(ellipse(centre, rx, ry), shading);
}

void AtlasPainter::fillPolygon(std::initializer_list<QPointF> points, const QBrush& shading) const {
    context.fill(path(std::span(points.begin(), points.size()), true), shading);
}

// The shipped face when it was loaded; else the fallback families, heavy, for the key's language.
QFont AtlasPainter::letteringFont(std::string_view face, double pixelSize, double tracking) const {
    QFont font;
    if (fonts) {
        // The fallback is built even when the face is found, since value_or takes a ready value.
        font = fonts->face(face, pixelSize, language).value_or(fonts->fallback(pixelSize, FontWeight::heavy, language));
    } else {
        // Qt refuses pixel sizes of 0 or less, so tiny ones are raised to 1.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
        font.setWeight(QFont::Black);
    }
    // Set last, because the font may be replaced as a whole above.
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

void AtlasPainter::paint() const {
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, k("#BFE7F6", 0.4));
    sky.setColorAt(1, k("#A6DAEE", 0.36));
    QPainterPath all;
    all.addRect(0, 0, w, h);
    context.fill(all, sky);
    AtlasPainter(*this).grid();
    AtlasPainter(*this).waves();
    for (const Landmass& land : Landmass::all()) AtlasPainter(*this).shore(land);
    AtlasPainter(*this).mainland();
    AtlasPainter(*this).ferries();
    AtlasPainter(*this).seaLife();
    AtlasPainter(*this).compass();
    AtlasPainter(*this).cartouche();
}

void AtlasPainter::grid() const {
    const QColor colour = withOpacity(k("#FFFFFF", 0.5), dark ? 0.1 : 0.35);
    const AtlasStrokeStyle style = atlasLine(1, Qt::FlatCap, Qt::MiterJoin, {2, 8});
    // The i-th column line and the i-th row line are one stroke; the last column has no row.
    for (int i = 1; i <= 11; ++i) {
        QPainterPath lines;
        lines.moveTo(i * w / 12, 0);
        lines.lineTo(i * w / 12, h);
        // Twelve columns have eleven inner lines; the tenth row line falls on the bottom edge, y =
        // h.
        if (i <= 10) {
            lines.moveTo(0, i * h / 10);
            lines.lineTo(w, i * h / 10);
        }
        context.stroke(lines, colour, style);
    }
}

// Little wave marks out at sea, kept well away from every coast.
void AtlasPainter::waves() const {
    AtlasRandom random(7);
    const QColor colour = withOpacity(k("#8FC9E4", 0.8), 0.9);
    const AtlasStrokeStyle style = atlasLine(1.6, Qt::RoundCap);
    int drawn = 0;
    // Places are found by trial: without the bound on tries, a map with too little open sea would
    // loop forever.
    for (int tried = 0; drawn < kWaves && tried < kWaveTries; ++tried) {
        // The numbers come from one sequence, x before y and a size only for accepted places, so
        // reordering these calls changes the waves that follow.
        const double x = random.in(0.02, 0.98);
        const double y = random.in(0.02, 0.98);
        if (Landmass::deepestClearance({x, y}) >= kWaveSeaClearance) continue;
        const QPointF c = at(x, y);
        const double s = (random.unit() * 4 + 4) * u;
        QPainterPath wave;
        wave.moveTo(c.x() - s, c.y());
        // y grows downwards: the first half arches up and the second dips, each by s / 4.
        wave.quadTo(c.x() - s / 2, c.y() - s / 2, c.x(), c.y());
        wave.quadTo(c.x() + s / 2, c.y() + s / 2, c.x() + s, c.y());
        context.stroke(wave, colour, style);
        ++drawn;
    }
}

// Shallow water, sand and surf around the land, which covers their inner halves.
void AtlasPainter::shore(const Landmass& land) const {
    const QPainterPath coast = coastPath(land);
    // Widest first, or the 60u halo would cover the others. A stroke is centred on the coast, so
    // half of it reaches out to sea: 30u, 20u and 11u.
    for (const Halo& halo : {Halo{60, "#CDEFFB", 0.5}, Halo{40, "#D9F3FC", 0.7}, Halo{22, "#E6F8FD", 0.9}})
        context.stroke(coast, withOpacity(k(halo.colour, 0.45), halo.opacity),
                       atlasLine(halo.width * u, Qt::FlatCap, Qt::RoundJoin));
    context.stroke(coast, k("#F3E3B8"), atlasLine(11 * u, Qt::FlatCap, Qt::RoundJoin));
    // The dashes stay 1 point long while the gaps grow with u.
    context.stroke(coast, white(dark ? 0.2 : 0.7), atlasLine(2.5 * u, Qt::FlatCap, Qt::RoundJoin, {1, 7 * u}));
    context.fill(coast, k("#CFE8B0"));
}

} // namespace kobble::render::atlas
