/*
 * Builds shape nodes from a list of prop pieces. Fixed pieces go straight under the parent, while
 * turning ones are gathered under a wheel node made when the first piece of its centre comes up.
 * Everything is scaled by the unit here, in paths, positions and line widths alike, so the nodes
 * themselves carry no scale.
 */
#include "scene/props/PropNodes.hpp"

#include "render/belongings/BelongingArt.hpp"
#include "render/belongings/PropPath.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/props/WheelNode.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace kobble::scene {

using render::PropPiece;

std::shared_ptr<ShapeNode> PropNodes::shape(const PropPiece& piece, double unit) {
    QPainterPath path = QTransform::fromScale(unit, unit).map(render::propPath(piece.shape));
    ShapeNode::Style style{.cap = Qt::RoundCap, .join = Qt::RoundJoin};
    if (const auto* line = std::get_if<PropPiece::Line>(&piece.shape)) {
        style.stroke = hexColour(piece.strokeColour());
        // The floor keeps thin lines visible on small props: width 2 at unit 0.16 would be 0.32
        // points and is drawn as 1.
        style.lineWidth = std::max(minLineWidth, unit * line->width);
    } else {
        if (piece.fill) style.fill = hexColour(*piece.fill);
        if (piece.lineWidth > 0) style.stroke = hexColour(piece.strokeColour());
        style.lineWidth = std::max(minOutlineWidth, unit * piece.lineWidth);
    }
    return ShapeNode::make(std::move(path), style);
}

void PropNodes::build(const std::vector<PropPiece>& pieces, Node& parent, double unit, std::optional<bool> back) {
    // Keyed by the exact centre, so pieces share a wheel only when both coordinates are equal. The
    // map lasts for one call: back and front layers built separately get wheels of their own.
    std::map<std::pair<double, double>, std::shared_ptr<WheelNode>> wheels;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const PropPiece& piece = pieces[index];
        if (back && piece.back != *back) continue;
        auto node = shape(piece, unit);
        // Skipped pieces still advance the index, so piece 12 sits at 0.12 in whichever layer it
        // lands.
        const double z = static_cast<double>(index) * 0.01;
        if (!piece.spin) {
            node->setZPosition(z);
            parent.addChild(node);
            continue;
        }
        const double x = piece.spin->x;
        const double y = piece.spin->y;
        // A new centre yields a null pointer here, filled in just below.
        auto& wheel = wheels[{x, y}];
        if (!wheel) {
            wheel = WheelNode::make();
            wheel->setName(std::string(render::BelongingArt::spinName));
            wheel->setPosition({x * unit, y * unit});
            // The whole wheel stacks at the place of its first piece, even when others of its
            // pieces come later in the list.
            wheel->setZPosition(z);
            if (const auto* tyre = std::get_if<PropPiece::Ellipse>(&piece.shape))
                wheel->setRadius(tyre->box.width * 0.5 * unit);
            parent.addChild(wheel);
        }
        // Drawn where it stands, turning about the wheel's centre.
        node->setPosition({-x * unit, -y * unit});
        // Counts the pieces already on the wheel: 0, then 0.001, 0.002, a finer step than the 0.01
        // between the parent's children.
        node->setZPosition(static_cast<double>(wheel->children().size()) * 0.001);
        wheel->addChild(node);
    }
}

std::shared_ptr<Node> PropNodes::node(const std::vector<PropPiece>& pieces, double unit) {
    auto node = Node::make();
    build(pieces, *node, unit);
    return node;
}

} // namespace kobble::scene
