/*
 * Builds small plants, animals and fixtures from a few ellipses, polygons and strokes, painted
 * back to front through the map's painter. Offsets and radii are multiples of the size s, so a
 * sprite scales as a whole; the fence instead takes its measures from the map's unit. Since y
 * grows downwards, subtracting from y raises a part. The methods hold no state and can be called
 * in any order.
 */
#include "render/atlas/AtlasSprites.hpp"

#include "render/atlas/AtlasPainter.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace kobble::render::atlas {

void AtlasSprites::tuft(QPointF p, double s, std::string_view colour) const {
    for (const double d : {-0.5, 0.0, 0.5}) {
        // The sign of m leans the outer blades away from the middle, which stays upright and
        // tallest. With s = 10 and d = 0.5, m is 5: the blade starts 3 to the right and ends 7 to
        // the right, 7 up.
        const double m = d * s;
        const double height = d == 0 ? 1 : 0.7;
        QPainterPath blade;
        blade.moveTo(p.x() + 0.6 * m, p.y());
        blade.quadTo(p.x() + m, p.y() - 0.4 * s, p.x() + 1.4 * m, p.y() - height * s);
        map_.context.stroke(blade, map_.k(colour), atlasLine(std::max(0.22 * s, 0.8), Qt::RoundCap));
    }
}

void AtlasSprites::flower(QPointF p, double s, std::string_view colour) const {
    for (int n = 0; n < 5; ++n) {
        // 1.256 radians is about a fifth of a turn, so five petals close the ring.
        const double a = n * 1.256;
        map_.fillEllipse({p.x() + 0.55 * s * std::cos(a), p.y() + 0.45 * s * std::sin(a)}, 0.38 * s, 0.32 * s, map_.k(colour, 0.85));
    }
    // Painted last to cover the petals' inner ends, which reach to about 0.17 s from the centre.
    map_.fillEllipse(p, 0.32 * s, 0.28 * s, map_.k("#FFD66B"));
}

void AtlasSprites::bush(QPointF p, double s, std::string_view colour) const {
    struct Blob {
        double dx, dy, r;
    };
    // The ground shadow comes first, so the blobs overlap it.
    map_.fillEllipse({p.x(), p.y() + 0.1 * s}, 1.1 * s, 0.3 * s, AtlasPainter::black(0.1));
    for (const Blob b : {Blob{-0.5, -0.2, 0.55}, Blob{0.45, -0.25, 0.5}, Blob{0, -0.45, 0.6}})
        map_.fillEllipse({p.x() + b.dx * s, p.y() + b.dy * s}, b.r * s, 0.85 * b.r * s, map_.k(colour));
}

void AtlasSprites::rock(QPointF p, double s, std::string_view colour) const {
    map_.fillEllipse(p, s, 0.6 * s, map_.k(colour));
    map_.fillEllipse({p.x() - 0.25 * s, p.y() - 0.2 * s}, 0.5 * s, 0.25 * s, AtlasPainter::white(0.25));
}

void AtlasSprites::sheep(QPointF p, double s) const {
    map_.fillEllipse(p, 1.3 * s, 0.4 * s, AtlasPainter::black(0.1));
    map_.fillEllipse({p.x(), p.y() - 0.5 * s}, s, 0.7 * s, map_.k("#F4F1EA", 0.9));
    map_.fillEllipse({p.x() + 0.95 * s, p.y() - 0.55 * s}, 0.4 * s, 0.38 * s, map_.k("#4A4552", 0.9));
}

void AtlasSprites::duck(QPointF p, double s) const {
    const double x = p.x(), y = p.y();
    map_.fillEllipse(p, s, 0.6 * s, map_.k("#FFD66B", 0.9));
    map_.fillEllipse({x + 0.8 * s, y - 0.5 * s}, 0.5 * s, 0.5 * s, map_.k("#FFD66B", 0.9));
    // The bill starts at 1.25 s, just inside the head's right edge at 1.3 s, so no gap shows
    // between them.
    map_.fillPolygon({{x + 1.25 * s, y - 0.55 * s}, {x + 1.75 * s, y - 0.4 * s}, {x + 1.25 * s, y - 0.3 * s}}, map_.k("#F2994A"));
    map_.context.stroke(AtlasPainter::ellipse({x, y + 0.4 * s}, 1.5 * s, 0.3 * s), AtlasPainter::white(0.7), atlasLine(1));
}

void AtlasSprites::frog(QPointF p, double s) const {
    map_.fillEllipse(p, s, 0.7 * s, map_.k("#58B35E"));
    for (const double ex : {p.x() - 0.5 * s, p.x() + 0.5 * s}) {
        // Each eye is stacked in order: a green bump, the white, then the pupil; another order
        // would hide the smaller circles.
        map_.fillEllipse({ex, p.y() - 0.65 * s}, 0.38 * s, 0.38 * s, map_.k("#58B35E"));
        map_.fillEllipse({ex, p.y() - 0.7 * s}, 0.2 * s, 0.2 * s, AtlasPainter::white(1));
        map_.fillEllipse({ex, p.y() - 0.7 * s}, 0.1 * s, 0.1 * s, AtlasPainter::black(1));
    }
}

void AtlasSprites::lamp(QPointF p, double s) const {
    QPainterPath post;
    post.addRect(p.x() - 0.08 * s, p.y() - 1.5 * s, 0.16 * s, 1.5 * s);
    map_.context.fill(post, map_.k("#4A5568"));
    // The light is centred 0.1 s above the post's top and is painted after it, hiding the post's
    // end.
    map_.fillEllipse({p.x(), p.y() - 1.6 * s}, 0.38 * s, 0.38 * s, map_.k("#FFE27A"));
}

// A rail with a post at both ends and every 5u between; even a short fence gets three.
void AtlasSprites::fence(QPointF a, QPointF b) const {
    const std::array<QPointF, 2> ends{a, b};
    map_.context.stroke(AtlasPainter::path(ends, false), map_.k("#B08A5E"), atlasLine(1.4 * map_.u, Qt::RoundCap));
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    // Truncation widens the gaps rather than adding a post: with u = 1 a length of 23 gives 4 gaps
    // of 5.75 and 5 posts. The minimum of 2 also keeps the division below from dividing by zero
    // when both ends coincide.
    const int n = std::max(2, static_cast<int>(length / (5 * map_.u)));
    for (int i = 0; i <= n; ++i) {
        const QPointF q = a + (b - a) * (static_cast<double>(i) / n);
        QPainterPath post;
        post.moveTo(q);
        post.lineTo(q.x(), q.y() - 3.2 * map_.u);
        map_.context.stroke(post, map_.k("#8A6A45"), atlasLine(1.2 * map_.u, Qt::RoundCap));
    }
}

} // namespace kobble::render::atlas
