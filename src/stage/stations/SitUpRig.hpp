#pragma once

#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage::stations {

// A steaming mug of coffee beside a pet that sits up with the computer, in a pet sprite's points
// (y up, feet at the origin) for a pet `size` points tall. Fixed once made.
class SitUpRig {
public:
    SitUpRig(double size, bool reduceMotion);

    const std::shared_ptr<scene::Node>& root() const { return root_; }
    const scene::Node& cup() const { return *cup_; }

private:
    std::shared_ptr<scene::Node> root_ = scene::Node::make();
    std::shared_ptr<scene::Node> cup_ = scene::Node::make();
};

} // namespace kobble::stage::stations
