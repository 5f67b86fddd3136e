/*
 * Builds the sports day's props out of rectangles, lines and ellipses. Ground props have their
 * origin at the foot, while those carried by a runner are drawn around the point where they are
 * held. Several heights are tied to the jumps and the podium lifts in the race, so resizing one
 * means checking the other.
 */
#include "stage/shows/games/RaceProps.hpp"

#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/games/Staging.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <array>
#include <string_view>

namespace kobble::stage::games {
namespace {

// Two thin posts `apart` across and `height` high, four points wide whatever the size.
void addPosts(scene::Node& node, double halfApart, double height) {
    // The posts stand on both sides of the origin, so the gap is twice the argument: 0.25 × size
    // puts them half a size apart. Taking off 2 centres each post on its x.
    for (const double x : {-halfApart, halfApart}) node.addChild(ShowProps::roundedRect({x - 2, 0, 4, height}, 0, "#5D5866", 1));
}

} // namespace

std::shared_ptr<scene::Node> podiumSteps(const ShowProps& props, double size) {
    // x is the step's left edge. The steps are 0.34 wide but start 0.32 apart, so neighbours
    // overlap by 0.02 and leave no gap.
    struct Step { double x, height; std::string_view fill, text; };
    static constexpr std::array<Step, 3> steps{{{-0.5, 0.32, "#C9D3DA", "2"}, {-0.18, 0.5, "#F6C445", "1"}, {0.14, 0.18, "#D9A066", "3"}}};
    auto podium = scene::Node::make();
    for (const Step& step : steps) {
        podium->addChild(ShowProps::roundedRect({step.x * size, 0, 0.34 * size, step.height * size}, 2, step.fill, 1.8));
        // Half the step's width and half its height put the number in the middle of the step.
        podium->addChild(centredLabel(props, std::string(step.text), 0.16 * size, ShowProps::ink, {(step.x + 0.17) * size, step.height * size * 0.5}));
    }
    return podium;
}

std::shared_ptr<scene::Node> finishLine(double size) {
    auto line = scene::Node::make();
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 2; ++c)
            line->addChild(ShowProps::roundedRect({c * 0.08 * size - 0.08 * size, r * 0.14 * size, 0.08 * size, 0.14 * size}, 0, (r + c) % 2 == 1 ? ShowProps::ink : "#FFFFFF", 0.5));
    return line;
}

std::shared_ptr<scene::Node> sack(double size) {
    auto sack = ShowProps::roundedRect({-0.32 * size, -0.02 * size, 0.64 * size, 0.42 * size}, 8, "#C9A46A", 1.8);
    // Raises the sack above siblings with a lower z, so it covers the part of the runner that
    // stands in it.
    sack->setZPosition(3);
    return sack;
}

// The origin is the free end of the handle, so the spoon sticks out to the right of where it is
// held.
std::shared_ptr<scene::Node> eggSpoon(double size) {
    auto spoon = scene::Node::make();
    spoon->addChild(ShowProps::line({{0, 0}, {0.35 * size, 0.05 * size}}, "#9AA9B3", 3));
    spoon->addChild(scene::ShapeNode::ellipse({0.3 * size, 0.02 * size, 0.16 * size, 0.08 * size}, ShowProps::outlined("#C9D3DA", 1.2)));
    // The egg starts at 0.07, below the bowl's upper edge at 0.10, and is added after it so that
    // it seems to rest inside.
    spoon->addChild(scene::ShapeNode::ellipse({0.33 * size, 0.07 * size, 0.11 * size, 0.14 * size}, ShowProps::outlined("#FFF8E8", 1.2)));
    return spoon;
}

// Half its thickness lies below the origin, so the baton is held at the middle of its left end.
std::shared_ptr<scene::Node> baton(double size) {
    return ShowProps::roundedRect({0, -0.03 * size, 0.3 * size, 0.06 * size}, 3, "#F6C445", 1.2);
}

std::shared_ptr<scene::Node> highJumpBar(double size) {
    auto bar = scene::Node::make();
    addPosts(*bar, 0.5 * size, 0.9 * size);
    // The bar hangs at 0.6, under the 0.7 a high jumper rises; raising it past that would send
    // runners through it.
    bar->addChild(ShowProps::line({{-0.5 * size, 0.6 * size}, {0.5 * size, 0.6 * size}}, "#E5484D", 4));
    return bar;
}

std::shared_ptr<scene::Node> hurdle(double size) {
    auto hurdle = scene::Node::make();
    addPosts(*hurdle, 0.25 * size, 0.32 * size);
    // The board ends level with the posts at 0.32, well under the 0.5 jump, and sticks out 0.03 on
    // both sides.
    hurdle->addChild(ShowProps::roundedRect({-0.28 * size, 0.26 * size, 0.56 * size, 0.06 * size}, 2, "#FFFFFF", 1.2));
    return hurdle;
}

std::shared_ptr<scene::Node> medal(const ShowProps& props, double size) {
    auto medal = scene::Node::make();
    medal->setName("medal");
    medal->addChild(ShowProps::polygon({{-0.08 * size, 0.3 * size}, {0.08 * size, 0.3 * size}, {0, 0.12 * size}}, "#5B4BDB", 1));
    // The disc's top reaches 0.06 + 0.11 = 0.17, so it covers the ribbon's tip at 0.12 and the two
    // look joined.
    auto disc = scene::ShapeNode::circle(0.11 * size, ShowProps::outlined("#F6C445", 1.6));
    disc->setPosition({0, 0.06 * size});
    medal->addChild(disc);
    medal->addChild(centredLabel(props, "1", 0.12 * size, "#8A5A00", {0, 0.06 * size}));
    return medal;
}

} // namespace kobble::stage::games
