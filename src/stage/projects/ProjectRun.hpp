#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "scene/graph/Node.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <memory>
#include <string>

namespace kobble::stage {

// One window project on the stage, from its start until it fades away.
struct ProjectRun {
    core::Uuid id;
    core::Uuid builder;
    std::string kind;
    std::string surfaceID;
    double x = 0; // the centre, stage x
    DisplayID display = 0;
    std::shared_ptr<scene::Node> node = scene::Node::make(); // drawn into step by step
    int step = 0; // 0 until the first step, then 1 to 4
    bool wrecked = false;
    bool visited = false;
    bool finished = false;
    bool hovered = false;
    core::Date busyUntil = core::Date::fromSeconds(-1e12); // a crowd or a hater uses it till then
    core::Date started;
};

} // namespace kobble::stage
