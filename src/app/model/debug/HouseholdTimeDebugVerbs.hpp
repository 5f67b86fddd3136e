#pragma once

#include "core/debug/DebugVerbs.hpp"

#include <functional>

namespace kobble::brain {
class OffsetClock;
}

namespace kobble::app {

// `kobble debug household-on SECONDS`: the household's clock moves on that many seconds at once,
// a second at a time, each with the household's second tick, as if it had run that long: for what
// the household counts its seconds to do (a check-in after a minute and a half free), at any load.
// `secondTick` runs one tick and is false while the household has not started ticking.
void addHouseholdTimeDebugVerbs(core::debug::DebugVerbs& verbs, brain::OffsetClock& clock,
                                std::function<bool()> secondTick);

} // namespace kobble::app
