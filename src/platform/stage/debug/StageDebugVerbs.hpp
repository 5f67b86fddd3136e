#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::platform {

class StageCore;

// Every stage feature's development verbs, one line each.
void addStageDebugVerbs(core::debug::DebugVerbs& verbs, StageCore& stage);

} // namespace kobble::platform
