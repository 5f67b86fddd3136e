#pragma once

#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "core/Date.hpp"

#include <functional>
#include <string>

namespace kobble::app {

// What the feature glue needs of the model: its copy of the brain, the one road into the brain,
// spoken announcements for assistive technologies, and the wall clock. Kept apart from `AppModel`
// so each feature runs in tests on a brain of its own.
struct GlueRoads {
    std::function<const brain::Brain&()> brain;
    std::function<void(brain::BrainInput)> act;
    std::function<void(const std::string&)> announce;
    std::function<core::Date()> now;
};

} // namespace kobble::app
