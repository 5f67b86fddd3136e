/*
 * Turns belonging art into scene nodes and drives their wheels. The art is drawn in 100 prop
 * units, so dividing the size by 100 gives the points per unit that PropNodes builds with. The
 * wheel functions find their targets by name among the direct children. startSpinning has to come
 * before setRollingSpeed can turn anything, as it installs the action whose pace the speed sets.
 */
#include "scene/props/BelongingNodes.hpp"

#include "render/belongings/BelongingArt.hpp"
#include "scene/props/PropNodes.hpp"
#include "scene/props/WheelNode.hpp"

#include <algorithm>
#include <numbers>

namespace kobble::scene {

using render::BelongingArt;

namespace {

template <class Body>
void eachWheel(Node& node, const Body& body) {
    for (const auto& child : node.children())
        if (child->name() == BelongingArt::spinName) body(*child);
}

} // namespace

std::shared_ptr<Node> BelongingNodes::node(std::string_view prop, const std::string& color,
                                           const std::string& color2, content::BelongingCondition condition,
                                           double size) {
    auto node = PropNodes::node(BelongingArt::pieces(prop, color, color2, condition), size / 100);
    node->setRotation(BelongingArt::lean(condition));
    return node;
}

BelongingNodes::Layers BelongingNodes::layers(std::string_view prop, const std::string& color,
                                              const std::string& color2,
                                              content::BelongingCondition condition, double size) {
    const auto pieces = BelongingArt::pieces(prop, color, color2, condition);
    Layers layers{Node::make(), Node::make()};
    PropNodes::build(pieces, *layers.back, size / 100, true);
    PropNodes::build(pieces, *layers.front, size / 100, false);
    // Both layers take the same lean, so the halves stay aligned around the rider.
    layers.back->setRotation(BelongingArt::lean(condition));
    layers.front->setRotation(BelongingArt::lean(condition));
    return layers;
}

void BelongingNodes::startSpinning(Node& node) {
    eachWheel(node, [](Node& wheel) {
        // One clockwise turn (negative, with y up) takes one second, so a wheel's speed reads as
        // turns per second.
        wheel.run(Action::repeatForever(Action::rotateBy(-2 * std::numbers::pi, 1)), std::string(spinKey));
        wheel.setSpeed(0);
    });
}

void BelongingNodes::setRollingSpeed(Node& node, double pointsPerSecond) {
    eachWheel(node, [pointsPerSecond](Node& wheel) {
        const auto* known = dynamic_cast<const WheelNode*>(&wheel);
        // The floor of 1 keeps a tiny or zero radius from making the division blow up.
        const double r = known && known->radius() ? std::max(1.0, *known->radius()) : fallbackRadius;
        // Ground speed over radius is radians per second, then turns: 100 points per second on
        // radius 8 gives 12.5 radians, about 2 turns.
        wheel.setSpeed(pointsPerSecond / r / (2 * std::numbers::pi));
    });
}

void BelongingNodes::stopSpinning(Node& node) {
    eachWheel(node, [](Node& wheel) { wheel.removeAction(spinKey); });
}

} // namespace kobble::scene
