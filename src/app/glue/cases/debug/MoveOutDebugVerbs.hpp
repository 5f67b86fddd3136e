#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class AppModel;

// `kobble debug move-out [NAME]`: the named pet out, or the first, moves out into its box as the
// household would send it, with its box on the floor and its letter a click away. Refused while
// another pet lives in the box.
void addMoveOutDebugVerbs(core::debug::DebugVerbs& verbs, AppModel& model);

} // namespace kobble::app
