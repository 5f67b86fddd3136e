#pragma once

#include "scene/graph/Node.hpp"

#include <optional>

namespace kobble::scene {

// The turning group of a prop's wheel: its pieces turn about this node's origin. Knows its tyre's
// radius in points when the first piece was a tyre, so rolling can match the ground speed.
class WheelNode : public Node {
public:
    static std::shared_ptr<WheelNode> make() { return std::make_shared<WheelNode>(); }

    std::optional<double> radius() const { return radius_; }
    void setRadius(std::optional<double> radius) { radius_ = radius; }

private:
    std::optional<double> radius_;
};

} // namespace kobble::scene
