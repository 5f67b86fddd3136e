#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class StageController;

// `kobble debug box`: whether the pet that moved out has become its box, and where the box is, in
// desktop pixels: a test clicks it once it stands there, not the pet still walking to it.
void addBoxDebugVerbs(core::debug::DebugVerbs& verbs, const StageController& stage);

} // namespace kobble::stage
