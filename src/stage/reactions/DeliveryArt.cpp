/*
 * Draws props for deliveries as node trees, in the same ink as AlertProps, whose accent() also
 * replaces a malformed accent colour. Outlines with many corners are written as plain numbers and
 * scaled on the way in, by polygon() or by a unit worked out from `s`. Parts are added back to
 * front, so the order of the addChild calls matters where they overlap.
 */
#include "stage/reactions/DeliveryArt.hpp"

#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/reactions/AlertProps.hpp"

#include <cmath>
#include <numbers>

namespace kobble::stage {
namespace {

using scene::ShapeNode;
using NodePtr = std::shared_ptr<scene::Node>;

ShapeNode::Style outlined(QColor fill, double width) {
    return {.fill = fill, .stroke = scene::hexColour(AlertProps::ink), .lineWidth = width, .join = Qt::RoundJoin};
}
ShapeNode::Style stroked(double width) {
    return {.stroke = scene::hexColour(AlertProps::ink), .lineWidth = width, .cap = Qt::RoundCap};
}
QColor hex(std::string_view colour) { return scene::hexColour(colour); }

// Corners are in multiples of `s`. The first must be a moveTo: a fresh path starts at (0, 0), and
// a lineTo from there would add the origin as a corner.
QPainterPath polygon(std::initializer_list<QPointF> points, double s) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first)
            path.moveTo(p * s);
        else
            path.lineTo(p * s);
        first = false;
    }
    path.closeSubpath();
    return path;
}

} // namespace

NodePtr DeliveryArt::megaphone(double s, std::string_view accent) {
    auto root = scene::Node::make();
    root->addChild(ShapeNode::make(polygon({{-0.16, -0.045}, {0.1, -0.14}, {0.1, 0.14}, {-0.16, 0.045}}, s),
                                   outlined(AlertProps::accent(accent), 2)));
    root->addChild(ShapeNode::rect({-0.2 * s, -0.06 * s, 0.06 * s, 0.12 * s}, 2, outlined(hex("#C9C3D3"), 1.6)));
    root->addChild(ShapeNode::rect({-0.1 * s, -0.16 * s, 0.05 * s, 0.1 * s}, 1.5, outlined(hex(AlertProps::ink), 1)));
    for (const double r : {0.07, 0.125, 0.18}) {
        // Each arc opens evenly about the x axis, from -50.4 to 50.4 degrees, around the horn's
        // mouth at x = 0.1 s. The path starts on the arc's own first point so that arcTo draws no
        // line leading to it.
        const double from = -0.28 * std::numbers::pi, sweep = 0.56 * std::numbers::pi;
        QPainterPath arc(QPointF(0.1 * s + r * s * std::cos(from), r * s * std::sin(from)));
        // Angles with y up, turned into QPainterPath's y-down ones.
        arc.arcTo(QRectF(0.1 * s - r * s, -r * s, 2 * r * s, 2 * r * s), -from * 180 / std::numbers::pi,
                  -sweep * 180 / std::numbers::pi);
        root->addChild(ShapeNode::make(arc, stroked(1.8)));
    }
    return root;
}

NodePtr DeliveryArt::foamFinger(double s, std::string_view accent) {
    // The hand is drawn on a grid where 80 units are 0.55 s, so with s = 160 one unit is 1.1. The
    // bare numbers below are grid units.
    const double u = 0.55 * s / 80;
    const auto p = [u](double x, double y) { return QPointF(x * u, y * u); };
    QPainterPath hand(p(-22, 0));
    hand.cubicTo(p(-30, 8), p(-30, 24), p(-22, 32));
    hand.lineTo(p(-22, 50));
    hand.cubicTo(p(-22, 58), p(-8, 58), p(-8, 50));
    hand.lineTo(p(-8, 72));
    hand.cubicTo(p(-8, 80), p(6, 80), p(6, 72));
    hand.lineTo(p(6, 40));
    hand.cubicTo(p(14, 40), p(22, 32), p(22, 22));
    hand.lineTo(p(22, 0));
    hand.closeSubpath();
    auto root = scene::Node::make();
    root->addChild(ShapeNode::make(hand, outlined(AlertProps::accent(accent), 2.4)));
    root->addChild(ShapeNode::rect({-22 * u, 10 * u, 44 * u, 9 * u}, 0, outlined(QColor(Qt::white), 1.4)));
    root->setRotation(-0.25);
    return root;
}

NodePtr DeliveryArt::egg(double s) {
    auto root = ShapeNode::ellipse({-0.065 * s, -0.085 * s, 0.13 * s, 0.17 * s}, outlined(hex("#FFFDF6"), 1.8));
    root->addChild(ShapeNode::ellipse({-0.04 * s, 0.005 * s, 0.03 * s, 0.05 * s}, {.fill = QColor(Qt::white)}));
    return root;
}

NodePtr DeliveryArt::paperPlane(double s) {
    auto root = ShapeNode::make(polygon({{0.16, 0}, {-0.14, 0.08}, {-0.08, 0}, {-0.14, -0.06}}, s),
                                outlined(QColor(Qt::white), 1.6));
    // The fold joins the nose to the notch in the tail, the outline's first and third corners, so
    // it has to move with them.
    QPainterPath fold(QPointF(0.16 * s, 0));
    fold.lineTo(-0.08 * s, 0);
    root->addChild(ShapeNode::make(fold, {.stroke = hex(AlertProps::ink), .lineWidth = 1.2}));
    return root;
}

NodePtr DeliveryArt::pillow(double s, std::string_view accent) {
    const double w = 0.17 * s, h = 0.12 * s, in = 0.04 * s;
    // Each side bends inwards because its control point is set back by `in`, but the curve covers
    // only half of that: with s = 100 the top edge is at 12 in the corners and 10 in the middle.
    QPainterPath path({-w, -h});
    path.quadTo({0, -h + in}, {w, -h});
    path.quadTo({w - in, 0}, {w, h});
    path.quadTo({0, h - in}, {-w, h});
    path.quadTo({-w + in, 0}, {-w, -h});
    path.closeSubpath();
    auto root = ShapeNode::make(path, outlined(AlertProps::accent(accent), 2));
    root->addChild(ShapeNode::circle(0.018 * s, {.fill = hex(AlertProps::ink)}));
    return root;
}

NodePtr DeliveryArt::targetBoard(double s) {
    auto root = scene::Node::make();
    // The legs start at 0.2 s, behind the largest ring, whose lower edge is at 0.12 s, so their
    // upper ends do not show. The feet stand at y = 0.
    for (const double side : {-1.0, 1.0}) {
        QPainterPath leg(QPointF(side * 0.04 * s, 0.2 * s));
        leg.lineTo(side * 0.13 * s, 0);
        root->addChild(ShapeNode::make(leg, stroked(2.2)));
    }
    const std::array<std::string_view, 4> fills{"#E5484D", "#FFFFFF", "#E5484D", "#FFFFFF"};
    const std::array<double, 4> radii{0.2, 0.15, 0.1, 0.05};
    // Goes from the largest ring to the smallest, so that each lands on top of the one before.
    // `fills` and `radii` are read by the same index and need the same length.
    for (std::size_t i = 0; i < radii.size(); ++i) {
        auto ring = ShapeNode::circle(radii[i] * s, outlined(hex(fills[i]), i == 0 ? 2 : 1.2));
        ring->setPosition({0, 0.32 * s});
        root->addChild(ring);
    }
    return root;
}

NodePtr DeliveryArt::splat(double s) {
    QPainterPath path;
    for (int k = 0; k <= 9; ++k) {
        const double angle = k * 2 * std::numbers::pi / 9;
        // Steps of 40 degrees alternate between a long and a short radius, which makes the edge
        // ragged: with s = 100 it is 11 at 0 degrees, 7.5 at 40 and 11 at 80.
        const double r = (k % 2 == 0 ? 0.11 : 0.075) * s;
        const QPointF point(r * std::cos(angle), r * std::sin(angle));
        if (k == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    auto root = ShapeNode::make(path, outlined(hex("#FFFDF6"), 1.4));
    root->addChild(ShapeNode::circle(0.04 * s, outlined(hex("#F6C445"), 1.2)));
    return root;
}

} // namespace kobble::stage
