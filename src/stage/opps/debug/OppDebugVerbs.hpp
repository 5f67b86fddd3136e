#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class StageController;
class StageOppsLive;

// `opp KIND TRICK` sends a visitor at the first pet in view; `opp` alone tells what the
// visitor on the stage is doing and where it stands.
void addOppDebugVerbs(core::debug::DebugVerbs& verbs, StageOppsLive& opps, StageController& stage);

} // namespace kobble::stage
