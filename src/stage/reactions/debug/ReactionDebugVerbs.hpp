#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class StageClock;
class StageController;
class StageReactionsLive;

// `reaction KIND [SECONDS [SIGN...]]` plays a built-in alert reaction on the first pet in view,
// as though its card stood 200 points to its right, and ends it after SECONDS (20 unless given);
// `reaction` alone names the reaction playing. `display-frame NAME.png` pictures the bottom of the
// first display a pet stands on (where a newsflash flies) into the debug folder.
void addReactionDebugVerbs(core::debug::DebugVerbs& verbs, StageReactionsLive& reactions, StageController& stage,
                           StageClock& clock);

} // namespace kobble::stage
