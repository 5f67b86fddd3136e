#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class SportsStage;
class StageController;

// `kobble debug goal [--kind K] [--style S] [--sport S]`: a moment of a made-up match, the pets on
// the stage split into its two sides; `kobble debug banner TEXT`: the trampoline act on the first
// display; `kobble debug sports-status`: whether a scene plays and where the score bug is up.
void addSportsDebugVerbs(core::debug::DebugVerbs& verbs, SportsStage& sports, const StageController& stage);

} // namespace kobble::stage
