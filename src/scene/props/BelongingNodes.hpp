#pragma once

#include "content/household/Belonging.hpp"
#include "scene/graph/Node.hpp"

#include <string>
#include <string_view>

namespace kobble::scene {

// A belonging with its colour and condition as scene nodes, `size` points per 100 prop units,
// leaning when damaged. Its wheels are "spin" children that the stage turns at the rolling speed.
struct BelongingNodes {
    BelongingNodes() = delete;

    struct Layers {
        std::shared_ptr<Node> back;  // behind the rider
        std::shared_ptr<Node> front; // in front of the rider
    };

    // The name of the action that turns a wheel.
    static constexpr std::string_view spinKey = "spin";
    // The radius assumed for a wheel that does not know its own.
    static constexpr double fallbackRadius = 8;

    static std::shared_ptr<Node> node(std::string_view prop, const std::string& color,
                                      const std::string& color2, content::BelongingCondition condition,
                                      double size);
    // Split for a rider between them; a belonging without back pieces has an empty back.
    static Layers layers(std::string_view prop, const std::string& color, const std::string& color2,
                         content::BelongingCondition condition, double size);

    // On the node's direct "spin" children: wheels ready to turn, still (speed 0).
    static void startSpinning(Node& node);
    // Turns them so their rims move at `pointsPerSecond`, clockwise for a prop facing +x.
    static void setRollingSpeed(Node& node, double pointsPerSecond);
    // Leaves them at the angle they reached.
    static void stopSpinning(Node& node);
};

} // namespace kobble::scene
