#include "render/atlas/AtlasPainter.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace kobble::render::atlas {

void AtlasPainter::tuft(QPointF p, double s, std::string_view colour) const {
    for (const double d : {-0.5, 0.0, 0.5}) {
        const double m = d * s;
        const double height = d == 0 ? 1 : 0.7;
        QPainterPath blade;
        blade.moveTo(p.x() + 0.6 * m, p.y());
        blade.quadTo(p.x() + m, p.y() - 0.4 * s, p.x() + 1.4 * m, p.y() - height * s);
        context.stroke(blade, k(colour), atlasLine(std::max(0.22 * s, 0.8), Qt::RoundCap));
    }
}

void AtlasPainter::flower(QPointF p, double s, std::string_view colour) const {
    for (int n = 0; n < 5; ++n) {
        const double a = n * 1.256;
        fillEllipse({p.x() + 0.55 * s * std::cos(a), p.y() + 0.45 * s * std::sin(a)}, 0.38 * s, 0.32 * s, k(colour, 0.85));
    }
    fillEllipse(p, 0.32 * s, 0.28 * s, k("#FFD66B"));
}

void AtlasPainter::bush(QPointF p, double s, std::string_view colour) const {
    struct Blob {
        double dx, dy, r;
    };
    fillEllipse({p.x(), p.y() + 0.1 * s}, 1.1 * s, 0.3 * s, black(0.1));
    for (const Blob b : {Blob{-0.5, -0.2, 0.55}, Blob{0.45, -0.25, 0.5}, Blob{0, -0.45, 0.6}})
        fillEllipse({p.x() + b.dx * s, p.y() + b.dy * s}, b.r * s, 0.85 * b.r * s, k(colour));
}

void AtlasPainter::rock(QPointF p, double s, std::string_view colour) const {
    fillEllipse(p, s, 0.6 * s, k(colour));
    fillEllipse({p.x() - 0.25 * s, p.y() - 0.2 * s}, 0.5 * s, 0.25 * s, white(0.25));
}

void AtlasPainter::sheep(QPointF p, double s) const {
    fillEllipse(p, 1.3 * s, 0.4 * s, black(0.1));
    fillEllipse({p.x(), p.y() - 0.5 * s}, s, 0.7 * s, k("#F4F1EA", 0.9));
    fillEllipse({p.x() + 0.95 * s, p.y() - 0.55 * s}, 0.4 * s, 0.38 * s, k("#4A4552", 0.9));
}

void AtlasPainter::duck(QPointF p, double s) const {
    const double x = p.x(), y = p.y();
    fillEllipse(p, s, 0.6 * s, k("#FFD66B", 0.9));
    fillEllipse({x + 0.8 * s, y - 0.5 * s}, 0.5 * s, 0.5 * s, k("#FFD66B", 0.9));
    fillPolygon({{x + 1.25 * s, y - 0.55 * s}, {x + 1.75 * s, y - 0.4 * s}, {x + 1.25 * s, y - 0.3 * s}}, k("#F2994A"));
    context.stroke(ellipse({x, y + 0.4 * s}, 1.5 * s, 0.3 * s), white(0.7), atlasLine(1));
}

void AtlasPainter::frog(QPointF p, double s) const {
    fillEllipse(p, s, 0.7 * s, k("#58B35E"));
    for (const double ex : {p.x() - 0.5 * s, p.x() + 0.5 * s}) {
        fillEllipse({ex, p.y() - 0.65 * s}, 0.38 * s, 0.38 * s, k("#58B35E"));
        fillEllipse({ex, p.y() - 0.7 * s}, 0.2 * s, 0.2 * s, white(1));
        fillEllipse({ex, p.y() - 0.7 * s}, 0.1 * s, 0.1 * s, black(1));
    }
}

void AtlasPainter::lamp(QPointF p, double s) const {
    QPainterPath post;
    post.addRect(p.x() - 0.08 * s, p.y() - 1.5 * s, 0.16 * s, 1.5 * s);
    context.fill(post, k("#4A5568"));
    fillEllipse({p.x(), p.y() - 1.6 * s}, 0.38 * s, 0.38 * s, k("#FFE27A"));
}

// A rail with a post at both ends and every 5u between; even a short fence gets three.
void AtlasPainter::fence(QPointF a, QPointF b) const {
    const std::array<QPointF, 2> ends{a, b};
    context.stroke(path(ends, false), k("#B08A5E"), atlasLine(1.4 * u, Qt::RoundCap));
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int n = std::max(2, static_cast<int>(length / (5 * u)));
    for (int i = 0; i <= n; ++i) {
        const QPointF q = a + (b - a) * (static_cast<double>(i) / n);
        QPainterPath post;
        post.moveTo(q);
        post.lineTo(q.x(), q.y() - 3.2 * u);
        context.stroke(post, k("#8A6A45"), atlasLine(1.2 * u, Qt::RoundCap));
    }
}

} // namespace kobble::render::atlas
