#pragma once

#include "core/debug/DebugVerbs.hpp"

#include <memory>

namespace kobble::stage {

class ChaseDebug;

// `kobble debug chase TRICK`: two free pets start a chase whose next leg plays the trick; `kobble
// debug chase` alone tells who chases whom, and where they are.
void addChaseDebugVerbs(core::debug::DebugVerbs& verbs, std::shared_ptr<ChaseDebug> chases);

} // namespace kobble::stage
