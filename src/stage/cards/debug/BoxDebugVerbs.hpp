#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class StageController;

// `kobble debug box`: whether the pet that moved out has become its box, where the box and a point
// of it no pet in front covers are, in desktop pixels, and whether a press at the pointer lands on
// it: a test clicks it once it stands there, not the pet still walking to it nor one in front.
void addBoxDebugVerbs(core::debug::DebugVerbs& verbs, const StageController& stage);

} // namespace kobble::stage
