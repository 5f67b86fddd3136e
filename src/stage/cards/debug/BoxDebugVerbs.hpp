#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class StageController;

// `kobble debug box`: whether the pet that moved out has become its box, where the box is, in
// desktop pixels, and whether the stage sees the pointer over it: a test clicks it once it stands
// there, not the pet still walking to it, and once the press will land on it.
void addBoxDebugVerbs(core::debug::DebugVerbs& verbs, const StageController& stage);

} // namespace kobble::stage
