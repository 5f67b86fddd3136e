#include "stage/shows/games/PartyProps.hpp"

#include "scene/graph/ShapeNode.hpp"
#include "stage/shows/games/Staging.hpp"

namespace kobble::stage::games {

std::shared_ptr<scene::Node> hourglass(double size) {
    auto glass = scene::Node::make();
    glass->addChild(roundedBox({-0.2 * size, 0, 0.4 * size, 0.06 * size}, 2, "#8A5A3B", 1.4));
    glass->addChild(roundedBox({-0.2 * size, 0.66 * size, 0.4 * size, 0.06 * size}, 2, "#8A5A3B", 1.4));
    glass->addChild(polygon({{-0.15 * size, 0.66 * size}, {0.15 * size, 0.66 * size}, {0, 0.36 * size}}, "#DCEFF7", 1.4));
    glass->addChild(polygon({{-0.15 * size, 0.06 * size}, {0.15 * size, 0.06 * size}, {0, 0.36 * size}}, "#F2C77B", 1.4));
    return glass;
}

} // namespace kobble::stage::games
