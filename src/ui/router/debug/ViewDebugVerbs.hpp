#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::ui {

// `kobble debug view NAME[/NAME...]`: whether the window that shows that item (named as `item`
// names it) is at rest, no list flicked or scrolled, no page coming in, no animation of an end
// playing, nothing loading, and where the item and its window are on the screen ("at rest at X Y
// WxH, in its window at X Y WxH"), or what still moves. A desktop test takes its screenshot once the window is at rest.
void addViewDebugVerbs(core::debug::DebugVerbs& verbs);

} // namespace kobble::ui
