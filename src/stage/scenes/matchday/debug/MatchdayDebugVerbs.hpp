#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class SportsStage;

// `kobble debug club-goal MOTIF PRIMARY SECONDARY`: a club's goal panel of a made-up match;
// `kobble debug dance NAME`: the free pets dance that routine.
void addMatchdayDebugVerbs(core::debug::DebugVerbs& verbs, SportsStage& sports);

} // namespace kobble::stage
