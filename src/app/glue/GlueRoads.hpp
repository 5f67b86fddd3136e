#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/time/Date.hpp"

#include <functional>
#include <string>

namespace kobble::app {

class AppModel;

// What the feature glue needs of the model: its copy of the brain, the one road into the brain,
// spoken announcements for assistive technologies, and the wall clock. Kept apart from `AppModel`
// so each feature runs in tests on a brain of its own.
struct GlueRoads {
    std::function<const brain::Brain&()> brain;
    std::function<void(brain::BrainInput)> act;
    std::function<void(const std::string&)> announce;
    std::function<core::Date()> now;
};

// The roads of the running model: its copy of the brain, its `act`, the shell's announcements and
// its clock. Each call reads the model anew, so the roads stay good while the model lives.
GlueRoads roadsOf(AppModel& model);

} // namespace kobble::app
