#pragma once

// What the club figures share: fills, ink outlines and the shapes they are made of.
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/scenes/matchday/ClubMotif.hpp"

#include <QPainterPath>
#include <initializer_list>
#include <optional>

namespace kobble::stage::clubart {

using Style = scene::ShapeNode::Style;

inline QColor hex(std::string_view text) { return scene::hexColour(text); }
inline QColor faded(std::string_view text, double alpha) {
    QColor colour = hex(text);
    colour.setAlphaF(alpha);
    return colour;
}
// A fill with an ink outline of `width`, round joins.
inline Style inked(std::string_view fill, double width) {
    return {.fill = hex(fill), .stroke = hex(clubInk), .lineWidth = width, .join = Qt::RoundJoin};
}
inline Style filled(std::string_view fill) { return {.fill = hex(fill)}; }

inline QPainterPath polygon(std::initializer_list<QPointF> points, bool closed = true) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first) path.moveTo(p);
        else path.lineTo(p);
        first = false;
    }
    if (closed) path.closeSubpath();
    return path;
}
inline std::shared_ptr<scene::ShapeNode> shape(QPainterPath path, Style style) {
    return scene::ShapeNode::make(std::move(path), style);
}
// An ellipse of `w` × `h` centred at `at`.
inline std::shared_ptr<scene::ShapeNode> ellipseAt(QPointF at, double w, double h, Style style) {
    return scene::ShapeNode::ellipse(QRectF(at.x() - w / 2, at.y() - h / 2, w, h), style);
}
inline std::shared_ptr<scene::ShapeNode> circleAt(QPointF at, double r, Style style) {
    auto circle = scene::ShapeNode::circle(r, style);
    circle->setPosition(at);
    return circle;
}

} // namespace kobble::stage::clubart
