#include "render/atlas/AtlasPainter.hpp"

#include <algorithm>
#include <array>

namespace kobble::render::atlas {
namespace {

QPainterPath sceneBox(double x, double y, double width, double height) {
    QPainterPath shape;
    shape.addRect(x, y, width, height);
    return shape;
}

} // namespace

void AtlasPainter::house(QPointF p, double s, std::string_view wall, std::string_view roof) const {
    const double x = p.x(), y = p.y();
    fillEllipse({x + 0.2 * s, y}, 1.1 * s, 0.25 * s, black(0.12));
    context.fill(sceneBox(x - 0.8 * s, y - s, 1.6 * s, s), k(wall));
    fillPolygon({{x - s, y - 0.95 * s}, {x, y - 1.75 * s}, {x + s, y - 0.95 * s}}, k(roof));
    context.fill(sceneBox(x - 0.18 * s, y - 0.55 * s, 0.36 * s, 0.55 * s), k("#8A5A3C"));
    context.fill(sceneBox(x + 0.34 * s, y - 0.78 * s, 0.3 * s, 0.3 * s), k("#9FD3E8"));
}

void AtlasPainter::boat(QPointF p, double s, std::string_view sail) const {
    const double x = p.x(), y = p.y();
    fillPolygon({{x - s, y - 0.1 * s}, {x + s, y - 0.1 * s}, {x + 0.65 * s, y + 0.3 * s}, {x - 0.65 * s, y + 0.3 * s}},
                k("#B5654A"));
    context.fill(sceneBox(x - 0.04 * s, y - 1.35 * s, 0.08 * s, 1.25 * s), k("#6B4A33"));
    fillPolygon({{x + 0.08 * s, y - 1.3 * s}, {x + 0.75 * s, y - 0.2 * s}, {x + 0.08 * s, y - 0.2 * s}}, k(sail, 0.85));
    context.stroke(ellipse({x, y + 0.35 * s}, 1.25 * s, 0.2 * s), white(0.7), atlasLine(1));
}

void AtlasPainter::dune(QPointF p, double s) const {
    const double x = p.x(), y = p.y();
    QPainterPath body;
    body.moveTo(x - s, y);
    body.quadTo(x - 0.1 * s, y - 0.9 * s, x + s, y);
    body.closeSubpath();
    context.fill(body, k("#EBC98C"));
    QPainterPath flank;
    flank.moveTo(x + 0.05 * s, y - 0.4 * s);
    flank.quadTo(x + 0.5 * s, y - 0.3 * s, x + s, y);
    flank.lineTo(x + 0.05 * s, y);
    flank.closeSubpath();
    context.fill(flank, withOpacity(k("#D9A86A"), 0.7));
}

void AtlasPainter::reeds(QPointF p, double s) const {
    struct Stem {
        double d, height;
    };
    for (const Stem stem : {Stem{-0.25, 1.0}, Stem{0, 1.3}, Stem{0.25, 0.9}}) {
        const double d = stem.d * s, height = stem.height * s;
        QPainterPath line;
        line.moveTo(p.x() + d, p.y());
        line.quadTo(p.x() + d, p.y() - 0.5 * height, p.x() + 1.6 * d, p.y() - height);
        context.stroke(line, k("#6E8F3E"), atlasLine(std::max(0.1 * s, 1.0), Qt::RoundCap));
        fillEllipse({p.x() + 1.6 * d, p.y() - height}, 0.08 * s, 0.16 * s, k("#8A5A3C"));
    }
}

void AtlasPainter::lilyPad(QPointF p, double s, bool flower) const {
    const double x = p.x(), y = p.y();
    fillEllipse(p, s, 0.6 * s, k("#5DAF6A"));
    fillPolygon({{x, y}, {x + 1.05 * s, y - 0.3 * s}, {x + 1.05 * s, y + 0.2 * s}}, k("#6FC4DC"));
    if (flower) fillEllipse({x - 0.2 * s, y - 0.1 * s}, 0.28 * s, 0.24 * s, k("#FF9BB8"));
}

void AtlasPainter::field(QPointF p, double s, std::string_view colour, bool rows) const {
    const double x = p.x(), y = p.y();
    const std::array<QPointF, 4> corners{
        {{x - s, y - 0.35 * s}, {x + 0.9 * s, y - 0.5 * s}, {x + s, y + 0.35 * s}, {x - 0.9 * s, y + 0.5 * s}}};
    const QPainterPath shape = path(corners, true);
    context.fill(shape, k(colour));
    context.stroke(shape, white(0.35), atlasLine(1));
    if (!rows) return;
    for (const double t : {0.25, 0.5, 0.75}) {
        QPainterPath furrow;
        furrow.moveTo(x - 0.95 * s, y - 0.4 * s + 0.9 * s * t);
        furrow.lineTo(x + 0.95 * s, y - 0.5 * s + 0.85 * s * t);
        context.stroke(furrow, black(0.12), atlasLine(1));
    }
}

void AtlasPainter::umbrella(QPointF p, double s, std::string_view canopy) const {
    const double x = p.x(), y = p.y();
    context.fill(sceneBox(x - 0.05 * s, y - 1.1 * s, 0.1 * s, 1.1 * s), k("#6B4A33"));
    QPainterPath top;
    top.moveTo(x - 0.85 * s, y - 1.05 * s);
    top.quadTo(x, y - 1.9 * s, x + 0.85 * s, y - 1.05 * s);
    top.closeSubpath();
    context.fill(top, k(canopy));
    fillPolygon({{x - 0.15 * s, y - 1.37 * s}, {x + 0.15 * s, y - 1.37 * s}, {x + 0.2 * s, y - 1.05 * s},
                 {x - 0.2 * s, y - 1.05 * s}},
                white(0.6));
}

void AtlasPainter::castle(QPointF p, double s) const {
    const double x = p.x(), y = p.y();
    context.fill(sceneBox(x - 0.7 * s, y - 0.55 * s, 1.4 * s, 0.55 * s), k("#E4B97A"));
    for (const double d : {-0.7, -0.15, 0.4}) context.fill(sceneBox(x + d * s, y - 0.8 * s, 0.3 * s, 0.25 * s), k("#E4B97A"));
    context.fill(sceneBox(x - 0.1 * s, y - 0.3 * s, 0.2 * s, 0.3 * s), k("#B88A52"));
    context.fill(sceneBox(x + 0.03 * s, y - 1.25 * s, 0.05 * s, 0.45 * s), k("#6B4A33"));
    fillPolygon({{x + 0.08 * s, y - 1.25 * s}, {x + 0.4 * s, y - 1.12 * s}, {x + 0.08 * s, y - s}}, k("#E5484D"));
}

void AtlasPainter::lighthouse(QPointF p, double s) const {
    const double x = p.x(), y = p.y();
    fillPolygon({{x - 0.42 * s, y}, {x - 0.26 * s, y - 1.9 * s}, {x + 0.26 * s, y - 1.9 * s}, {x + 0.42 * s, y}},
                k("#FFFFFF", 0.85));
    for (const double n : {0.35, 1.0}) {
        const double q = (0.4 - 0.1 * n) * s;
        fillPolygon({{x - q, y - n * s}, {x - q + 0.04 * s, y - (n + 0.4) * s}, {x + q - 0.04 * s, y - (n + 0.4) * s},
                     {x + q, y - n * s}},
                    k("#E5484D"));
    }
    context.fill(sceneBox(x - 0.3 * s, y - 2.25 * s, 0.6 * s, 0.35 * s), k("#FFE27A"));
    fillPolygon({{x - 0.38 * s, y - 2.25 * s}, {x, y - 2.7 * s}, {x + 0.38 * s, y - 2.25 * s}}, k("#4A5568"));
}

void AtlasPainter::kite(QPointF p, double s, std::string_view cloth) const {
    const double x = p.x(), y = p.y();
    QPainterPath tail;
    tail.moveTo(x, y + 0.9 * s);
    tail.quadTo(x + 0.5 * s, y + 1.5 * s, x - 0.3 * s, y + 2.4 * s);
    context.stroke(tail, white(0.9), atlasLine(1.2, Qt::FlatCap, Qt::MiterJoin, {3, 3}));
    fillPolygon({{x, y - s}, {x + 0.65 * s, y}, {x, y + 0.9 * s}, {x - 0.65 * s, y}}, k(cloth, 0.85));
    QPainterPath spar;
    spar.moveTo(x, y - s);
    spar.lineTo(x, y + 0.9 * s);
    context.stroke(spar, white(0.7), atlasLine(1));
}

// The strata bands are not clipped to the body: the upper ones reach a little past its sides.
void AtlasPainter::mesa(QPointF p, double s) const {
    const double x = p.x(), y = p.y();
    fillEllipse({x + 0.2 * s, y}, 1.2 * s, 0.2 * s, black(0.12));
    fillPolygon({{x - s, y}, {x - 0.8 * s, y - 1.1 * s}, {x + 0.7 * s, y - 1.1 * s}, {x + s, y}}, k("#D98A4A"));
    constexpr std::string_view strata[] = {"#E8A465", "#C47638", "#E8A465"};
    for (int i = 0; i < 3; ++i)
        context.fill(sceneBox(x - 0.9 * s + 0.02 * i * s, y - (0.3 + 0.3 * i) * s, (1.8 - 0.06 * i) * s, 0.12 * s),
                     withOpacity(k(strata[i]), 0.8));
    fillPolygon({{x - 0.8 * s, y - 1.1 * s}, {x + 0.7 * s, y - 1.1 * s}, {x + 0.62 * s, y - 1.22 * s},
                 {x - 0.7 * s, y - 1.22 * s}},
                k("#F2BF86"));
}

} // namespace kobble::render::atlas
