/*
 * Draws the vault, the whiteboard and the laser beams from simple shapes, measured in multiples of
 * the size they're given. openVault works on a node that vault has made: it finds the door by its
 * name, moves it aside and adds the cookies behind it as new children.
 */
#include "stage/shows/stories/StoryProps.hpp"

#include "scene/graph/Action.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/StoryShapes.hpp"

#include <cmath>
#include <numbers>

namespace kobble::stage::stories {

using scene::Node;
using namespace shapes;

std::shared_ptr<Node> vault(double s) {
    auto node = Node::make();
    node->addChild(ShowProps::roundedRect({-0.6 * s, 0, 1.2 * s, 1.5 * s}, 6, "#9AA9B3", 2.2));
    // The door turns about its hub, so its wheel spins in place before it swings aside.
    auto door = Node::make();
    // openVault looks the door up by this name, so the two strings must stay the same.
    door->setName("door");
    door->setPosition({0, 0.75 * s});
    door->addChild(disc({0, 0}, 0.48 * s, "#C9D3DA", 2));
    door->addChild(disc({0, 0}, 0.16 * s, "#5D5866", 1.6));
    for (int spoke = 0; spoke < 6; ++spoke) {
        // Six spokes stand 60 degrees apart; spoke 1 ends at about (0.15 * s, 0.26 * s).
        const double a = spoke * std::numbers::pi / 3;
        door->addChild(ShowProps::line({{0, 0}, {0.3 * s * std::cos(a), 0.3 * s * std::sin(a)}}, ShowProps::ink, 3));
    }
    node->addChild(std::move(door));
    return node;
}

std::shared_ptr<Node> whiteboard(const ShowProps& props, double s) {
    auto node = Node::make();
    // These are left edges: with a width of 0.04 the legs span -0.5 to -0.46 and 0.46 to 0.5,
    // which is symmetrical.
    for (const double x : {-0.5, 0.46}) node->addChild(square({x * s, 0, 0.04 * s, 0.6 * s}, "#9AA9B3", 1));
    node->addChild(ShowProps::roundedRect({-0.6 * s, 0.55 * s, 1.2 * s, 0.85 * s}, 4, "#FFFFFF", 2));
    node->addChild(ShowProps::line({{-0.45 * s, 0.8 * s}, {-0.1 * s, 1.1 * s}, {0.2 * s, 0.75 * s}, {0.42 * s, 1.15 * s}}, "#E5484D", 2));
    // The cross sits on the last point of the line above, marking where the route ends; move the
    // two together.
    node->addChild(placedLabel(props, cross, 0.2 * s, "#5B4BDB", {0.42 * s, 1.15 * s}));
    return node;
}

void openVault(Node& vault, double s, double speed) {
    const auto door = vault.childNamed("door");
    // Without a door nothing happens at all, and no cookies are added either.
    if (!door) return;
    using scene::Action;
    // The door turns until 0.8 and has slid aside by 1.2, both divided by speed. The cookies start
    // to show at 1, while it is still moving.
    door->run(Action::sequence({Action::rotateBy(std::numbers::pi, 0.8 / speed),
                                Action::group({Action::scaleXTo(0.15, 0.4 / speed), Action::moveBy(-0.5 * s, 0, 0.4 / speed)})}));
    for (int i = -1; i <= 1; ++i) {
        auto treat = cookie(s);
        treat->setPosition({0.3 * s * i, 0.55 * s});
        // Starting invisible keeps the cookie hidden through the wait, before fadeIn takes over.
        treat->setAlpha(0);
        treat->run(Action::sequence({Action::wait(1 / speed), Action::fadeIn(0.3 / speed)}));
        vault.addChild(std::move(treat));
    }
}

// The height counts in sizes: with up at 0.55 the beam lies 0.55 * s above the node's origin.
std::shared_ptr<Node> laser(double s, double up) {
    const std::vector<QPointF> across{{-0.3 * s, up * s}, {0.3 * s, up * s}};
    // The glow: a wider, fainter beam under the line itself.
    auto glow = ShowProps::line(across, "#E5484D", 6);
    glow->setAlpha(0.3);
    return ShowProps::group({glow, ShowProps::line(across, "#E5484D", 2)});
}

} // namespace kobble::stage::stories
