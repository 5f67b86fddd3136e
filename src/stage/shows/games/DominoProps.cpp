/*
 * Draws the props of the domino run and gives the moving ones their motion. Whether a domino has
 * fallen is stored in the scene itself, as an invisible child node, so no separate list has to be
 * kept in step. Other parts are found by name too, so renaming a node here breaks whatever looks
 * it up.
 */
#include "stage/shows/games/DominoProps.hpp"

#include "scene/graph/Action.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <array>
#include <string_view>

namespace kobble::stage::games {
namespace {

constexpr std::string_view kDown = "down";

std::shared_ptr<scene::ShapeNode> disc(double radius, QPointF at, std::string_view fill, double lineWidth) {
    auto circle = scene::ShapeNode::circle(radius, ShowProps::outlined(fill, lineWidth));
    circle->setPosition(at);
    return circle;
}

} // namespace

std::shared_ptr<scene::Node> domino(int index, double size) {
    static constexpr std::array<std::string_view, 4> fills{"#FFFFFF", "#F6C445", "#5B8DEF", "#E5484D"};
    // Colours repeat every four tiles, so index 5 gets the second; the index must not be negative.
    auto tile = ShowProps::roundedRect({0, 0, 0.07 * size, 0.34 * size}, 2, fills[static_cast<std::size_t>(index % 4)], 1.4);
    for (const double y : {0.24, 0.1}) tile->addChild(disc(1.6, {0.035 * size, y * size}, ShowProps::ink, 0));
    tile->setName("tile" + std::to_string(index));
    return tile;
}

bool toppled(const scene::Node& domino) { return domino.childNamed(kDown) != nullptr; }

void topple(scene::Node& domino, double speed) {
    if (toppled(domino)) return;
    // The mark draws nothing: it only says the domino has fallen.
    auto mark = scene::Node::make();
    // Marked before the fall starts, so a second call is ignored even while the tile is still
    // tipping.
    mark->setName(std::string(kDown));
    domino.addChild(mark);
    const double width = domino.contentBounds().width() * domino.xScale();
    // The tile turns about its bottom-left corner. Sliding it 0.9 of its width to the right at the
    // same time makes it seem to tip over its right edge.
    domino.run(scene::Action::group({scene::Action::rotateTo(-1.1, 0.16 / speed), scene::Action::moveBy(0.9 * width, 0, 0.16 / speed)}));
}

std::shared_ptr<scene::Node> bell(double size) {
    auto post = scene::Node::make();
    post->addChild(ShowProps::roundedRect({-0.03 * size, 0, 0.06 * size, 0.7 * size}, 0, "#8A5A3B", 1.2));
    auto swinging = scene::Node::make();
    swinging->setName("bell");
    // The swinging part has its origin at the top of the post and is drawn below it, so turning it
    // swings the bell from there.
    swinging->setPosition({0, 0.7 * size});
    swinging->addChild(ShowProps::polygon({{-0.2 * size, -0.28 * size}, {0.2 * size, -0.28 * size}, {0.12 * size, 0}, {-0.12 * size, 0}}, "#F6C445", 1.8));
    swinging->addChild(disc(0.04 * size, {0, -0.3 * size}, "#C99A00", 1));
    post->addChild(swinging);
    return post;
}

void ring(scene::Node& bell, double speed) {
    // Takes the whole post and looks for the swinging child; a node without one is left alone.
    const auto swinging = bell.childNamed("bell");
    if (!swinging) return;
    swinging->run(scene::Action::repeat(
        scene::Action::sequence({scene::Action::rotateTo(0.35, 0.08 / speed), scene::Action::rotateTo(-0.35, 0.08 / speed)}), 6));
}

std::shared_ptr<scene::Node> lever(double size) {
    auto lever = scene::Node::make();
    lever->setName("lever");
    lever->addChild(ShowProps::polygon({{-0.1 * size, 0}, {0.1 * size, 0}, {0, 0.18 * size}}, "#5D5866", 1.4));
    auto arm = ShowProps::roundedRect({-0.45 * size, 0.16 * size, 0.9 * size, 0.05 * size}, 2, "#B07A45", 1.2);
    arm->setName("arm");
    lever->addChild(arm);
    return lever;
}

// Centred on its origin, unlike the tiles, so it is placed by its middle.
std::shared_ptr<scene::Node> ball(double size) { return disc(0.08 * size, {0, 0}, "#E5484D", 1.4); }


} // namespace kobble::stage::games
