/*
 * Builds stage props as small trees of coloured shapes, measured in multiples of s so that one
 * number scales the whole prop, while line widths and corner radii stay fixed. Points are y-up,
 * and children added later lie over earlier ones, so the order of the addChild calls decides what
 * covers what. The caller receives the finished node and places it.
 */
#include "stage/shows/stories/StoryProps.hpp"

#include "scene/graph/Colour.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/StoryShapes.hpp"

#include <QPainterPath>
#include <array>
#include <numbers>

namespace kobble::stage::stories {

using scene::Node;
using scene::ShapeNode;
using namespace shapes;

std::shared_ptr<Node> box(double s) {
    const QRectF carton(-0.2 * s, -0.16 * s, 0.4 * s, 0.32 * s);
    auto node = Node::make();
    node->addChild(ShapeNode::rect(carton, 3, {.fill = scene::hexColour("#D9A66A"), .stroke = scene::hexColour(ShowProps::ink),
                                               .lineWidth = 2, .join = Qt::RoundJoin}));
    node->addChild(ShapeNode::rect({-0.04 * s, carton.y(), 0.08 * s, carton.height()}, 0, {.fill = scene::hexColour("#F2D3A3")}));
    return node;
}

// The origin is the middle of the body's base. The body rises to 1.8 s and the nose ends at 2.5 s,
// so s = 40 gives a rocket 100 high. The fins go in first because they reach 0.02 s under the
// body, which has to cover their inner edges.
std::shared_ptr<Node> rocket(const ShowProps& props, const std::string& name, double s) {
    auto node = Node::make();
    node->addChild(ShowProps::polygon({{-0.5 * s, 0}, {-0.28 * s, 0.55 * s}, {-0.28 * s, 0}}, "#E5484D", 1.8));
    node->addChild(ShowProps::polygon({{0.5 * s, 0}, {0.28 * s, 0.55 * s}, {0.28 * s, 0}}, "#E5484D", 1.8));
    node->addChild(ShowProps::roundedRect({-0.3 * s, 0, 0.6 * s, 1.8 * s}, 4, "#D9B98B", 2));
    node->addChild(ShowProps::polygon({{-0.3 * s, 1.8 * s}, {0.3 * s, 1.8 * s}, {0, 2.5 * s}}, "#E5484D", 2));
    auto window = disc({0, 1.35 * s}, 0.16 * s, "#BFE6FA", 2);
    window->setName("window");
    node->addChild(std::move(window));
    // The name runs up the body, shrunk to the body's width when long.
    auto label = props.label(name, 0.14 * s, ShowProps::ink, 0.5 * s);
    label->setRotation(std::numbers::pi / 2);
    label->setPosition({0, 0.7 * s});
    node->addChild(std::move(label));
    return node;
}

std::shared_ptr<Node> moon(double s) {
    auto node = Node::make();
    node->addChild(disc({0, 0}, 0.9 * s, "#E8E4D8", 2));
    struct Crater { double x, y, r; };
    // Centres and radii are fractions of s. The edge farthest out belongs to the third crater,
    // about 0.495 + 0.1 = 0.6 s from the middle, which is well inside the disc's 0.9 s.
    for (const Crater c : {Crater{-0.3, 0.2, 0.18}, Crater{0.25, -0.25, 0.22}, Crater{0.35, 0.35, 0.1}, Crater{-0.2, -0.4, 0.12}})
        node->addChild(disc({c.x * s, c.y * s}, c.r * s, "#CFC9B8", 1.2));
    return node;
}

std::shared_ptr<Node> paddlingPool(double s) {
    return ShowProps::group({ShowProps::ellipse({-0.8 * s, -0.05 * s, 1.6 * s, 0.4 * s}, "#5BB5E8", 2),
                             ShowProps::ellipse({-0.65 * s, 0.05 * s, 1.3 * s, 0.22 * s}, "#BFE6FA", 1)});
}

std::shared_ptr<Node> controlDesk(double s) {
    auto desk = ShowProps::table(0.9 * s, s, "#5D5866");
    desk->addChild(ShowProps::roundedRect({-0.3 * s, 0.58 * s, 0.36 * s, 0.26 * s}, 3, "#2A2251", 1.6));
    constexpr std::array<std::string_view, 3> lights{"#3DB36B", "#E5484D", "#F6C445"};
    // The lights sit at 0.14, 0.22 and 0.30 s. With a radius of 0.03 s, that leaves 0.02 s between
    // neighbours.
    for (std::size_t i = 0; i < lights.size(); ++i)
        desk->addChild(disc({(0.14 + 0.08 * static_cast<double>(i)) * s, 0.66 * s}, 0.03 * s, lights[i], 0.8));
    return desk;
}

std::shared_ptr<ShapeNode> helmet(double s) {
    auto helmet = disc({0, 0}, 0.48 * s, "#BFE6FA", 2);
    // Half transparent so that the wearer shows through, with a raised z position to bring it in
    // front of lower siblings.
    helmet->setAlpha(0.5);
    helmet->setZPosition(3);
    return helmet;
}

std::shared_ptr<Node> flag(const ShowProps& props, double s) {
    auto node = Node::make();
    node->addChild(ShowProps::line({{0, 0}, {0, 1.1 * s}}, "#5D5866", 2.5));
    node->addChild(ShowProps::roundedRect({0, 0.7 * s, 0.6 * s, 0.38 * s}, 2, "#FF9A62", 1.6));
    // The symbol is placed at the middle of the cloth: 0.7 + 0.38 / 2 = 0.89 s up.
    node->addChild(placedLabel(props, "\u2726", 0.22 * s, "#FFFFFF", {0.3 * s, 0.89 * s}));
    return node;
}

std::shared_ptr<Node> parachute(double s) {
    QPainterPath canopy;
    const double r = 0.6 * s, cy = 0.5 * s;
    // This is the arc's own angle-zero point; from anywhere else arcTo would first draw a joining
    // line.
    canopy.moveTo(r, cy);
    // Qt sweeps angles for y down: in the node's y-up points the negative sweep passes over the top.
    canopy.arcTo(QRectF(-r, cy - r, 2 * r, 2 * r), 0, -180);
    canopy.closeSubpath();
    auto node = Node::make();
    node->addChild(ShapeNode::make(std::move(canopy), ShowProps::outlined("#F6F4F8", 2)));
    for (const double x : {-r, 0.0, r}) node->addChild(ShowProps::line({{x, cy}, {0, -0.3 * s}}, ShowProps::ink, 1));
    return node;
}

} // namespace kobble::stage::stories
