#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class MomentOffers;
class StageClock;
class StageController;

// `moment KIND` offers a moment of that kind with the pets in view at once, its toast on the
// stage; `moment save` is the toast's Save.
void addMomentDebugVerbs(core::debug::DebugVerbs& verbs, MomentOffers& offers, StageController& stage,
                         StageClock& clock);

} // namespace kobble::stage
