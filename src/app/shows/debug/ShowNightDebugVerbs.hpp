#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::brain {
class OffsetClock;
}

namespace kobble::app {

class ShowNights;

// `kobble debug show-night`: the household's clock moves on to the next show night, if it is still
// to come, and its card is offered as at its showtime.
void addShowNightDebugVerbs(core::debug::DebugVerbs& verbs, ShowNights& nights, brain::OffsetClock& clock);

} // namespace kobble::app
