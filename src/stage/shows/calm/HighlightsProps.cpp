/*
 * Draws a goal frame with its net and a football from lines, polygons and an ellipse.
 */
#include "stage/shows/calm/HighlightsProps.hpp"

#include "stage/shows/props/ShowProps.hpp"

namespace kobble::stage::calm {

std::shared_ptr<scene::Node> goal(double w, double h) {
    auto node = scene::Node::make();
    // The net: a few strands each way behind the frame.
    for (int k = 1; k < 6; ++k) {
        // k runs from 1 to 5, leaving the edges to the frame: with w = 60 the upright strands
        // stand at -20, -10, 0, 10 and 20.
        const double x = -w / 2 + w * k / 6, y = h * k / 6;
        node->addChild(ShowProps::line({{x, 0}, {x, h}}, "#D8DCE3", 1));
        node->addChild(ShowProps::line({{-w / 2, y}, {w / 2, y}}, "#D8DCE3", 1));
    }
    // Posts and bar are 4 points thick at any goal size, half of it on each side of the net's
    // edge.
    node->addChild(ShowProps::polygon({{-w / 2 - 2, 0}, {-w / 2 + 2, 0}, {-w / 2 + 2, h}, {-w / 2 - 2, h}}, "#FFFFFF", 1.2));
    node->addChild(ShowProps::polygon({{w / 2 - 2, 0}, {w / 2 + 2, 0}, {w / 2 + 2, h}, {w / 2 - 2, h}}, "#FFFFFF", 1.2));
    node->addChild(ShowProps::polygon({{-w / 2 - 2, h - 2}, {w / 2 + 2, h - 2}, {w / 2 + 2, h + 2}, {-w / 2 - 2, h + 2}},
                                      "#FFFFFF", 1.2));
    return node;
}

std::shared_ptr<scene::Node> ball(double r) {
    // The dark patch reaches 0.45 of the radius, so it stays well inside the ball.
    const double p = 0.45 * r;
    return ShowProps::group({ShowProps::ellipse({-r, -r, 2 * r, 2 * r}, "#FFFFFF", 1.4),
                             ShowProps::polygon({{0, p}, {p, 0.3 * p}, {0.6 * p, -0.8 * p}, {-0.6 * p, -0.8 * p}, {-p, 0.3 * p}},
                                                "#241F2B", 0.8)});
}

} // namespace kobble::stage::calm
