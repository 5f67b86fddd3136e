#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class StageCasesLive;
class StageController;

// `kobble debug timeouts`: the pets serving a time-out on the stage, in slot order, and what
// they sit on; `timeout-card`: where the first time-out card's let-out button lies on the
// desktop, for a harness to click.
void addCaseDebugVerbs(core::debug::DebugVerbs& verbs, const StageCasesLive& cases, const StageController& stage);

} // namespace kobble::stage
