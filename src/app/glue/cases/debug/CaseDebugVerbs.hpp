#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::app {

class AppModel;

// `kobble debug case SCENE`: the household stages that case scene ("case.sent.timeout",
// "case.call.court", "case.report") with the first two pets out, as the brain would hear it:
// its verdict settles and its time-out starts through the household, so the user's let-out ends it.
void addCaseDebugVerbs(core::debug::DebugVerbs& verbs, AppModel& model);

} // namespace kobble::app
