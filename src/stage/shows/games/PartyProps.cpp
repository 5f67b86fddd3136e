#include "stage/shows/games/PartyProps.hpp"

#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/games/Staging.hpp"

namespace kobble::stage::games {

std::shared_ptr<scene::Node> hourglass(double size) {
    auto glass = scene::Node::make();
    glass->addChild(roundedBox({-0.2 * size, 0, 0.4 * size, 0.06 * size}, 2, "#8A5A3B", 1.4));
    glass->addChild(roundedBox({-0.2 * size, 0.66 * size, 0.4 * size, 0.06 * size}, 2, "#8A5A3B", 1.4));
    glass->addChild(polygon({{-0.15 * size, 0.66 * size}, {0.15 * size, 0.66 * size}, {0, 0.36 * size}}, "#DCEFF7", 1.4));
    glass->addChild(polygon({{-0.15 * size, 0.06 * size}, {0.15 * size, 0.06 * size}, {0, 0.36 * size}}, "#F2C77B", 1.4));
    return glass;
}

std::shared_ptr<scene::Node> boombox(double size) {
    auto box = scene::Node::make();
    box->addChild(roundedBox({-0.3 * size, 0, 0.6 * size, 0.34 * size}, 5, "#5B4BDB", 1.8));
    for (const double x : {-0.16, 0.16}) {
        auto speaker = scene::ShapeNode::circle(0.1 * size, outlined("#2A2251", 1.4));
        speaker->setPosition({x * size, 0.16 * size});
        box->addChild(speaker);
    }
    QPainterPath handle({-0.2 * size, 0.34 * size});
    handle.lineTo(-0.12 * size, 0.46 * size);
    handle.lineTo(0.12 * size, 0.46 * size);
    handle.lineTo(0.2 * size, 0.34 * size);
    auto style = outlined(ink, 2);
    style.fill.reset();
    box->addChild(scene::ShapeNode::make(std::move(handle), style));
    return box;
}

std::shared_ptr<scene::Node> partyChair(double size, std::string_view colour) {
    auto chair = scene::Node::make();
    chair->addChild(roundedBox({-0.2 * size, 0, 0.05 * size, 0.3 * size}, 1, colour, 1.4));
    chair->addChild(roundedBox({0.15 * size, 0, 0.05 * size, 0.3 * size}, 1, colour, 1.4));
    chair->addChild(roundedBox({0.15 * size, 0.3 * size, 0.05 * size, 0.4 * size}, 1, colour, 1.4));
    chair->addChild(roundedBox({-0.22 * size, 0.28 * size, 0.44 * size, 0.06 * size}, 2, colour, 1.6));
    return chair;
}

std::shared_ptr<scene::Node> strokedLine(QPointF from, QPointF to, std::string_view colour, double lineWidth) {
    QPainterPath path(from);
    path.lineTo(to);
    auto style = outlined(colour, lineWidth);
    style.fill.reset();
    style.stroke = scene::hexColour(colour);
    return scene::ShapeNode::make(std::move(path), style);
}

std::shared_ptr<scene::Node> rope(double width, double size) {
    auto rope = scene::Node::make();
    rope->addChild(strokedLine({0, 0}, {width, 0}, "#B98A4E", 5));
    rope->addChild(strokedLine({0, 0}, {width, 0}, "#8A5A3B", 1.2));
    rope->addChild(roundedBox({width / 2 - 4, -0.12 * size, 8, 0.24 * size}, 2, "#E5484D", 1.2));
    return rope;
}

} // namespace kobble::stage::games
