#pragma once

#include "scene/graph/LabelNode.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <QPointF>
#include <QRectF>
#include <memory>
#include <string>
#include <string_view>

// The few shapes every story prop is drawn with, beside those of the show props.
namespace kobble::stage::stories::shapes {

inline constexpr std::string_view cross = "\u2715";

// Outlined in the ink.
inline std::shared_ptr<scene::ShapeNode> disc(QPointF centre, double radius, std::string_view fill, double line) {
    return ShowProps::ellipse({centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius}, fill, line);
}

// Without an outline.
std::shared_ptr<scene::ShapeNode> filledDisc(QPointF centre, double radius, std::string_view fill);

inline std::shared_ptr<scene::ShapeNode> square(QRectF box, std::string_view fill, double line) {
    return ShowProps::roundedRect(box, 0, fill, line);
}

// A label in the props' face centred on `at`.
inline std::shared_ptr<scene::LabelNode> placedLabel(const ShowProps& props, std::string_view text, double fontSize,
                                                     std::string_view colour, QPointF at) {
    auto label = props.label(std::string(text), fontSize, colour);
    label->setPosition(at);
    return label;
}

} // namespace kobble::stage::stories::shapes
