#pragma once

#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QColor>
#include <QPainterPath>
#include <memory>
#include <string_view>

namespace kobble::scene::kit {

// The kits' drawing conventions: coordinates in rider sizes, line widths in points, outlines in
// ink. Shared by the worn kits and the rides.
inline constexpr std::string_view ink = "#241F2B";

struct Pen {
    double s = 1; // the rider's size
    QPointF at(double x, double y) const { return {x * s, y * s}; }
    QRectF box(double x, double y, double w, double h) const { return {x * s, y * s, w * s, h * s}; }
};

inline QColor colour(std::string_view hex, double alpha = 1) {
    QColor c(QString::fromLatin1(hex.data(), static_cast<qsizetype>(hex.size())));
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

// Filled, with an ink outline of `width` points (0: none) and round joins.
inline ShapeNode::Style filled(std::string_view fill, double width = 0, double alpha = 1) {
    ShapeNode::Style style{.fill = colour(fill, alpha), .lineWidth = width > 0 ? width : 1, .join = Qt::RoundJoin};
    if (width > 0) style.stroke = colour(ink);
    return style;
}
inline ShapeNode::Style line(std::string_view stroke, double width, Qt::PenCapStyle cap = Qt::FlatCap) {
    return {.stroke = colour(stroke), .lineWidth = width, .cap = cap, .join = Qt::RoundJoin};
}

inline std::shared_ptr<ShapeNode> add(Node& parent, std::shared_ptr<ShapeNode> node, double z = 0) {
    node->setZPosition(z);
    parent.addChild(node);
    return node;
}
inline std::shared_ptr<ShapeNode> segment(const Pen& p, QPointF a, QPointF b, ShapeNode::Style style) {
    QPainterPath path(p.at(a.x(), a.y()));
    path.lineTo(p.at(b.x(), b.y()));
    return ShapeNode::make(path, style);
}
inline QPainterPath polygon(const Pen& p, std::initializer_list<QPointF> corners) {
    QPainterPath path;
    bool first = true;
    for (const QPointF c : corners) {
        if (first) path.moveTo(p.at(c.x(), c.y()));
        else path.lineTo(p.at(c.x(), c.y()));
        first = false;
    }
    path.closeSubpath();
    return path;
}
// A drop from (±hw, 0) hanging `depth` down (a flame; turned over, a burner's).
inline QPainterPath drop(const Pen& p, double hw, double depth) {
    QPainterPath path(p.at(-hw, 0));
    path.quadTo(p.at(-1.4 * hw, -depth / 2), p.at(0, -depth));
    path.quadTo(p.at(1.4 * hw, -depth / 2), p.at(hw, 0));
    path.closeSubpath();
    return path;
}
inline void loop(Node& node, std::vector<Action> steps, bool reduceMotion) {
    if (!reduceMotion) node.run(Action::repeatForever(Action::sequence(std::move(steps))));
}

} // namespace kobble::scene::kit
