#pragma once

#include "scene/graph/Node.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <memory>
#include <string_view>

namespace kobble::stage {

// The judge's small wooden bench: a front with two panels and a name plate, a top board with a
// sound block, and the gavel that strikes it. Drawn for pets of `size` points, its top board
// `height` above its origin (the judge's feet). Under reduce motion it neither grows in nor bangs.
class BenchRig {
public:
    static constexpr std::string_view name = "benchRig";
    static constexpr std::string_view ink = "#241F2B";
    static constexpr std::string_view bangKey = "bang";
    static constexpr double raised = 1.05; // radians the gavel lifts before it strikes

    BenchRig(double height, double size, bool reduceMotion);

    const std::shared_ptr<scene::Node>& root() const { return root_; }
    const std::shared_ptr<scene::Node>& gavel() const { return gavel_; }
    const std::shared_ptr<scene::ShapeNode>& block() const { return block_; }
    double height() const { return height_; }
    double size() const { return size_; }

    // Grows in and fades in.
    void appear();
    // The gavel lifts and strikes, the block squashes and the bench jolts.
    void bang();

private:
    std::shared_ptr<scene::Node> root_;
    std::shared_ptr<scene::Node> gavel_;
    std::shared_ptr<scene::ShapeNode> block_;
    double height_;
    double size_;
    bool reduceMotion_;
};

} // namespace kobble::stage
