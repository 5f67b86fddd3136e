/*
 * Builds the scenery of the cannon, kite and zipline routes as named nodes and adds them to the
 * layer given. Shapes are drawn around the node's own origin in multiples of the flyer's size,
 * except the zipline, which is drawn in the display's points. The cannon and the zipline share a
 * name and a depth below the kite, and animate themselves in; the kite waits for its position to
 * be set from outside.
 */
#include "stage/banners/RouteProps.hpp"

#include "scene/effects/Effects.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <QPainterPath>
#include <initializer_list>
#include <numbers>

namespace kobble::stage {
namespace {

using scene::Action;
using scene::ShapeNode;

// In radians, about 54 degrees above the floor.
constexpr double kBarrelTurn = 0.95;
constexpr std::string_view kKiteColour = "#E5484D";

ShapeNode::Style outlined(std::string_view fill, double width) {
    return {.fill = scene::hexColour(fill), .stroke = scene::hexColour(scene::Effects::ink), .lineWidth = width,
            .join = Qt::RoundJoin};
}

QPainterPath closedPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    for (const QPointF& p : points) {
        // The first point has to open the path; a lineTo on an empty path would start from the
        // origin.
        if (path.elementCount() == 0) path.moveTo(p);
        else path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

void addCannon(double x, bool facingLeft, double s, scene::Node& layer) {
    auto cannon = scene::Node::make();
    cannon->setName("banner-prop");
    cannon->setPosition({x, 0});
    cannon->setZPosition(296);
    auto barrel = ShapeNode::rect(QRectF(-0.2 * s, -0.24 * s, 1.1 * s, 0.48 * s), 0.2 * s, outlined("#3B3F4C", 2.2));
    barrel->setName("barrel");
    barrel->addChild(ShapeNode::rect(QRectF(0.65 * s, -0.24 * s, 0.1 * s, 0.48 * s), 0, {.fill = scene::hexColour("#F2C12E")}));
    barrel->setPosition({0, 0.5 * s});
    // Subtracting from pi mirrors the angle: the same height, the other side. The barrel turns
    // about its node's origin, 0.2 s in from its rear end.
    barrel->setRotation(facingLeft ? std::numbers::pi - kBarrelTurn : kBarrelTurn);
    cannon->addChild(barrel);
    for (const double wheelX : {-0.28 * s, 0.28 * s}) {
        auto wheel = ShapeNode::circle(0.22 * s, outlined("#9C6A35", 2));
        // The height equals the radius, so the wheels touch the floor at y = 0.
        wheel->setPosition({wheelX, 0.22 * s});
        cannon->addChild(wheel);
    }
    // Starts tiny so that the pop to 1.1 and back to 1 grows from nothing; the spark, a child,
    // scales along.
    cannon->setScale(0.01);
    layer.addChild(cannon);
    cannon->run(Action::sequence({Action::scaleTo(1.1, 0.2), Action::scaleTo(1, 0.1)}));
    auto spark = ShapeNode::circle(0.06 * s, {.fill = scene::hexColour("#FFD84D"), .stroke = scene::hexColour("#FF9A2E")});
    spark->setPosition({facingLeft ? 0.35 * s : -0.35 * s, 0.75 * s});
    cannon->addChild(spark);
    // Seven flickers of 0.16 s last 1.12 s, just under the 1.3 s the cannon path waits before the
    // shot.
    spark->run(Action::sequence(
        {Action::repeat(Action::sequence({Action::scaleTo(1.6, 0.08), Action::scaleTo(0.8, 0.08)}), 7), Action::removeFromParent()}));
}

void addKite(double s, const std::optional<std::string>& accent, scene::Node& layer) {
    auto kite = scene::Node::make();
    kite->setName("banner-kite");
    kite->setZPosition(300);
    kite->setPosition({-1000, -1000});
    // A view into the caller's string, not a copy, so it is good only during this call.
    const std::string_view colour = accent ? std::string_view(*accent) : kKiteColour;
    auto body = ShapeNode::make(closedPath({{0, 0.6 * s}, {0.42 * s, 0.05 * s}, {0, -0.55 * s}, {-0.42 * s, 0.05 * s}}),
                                outlined(colour, 2.2));
    body->setName("kite-body");
    kite->addChild(body);
    // The upper right quarter keeps its yellow whatever the accent.
    kite->addChild(ShapeNode::make(closedPath({{0, 0.6 * s}, {0.42 * s, 0.05 * s}, {0, 0.05 * s}}),
                                   {.fill = scene::hexColour("#FFD84D")}));
    QPainterPath spars;
    spars.moveTo(0, 0.6 * s);
    spars.lineTo(0, -0.55 * s);
    spars.moveTo(-0.42 * s, 0.05 * s);
    spars.lineTo(0.42 * s, 0.05 * s);
    kite->addChild(ShapeNode::make(spars, {.stroke = scene::hexColour("#7A5230"), .lineWidth = 1.6}));
    layer.addChild(kite);
}

void addZipline(bool leftward, const BannerSky& sky, scene::Node& layer) {
    // The same ends the zipline path slides between. The node itself stays at the layer's origin,
    // so path and anchors can use these points as they are.
    const auto [a, b] = ziplineEnds(leftward, sky);
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    auto line = ShapeNode::make(path, {.stroke = scene::hexColour("#5C5566"), .lineWidth = 2.2});
    line->setName("banner-prop");
    line->setZPosition(296);
    for (const QPointF& end : {a, b}) {
        auto anchor = ShapeNode::circle(6, outlined("#F2C12E", 2));
        anchor->setPosition(end);
        line->addChild(anchor);
    }
    line->setAlpha(0);
    layer.addChild(line);
    // Done in 0.4 s, before the 0.6 s for which the zipline path holds at the top.
    line->run(Action::fadeIn(0.4));
}

} // namespace kobble::stage
