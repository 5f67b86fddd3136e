#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "episodes/engine/EngineFwd.hpp"

#include <functional>

namespace kobble::app {

class AppModel;

// The brain of an engine's copy; none without a copy (before the household is loaded).
const brain::Brain* brainIn(const episodes::HouseholdEngine* engine);
// The model's copy of the brain as a view reads it, anew at each call.
std::function<const brain::Brain*()> brainReader(const AppModel& model);

} // namespace kobble::app
