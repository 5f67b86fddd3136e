/*
 * Draws the props of the silent film from simple shapes and hands them back unplaced, for the
 * caller to position. Main dimensions are multiples of the size argument, while line widths and
 * corner radii are plain points that do not grow with it.
 */
#include "stage/shows/stories/StoryProps.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/StoryShapes.hpp"

#include <algorithm>

namespace kobble::stage::stories {

using scene::Node;
using scene::ShapeNode;
using namespace shapes;

// The origin is the middle of the base, so the stone stands on the point where it is placed and
// its top is at 1.4 s.
std::shared_ptr<Node> ledge(double s) {
    auto node = Node::make();
    node->addChild(ShowProps::roundedRect({-0.45 * s, 0, 0.9 * s, 1.4 * s}, 2, "#C9B79C", 2));
    for (int i = 0; i < 4; ++i) node->addChild(ShowProps::line({{-0.45 * s, i * 0.35 * s}, {0.45 * s, i * 0.35 * s}}, "#A8957A", 1));
    return node;
}

std::shared_ptr<Node> titleCard(const ShowProps& props, const std::string& text, double s) {
    auto label = props.label(text, 0.22 * s, "#F3E9D2", 5 * s);
    // The plate grows with its text but is at least 3 s wide. For s = 100, a label 400 wide gives
    // 460, and one 100 wide would give 160, so it gets 300.
    const double w = std::max(3 * s, label->contentBounds().width() * label->xScale() + 0.6 * s);
    const QRectF plate(-w / 2, -0.35 * s, w, 0.7 * s);
    auto frame = ShowProps::roundedRect(plate.adjusted(5, 5, -5, -5), 4, "#241F2B", 1);
    auto style = frame->style();
    style.stroke = scene::hexColour("#F3E9D2");
    frame->setStyle(style);
    return ShowProps::group({ShowProps::roundedRect(plate, 6, "#241F2B", 3), frame, label});
}

std::shared_ptr<ShapeNode> sepia(double width, double s) {
    auto tint = ShapeNode::rect({0, 0, width, 3.7 * s}, 0, {.fill = scene::hexColour("#B49563")});
    tint->setAlpha(0.3);
    // The flicker of old film, at its own pace whatever the show's speed.
    tint->run(scene::Action::repeatForever(
        scene::Action::sequence({scene::Action::fadeAlphaTo(0.26, 0.12), scene::Action::fadeAlphaTo(0.32, 0.1)})));
    return tint;
}

std::shared_ptr<ShapeNode> peel(double s) {
    return ShowProps::polygon({{-0.18 * s, 0}, {0, 0.08 * s}, {0.18 * s, 0}, {0.05 * s, 0.03 * s}, {-0.05 * s, 0.03 * s}},
                              "#F6C445", 1.4);
}

std::shared_ptr<Node> pie(double p) {
    return ShowProps::group({ShowProps::ellipse({-0.22 * p, 0, 0.44 * p, 0.14 * p}, "#D9A066", 1.6),
                             ShowProps::ellipse({-0.18 * p, 0.08 * p, 0.36 * p, 0.1 * p}, "#FFF4D6", 1.2)});
}

} // namespace kobble::stage::stories
