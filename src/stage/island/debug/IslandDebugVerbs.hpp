#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class StageIsland;

// `kobble debug island`: what the island at the display's top shows, a timed alert over the
// standing content, by their titles, for a harness that cannot read the pill's pixels.
void addIslandDebugVerbs(core::debug::DebugVerbs& verbs, const StageIsland& island);

} // namespace kobble::stage
