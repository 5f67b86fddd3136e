#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class StageController;
class Tumbles;

// `kobble debug drop`: the first shown pet falls from high up and lands hard; `kobble debug
// edges`: how many window tops end at their window's own edge; `kobble debug teeter
// falls|holds`: a pet wobbles on such an end, and slips off or not.
void addTumbleDebugVerbs(core::debug::DebugVerbs& verbs, StageController& stage, Tumbles& tumbles);

} // namespace kobble::stage
