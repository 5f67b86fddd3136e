#include "platform/stage/debug/StageDebugVerbs.hpp"

#include "platform/stage/StageCore.hpp"
#include "stage/chases/debug/ChaseDebugVerbs.hpp"
#include "stage/projects/debug/ProjectDebug.hpp"
#include "stage/projects/debug/ProjectDebugVerbs.hpp"
#include "stage/shows/debug/ShowDebugVerbs.hpp"

#include <memory>

namespace kobble::platform {

void addStageDebugVerbs(core::debug::DebugVerbs& verbs, StageCore& stage) {
    stage::addProjectDebugVerbs(verbs, std::make_shared<stage::ProjectDebug>(stage.controller(), stage.projects(),
                                                                             stage.world(), stage.hooks(), stage.clock()));
    stage::addChaseDebugVerbs(verbs, stage.chases());
    stage::addShowDebugVerbs(verbs, stage.shows(), stage.controller());
}

} // namespace kobble::platform
