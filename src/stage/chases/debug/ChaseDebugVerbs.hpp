#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class StageChasesLive;

// `kobble debug chase TRICK`: two free pets start a chase whose next leg plays the trick; `kobble
// debug chase` alone tells who chases whom, and where they are.
void addChaseDebugVerbs(core::debug::DebugVerbs& verbs, StageChasesLive& chases);

} // namespace kobble::stage
