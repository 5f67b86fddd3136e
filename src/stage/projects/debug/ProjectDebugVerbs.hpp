#pragma once

#include "core/debug/DebugVerbs.hpp"

#include <memory>

namespace kobble::stage {

class ProjectDebug;

// `kobble debug project [KIND] [--fast]`, `claim-window`, `intrude welcome|watch|chaseOff`,
// `project-status` and `project-frame NAME.png`; the verbs keep `debug` alive.
void addProjectDebugVerbs(core::debug::DebugVerbs& verbs, std::shared_ptr<ProjectDebug> debug);

} // namespace kobble::stage
