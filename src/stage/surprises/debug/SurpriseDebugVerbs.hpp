#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class SurpriseStage;

// `kobble debug surprise ID [--choices]`: the free pets on the stage play that catalog surprise,
// cast in the order its steps name their roles, offering its choices as the user's setting says
// or, with `--choices`, as if the user stepped in on pet drama; `surprise-card`: where the running surprise's first choice
// button lies on the desktop, for a harness to click.
void addSurpriseDebugVerbs(core::debug::DebugVerbs& verbs, SurpriseStage& surprises);

} // namespace kobble::stage
