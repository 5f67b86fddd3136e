#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::platform {

class LayerShellStage;

// The development verbs of the stage on the compositor's layer shell.
void addLayerShellDebugVerbs(core::debug::DebugVerbs& verbs, LayerShellStage& stage);

} // namespace kobble::platform
