/*
 * Draws the pond, rod and catch of a fishing scene from plain shapes. Nearly all measures are
 * multiples of s, so a prop keeps its proportions at different sizes, while stroke widths and a
 * few small details stay fixed. The functions share no state.
 */
#include "stage/shows/calm/FishingProps.hpp"

#include "render/paint/HexColour.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/props/ShowProps.hpp"

namespace kobble::stage::calm {

using scene::Action;

std::shared_ptr<scene::Node> pond(double w, double s) {
    // Centred across but not in height: with s = 100 the water reaches from 10 below the origin to
    // 40 above it.
    return ShowProps::group({ShowProps::ellipse({-0.5 * w, -0.1 * s, w, 0.5 * s}, "#4FA3D9", 2),
                             ShowProps::ellipse({-0.3 * w, 0.12 * s, 0.2 * w, 0.06 * s}, "#BFE6FA", 0)});
}

std::shared_ptr<scene::Node> fishingRod(double s) {
    // The ellipse is given by its corner, so its centre is (0.95 * s, -0.3 * s), just where the
    // line from the rod's tip ends. Change both together.
    auto bobber = ShowProps::ellipse({0.91 * s, -0.34 * s, 0.08 * s, 0.08 * s}, "#E5484D", 1);
    // The two moves cancel out, so the endless loop never drifts. Their times are not divided by
    // the show's speed.
    bobber->run(Action::repeatForever(Action::sequence({Action::moveBy(0, 3, 0.8), Action::moveBy(0, -3, 0.8)})));
    return ShowProps::group({ShowProps::line({{0, 0}, {0.8 * s, 0.6 * s}}, "#8A5A3B", 2.5),
                             ShowProps::line({{0.8 * s, 0.6 * s}, {0.95 * s, -0.3 * s}}, "#5D5866", 0.8), bobber});
}

namespace {

// An old boot, its sole on the origin, toe to the left.
std::shared_ptr<scene::Node> boot(double s) {
    return ShowProps::group(
        {ShowProps::polygon({{-0.16 * s, 0}, {0.1 * s, 0}, {0.1 * s, 0.28 * s}, {0, 0.28 * s}, {0, 0.1 * s}, {-0.16 * s, 0.08 * s}},
                            "#7A5A44", 1.4),
         ShowProps::line({{-0.17 * s, 0}, {0.11 * s, 0}}, "#3A2A20", 2.5)});
}

} // namespace

std::shared_ptr<scene::Node> catchItem(std::string_view id, double s) {
    if (id == "fish") {
        auto eye = scene::ShapeNode::circle(2, {.fill = render::hexColour(ShowProps::ink)});
        eye->setPosition({-0.12 * s, 0.02 * s});
        return ShowProps::group({ShowProps::ellipse({-0.2 * s, -0.08 * s, 0.36 * s, 0.16 * s}, "#F2A65A", 1.6),
                                 ShowProps::polygon({{0.14 * s, 0}, {0.26 * s, 0.08 * s}, {0.26 * s, -0.08 * s}}, "#F2A65A", 1.4),
                                 eye});
    }
    if (id == "leaf") return ShowProps::ellipse({-0.14 * s, 0, 0.28 * s, 0.12 * s}, "#3DB36B", 1.4);
    if (id == "can") return ShowProps::roundedRect({-0.07 * s, 0, 0.14 * s, 0.2 * s}, 2, "#C9D3DA", 1.4);
    return boot(s);
}

} // namespace kobble::stage::calm
