#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage {

// A window top a pet has claimed with its flag.
struct WindowClaim {
    core::Uuid owner;
    std::shared_ptr<scene::Node> flag;
    double offset = 0; // the flag's x less the window's left edge
    core::Date since;
    core::Date lastChallenge = core::Date::fromSeconds(-1e12);
};

} // namespace kobble::stage
