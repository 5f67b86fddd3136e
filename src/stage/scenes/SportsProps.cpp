/*
 * Builds the goal and the two balls from simple shapes, each as a parent node with its details as
 * children, so that a scene can move or turn it as one piece. The goal is measured from the middle
 * of its foot, the balls from their centres.
 */
#include "stage/scenes/SportsProps.hpp"

#include "scene/effects/Effects.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <algorithm>

namespace kobble::stage {
namespace {

const QColor& ink() {
    static const QColor colour = scene::hexColour(scene::Effects::ink);
    return colour;
}

// Left open along the floor, so the stroke draws two posts and a bar but no line across the
// ground.
QPainterPath frameOf(double w, double h) {
    QPainterPath path;
    path.moveTo(-w / 2, 0);
    path.lineTo(-w / 2, h);
    path.lineTo(w / 2, h);
    path.lineTo(w / 2, 0);
    return path;
}

} // namespace

std::shared_ptr<scene::Node> goalNode(double w, double h, std::string_view posts) {
    auto goal = scene::Node::make();
    QColor back(Qt::white);
    back.setAlphaF(0.25);
    goal->addChild(scene::ShapeNode::rect(QRectF(-w / 2, 0, w, h), 0, {.fill = back}));
    QPainterPath net;
    // Integer steps: nine uprights and six bars, never one lost to rounding.
    for (int i = 0; i <= 8; ++i) {
        // For a width of 160 the uprights are 20 apart, from -80 to 80.
        net.moveTo(-w / 2 + i * (w / 8), 0);
        net.lineTo(-w / 2 + i * (w / 8), h);
    }
    for (int j = 0; j <= 5; ++j) {
        net.moveTo(-w / 2, j * (h / 5));
        net.lineTo(w / 2, j * (h / 5));
    }
    QColor netInk = ink();
    netInk.setAlphaF(0.25);
    goal->addChild(scene::ShapeNode::make(net, {.stroke = netInk, .lineWidth = 1}));
    // The wider ink stroke goes in first, so the coloured one on the same path leaves an ink edge.
    // At a width of 50 the minimums apply, 5 and 3 points, which leaves 1 point on either side.
    goal->addChild(scene::ShapeNode::make(frameOf(w, h), {.stroke = ink(), .lineWidth = std::max(0.06 * w, 5.0),
                                                          .cap = Qt::RoundCap, .join = Qt::RoundJoin}));
    goal->addChild(scene::ShapeNode::make(frameOf(w, h), {.stroke = scene::hexColour(posts),
                                                          .lineWidth = std::max(0.035 * w, 3.0), .cap = Qt::RoundCap,
                                                          .join = Qt::RoundJoin}));
    return goal;
}

std::shared_ptr<scene::Node> ballNode(double r) {
    // The outline grows with the ball but stays at 1.5 points below a radius of about 8.3.
    auto ball = scene::ShapeNode::circle(
        r, {.fill = QColor(Qt::white), .stroke = ink(), .lineWidth = std::max(0.18 * r, 1.5)});
    ball->addChild(scene::ShapeNode::circle(0.38 * r, {.fill = ink()}));
    return ball;
}

std::shared_ptr<scene::Node> footballNode(double l) {
    auto football = scene::ShapeNode::ellipse(QRectF(-l / 2, -0.29 * l, l, 0.58 * l),
                                              {.fill = scene::hexColour("#8B4A2B"), .stroke = ink(), .lineWidth = 1.5});
    // The stripe's length follows the ball, but its thickness stays at 2 points.
    football->addChild(scene::ShapeNode::rect(QRectF(-0.2 * l, -1, 0.4 * l, 2), 0, {.fill = QColor(Qt::white)}));
    return football;
}

} // namespace kobble::stage
