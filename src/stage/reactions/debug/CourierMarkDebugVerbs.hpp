#pragma once

#include "core/debug/DebugVerbs.hpp"

namespace kobble::stage {

class StageController;

// `courier-mark` names the pets in view that wear a waiting courier's envelope, so that a picture
// of the desktop can wait for it.
void addCourierMarkDebugVerbs(core::debug::DebugVerbs& verbs, const StageController& stage);

} // namespace kobble::stage
