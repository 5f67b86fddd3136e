/*
 * Builds a small door and a speech bubble from one size value, and shows such a bubble over a node
 * for a moment. giantSays gets its bubble from giantBubble and adds it to the layer, where the
 * bubble's own actions later take it away.
 */
#include "stage/shows/stories/StoryProps.hpp"

#include "scene/graph/Action.hpp"
#include "stage/shows/props/ShowProps.hpp"
#include "stage/shows/stories/StoryShapes.hpp"

namespace kobble::stage::stories {

using scene::Node;
using namespace shapes;

std::shared_ptr<Node> tinyDoor(double s) {
    return ShowProps::group({ShowProps::roundedRect({-0.32 * s, 0, 0.64 * s, s}, 6, "#8A5A3B", 2),
                             ShowProps::roundedRect({-0.24 * s, 0, 0.48 * s, 0.85 * s}, 5, "#2A2235", 1.4),
                             disc({0.15 * s, 0.42 * s}, 0.03 * s, "#F6C445", 1)});
}

std::shared_ptr<Node> giantBubble(const ShowProps& props, const std::string& text, double s) {
    auto label = props.label(text, 0.2 * s, ShowProps::ink, 3 * s);
    // The label's bounds are unscaled, so xScale() turns them into the drawn width; 0.4 * s leaves
    // 0.2 * s of padding at either side.
    const double w = label->contentBounds().width() * label->xScale() + 0.4 * s;
    return ShowProps::group({ShowProps::roundedRect({-w / 2, -0.2 * s, w, 0.4 * s}, 0.18 * s, "#FFFFFF", 2), label});
}

void giantSays(const ShowProps& props, const std::optional<std::string>& text, const Node& over, Node* layer,
               double size, double speed) {
    if (layer == nullptr || !text) return;
    auto bubble = giantBubble(props, *text, size);
    bubble->setPosition(over.position() + QPointF(0, 2.3 * size));
    bubble->setZPosition(40);
    layer->addChild(bubble);
    // Speed shortens the wait but not the fade: at speed 2 the bubble stands for 1.2 seconds and
    // still fades in 0.2.
    bubble->run(scene::Action::sequence(
        {scene::Action::wait(2.4 / speed), scene::Action::fadeOut(0.2), scene::Action::removeFromParent()}));
}

} // namespace kobble::stage::stories
