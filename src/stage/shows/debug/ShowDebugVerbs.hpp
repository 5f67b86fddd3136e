#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class ShowStage;
class StageController;

// `kobble debug show-status`: the playing show and how far it has got; `kobble debug show-frame
// NAME.png`: a picture of its strip.
void addShowDebugVerbs(core::debug::DebugVerbs& verbs, ShowStage& shows, const StageController& controller);

} // namespace kobble::stage
