#pragma once

#include "render/belongings/PropPiece.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <optional>
#include <vector>

namespace kobble::scene {

// Prop pieces as shape nodes at `unit` points per prop unit, y up, the prop's bottom centre at the
// parent's origin. Each piece is stacked by its place in the whole drawing (z = index × 0.01);
// pieces turning about one centre share one wheel node named "spin" at that centre.
struct PropNodes {
    PropNodes() = delete;

    static constexpr double minLineWidth = 1.0;
    static constexpr double minOutlineWidth = 0.8;

    // Builds `pieces` into `parent`; with `back` set only those in that layer, keeping the numbers
    // they have in the whole list.
    static void build(const std::vector<render::PropPiece>& pieces, Node& parent, double unit,
                      std::optional<bool> back = std::nullopt);
    static std::shared_ptr<ShapeNode> shape(const render::PropPiece& piece, double unit);
    // A new node with all of `pieces` built into it.
    static std::shared_ptr<Node> node(const std::vector<render::PropPiece>& pieces, double unit);
};

} // namespace kobble::scene
