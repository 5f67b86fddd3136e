#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class WindowDoor;

// `kobble debug window NAME`: opens the atlas, the phone or the planner in a window of its own, as
// the button that expands its page does, so a measurement reaches each window without clicking
// its way there.
void addWindowDebugVerbs(core::debug::DebugVerbs& verbs, WindowDoor& door);

} // namespace kobble::app
